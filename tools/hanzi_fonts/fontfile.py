"""Writes the TrueType fonts and the split head/body form the program loads."""

import base64
import io

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNITS_PER_EM = 1024
ASCENT = 900
DESCENT = 124
ADVANCE = 1024
# A fixed date keeps the font files identical from run to run.
TIMESTAMP = timestampFromString("Mon Jan  1 00:00:00 2024")
VERSION = "Version 1.000"
COPYRIGHT = (
    "Outlines derived from hanzi-writer-data 2.0.1 (Make Me a Hanzi, based on "
    "Arphic PL KaitiM GB), licensed under the Arphic Public License; see ARPHICPL.TXT."
)
GB2312_CODE_PAGE_BIT = 18
HEAD_SIZE = 3000


def glyph_name(char):
    return f"uni{ord(char):04X}"


def _glyph(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        pen.moveTo(contour[0][0])
        for segment in contour:
            if len(segment) == 2:
                pen.lineTo(segment[1])
            else:
                pen.qCurveTo(segment[1], segment[2])
        pen.closePath()
    return pen.glyph()


def _notdef_contours():
    """A hollow box: outer clockwise, inner counter-clockwise."""
    def box(x0, y0, x1, y1):
        corners = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
        return [(p, q) for p, q in zip(corners, corners[1:] + corners[:1])]

    outer = box(112, -12, 912, 788)
    inner = [(q, p) for p, q in reversed(box(162, 38, 862, 738))]
    return [outer, inner]


def build_font(family, postscript_name, glyph_contours):
    """Font bytes for a dict char -> list of contours."""
    chars = sorted(glyph_contours)
    names = [".notdef"] + [glyph_name(c) for c in chars]
    glyphs = {".notdef": _glyph(_notdef_contours())}
    for char in chars:
        glyphs[glyph_name(char)] = _glyph(glyph_contours[char])

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.updateHead(created=TIMESTAMP, modified=TIMESTAMP)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap({ord(c): glyph_name(c) for c in chars})
    builder.setupGlyf(glyphs)
    glyf = builder.font["glyf"]
    # The left side bearing must equal xMin, or rasterisers shift the outline.
    builder.setupHorizontalMetrics(
        {name: (ADVANCE, getattr(glyf[name], "xMin", 0)) for name in names}
    )
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    builder.setupNameTable(
        {
            "copyright": COPYRIGHT,
            "familyName": family,
            "styleName": "Regular",
            "uniqueFontIdentifier": f"{postscript_name};{VERSION}",
            "fullName": family,
            "version": VERSION,
            "psName": postscript_name,
            "licenseDescription": "Arphic Public License (ARPHICPL.TXT)",
        },
        mac=False,
    )
    builder.setupOS2(
        sTypoAscender=ASCENT,
        sTypoDescender=-DESCENT,
        sTypoLineGap=0,
        usWinAscent=ASCENT,
        usWinDescent=DESCENT,
        usWeightClass=400,
        fsType=0,
        fsSelection=0x40,  # regular
        achVendID="KESU",
        ulCodePageRange1=1 << GB2312_CODE_PAGE_BIT,
        ulCodePageRange2=0,
    )
    builder.setupPost(keepGlyphNames=False)
    stream = io.BytesIO()
    builder.save(stream)
    return stream.getvalue()


def split_font(font_bytes):
    """(first line, body): the head is base64 with its characters reversed."""
    head = base64.b64encode(font_bytes[:HEAD_SIZE]).decode("ascii")[::-1]
    return (head + "\r\n").encode("ascii"), font_bytes[HEAD_SIZE:]


def join_font(code_bytes, body_bytes):
    """What the program does on loading: the inverse of split_font."""
    head = code_bytes.decode("ascii").split("\r\n")[0][::-1]
    return base64.b64decode(head) + body_bytes
