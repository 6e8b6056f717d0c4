#!/usr/bin/python3
"""Build the two Latin fonts the program embeds, from Debian's Andika Regular.

  resources/ywsx       family "AbcManuscript": letters, digits and ASCII
                       punctuation redrawn for the four-line copybook rules.
  resources/PingYinOK  family "PinYinok": pinyin letters with tone marks,
                       where the letter v is drawn as ü.
  resources/licenses/OFL-Andika.txt  the licence both fonts inherit.

Andika is under the SIL Open Font License with the reserved names "Andika"
and "SIL", so the derived fonts carry new names and keep the copyright and
licence text.  Output is byte-for-byte reproducible: nothing that depends on
the time or place of the run ends up in the files.

Needs the Debian packages fonts-sil-andika, python3-fonttools and
python3-booleanoperations; run with Debian's Python:
    /usr/bin/python3 tools/make_latin_fonts.py
"""

from pathlib import Path

from booleanOperations.booleanGlyph import BooleanGlyph
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.basePen import BasePen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

ANDIKA = Path("/usr/share/fonts/truetype/andika/Andika-Regular.ttf")
DEBIAN_COPYRIGHT = Path("/usr/share/doc/fonts-sil-andika/copyright")
RESOURCES = Path(__file__).resolve().parent.parent / "resources"

UPM = 2048

# Four-line layout of the manuscript font, in font units.  The letter pages
# place a glyph by the top of its line box, so the ascent fixes where the
# baseline falls: 0.844 em below that top, just above the third rule.  The
# three bands between the rules are 0.37 em each.
MANUSCRIPT_ASCENT = 1728
MANUSCRIPT_CAP = 1516  # capitals, ascenders and digits reach the top rule
MANUSCRIPT_X = 758  # x-height reaches the second rule
MANUSCRIPT_DESC = 758  # descenders reach the bottom rule

# Andika's letters are wide for their new, smaller x-height; narrowing them
# keeps the lower-case bowls close to round.  It also leaves the digits about
# half an em wide, so two of them fill one square cell of the digit pages.
MANUSCRIPT_WIDTH = 0.85

# The digit pages put a digit's origin 7 points left of its 44-point square
# cell (0.159 em).  Digits sit that much further right within their advance,
# so that a pair fills the two halves of the cell and a single digit its left
# half; without the shift their ink would cross the cell's left side.
DIGITS = "0123456789"
DIGIT_SHIFT = round(UPM * 7 / 44)

# How far, in Andika's units, the curved ends of ascenders and descenders
# reach into their zone (the tails of g, j and y, the hook of f).
TAIL = 180

# The pinyin board shows captions 32 pixels high on buttons 65 pixels wide;
# at Andika's width the longest caption, yuan, would not fit.
PINYIN_WIDTH = 0.85

ASCII = "".join(chr(c) for c in range(0x20, 0x7F))
LOWER = "abcdefghijklmnopqrstuvwxyz"
# Without the capitals Ǖ Ǘ Ǚ Ǜ: their stacked marks would make the line box
# far taller for letters pinyin hardly ever needs.
PINYIN = ASCII + "āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüêĀÁǍÀĒÉĚÈĪÍǏÌŌÓǑÒŪÚǓÙÜÊ"

# OS/2 fields in font units; they are scaled along with the outlines.
OS2_SCALED = (
    "ySubscriptXSize", "ySubscriptYSize", "ySubscriptXOffset",
    "ySubscriptYOffset", "ySuperscriptXSize", "ySuperscriptYSize",
    "ySuperscriptXOffset", "ySuperscriptYOffset", "yStrikeoutSize",
    "yStrikeoutPosition",
)


def contours(glyph_set, name):
    """The decomposed outline of a glyph as a list of contours, each a list
    of (pen operator, points) steps."""
    pen = DecomposingRecordingPen(glyph_set)
    glyph_set[name].draw(pen)
    result, current = [], []
    for step in pen.value:
        current.append(step)
        if step[0] in ("closePath", "endPath"):
            result.append(current)
            current = []
    return result


class CubicPen(BasePen):
    """Passes an outline on with its quadratic curves turned into the
    equivalent cubic ones, the only kind booleanOperations takes."""

    def __init__(self, out):
        super().__init__()
        self.out = out

    def _moveTo(self, pt):
        self.out.moveTo(pt)

    def _lineTo(self, pt):
        self.out.lineTo(pt)

    def _curveToOne(self, pt1, pt2, pt3):
        self.out.curveTo(pt1, pt2, pt3)

    def _closePath(self):
        self.out.closePath()


def draw(outline, transform):
    """A TrueType glyph of the contours, every point of a contour passed
    through transform(contour_extent, x, y), where contour_extent is the
    contour's (lowest, highest) y.

    Andika's strokes overlap (in x, k, t, y, W, the bar of e and more).  The
    copybook fills glyph outlines with the even-odd rule, where an overlap
    would show as a hole, so the outline is merged into one without any."""
    merged = BooleanGlyph()
    pen = CubicPen(merged.getPen())
    for contour in outline:
        # A contour made only of off-curve points ends in None.
        heights = [p[1] for _, pts in contour for p in pts if p is not None]
        extent = min(heights), max(heights)
        for operator, pts in contour:
            getattr(pen, operator)(*(p and transform(extent, *p) for p in pts))
    glyph_pen = TTGlyphPen(None)
    # Back to quadratic curves within a unit, and to TrueType's clockwise
    # outer contours.
    merged.removeOverlap().draw(Cu2QuPen(glyph_pen, max_err=1, reverse_direction=True))
    return glyph_pen.glyph()


def extremes(glyphs):
    """The highest and the lowest point over all glyphs."""
    for glyph in glyphs.values():
        glyph.recalcBounds(None)
    return (max(glyph.yMax for glyph in glyphs.values()),
            min(glyph.yMin for glyph in glyphs.values()))


class Manuscript:
    """Maps Andika's outlines onto the four-line rules.

    Capitals, digits and punctuation are scaled evenly so capitals reach the
    top rule.  Andika's x-height is far more than half its cap height, so
    lower-case letters get a piecewise linear vertical mapping instead: the
    x-height band shrinks, ascenders and descenders grow.  The growth goes
    into the part of the ascender and descender next to the band, which is
    mostly straight stems; their curved ends (the tails of g, j and y, the
    hook of f) keep the band's scale, so they do not thicken.  The i and j
    dots would turn into ovals; they keep their shape and only move."""

    def __init__(self, andika):
        glyf, cmap = andika["glyf"], andika.getBestCmap()

        def extent(char):
            glyph = glyf[cmap[ord(char)]]
            return glyph.yMin, glyph.yMax

        # Flat-topped and flat-bottomed letters, so overshoot does not count.
        self.cap = extent("H")[1]
        self.x_height = extent("x")[1]
        ascender = extent("l")[1]
        descender = extent("y")[0]
        # Round letters dip below the baseline and rise above the x-height
        # by this much; the band's scale covers it, else o would sink.
        overshoot = -extent("o")[0]
        band = MANUSCRIPT_X / self.x_height
        knots = [
            (descender, -MANUSCRIPT_DESC),
            (descender + TAIL, -MANUSCRIPT_DESC + TAIL * band),
            (-overshoot, -overshoot * band),
            (self.x_height + overshoot, MANUSCRIPT_X + overshoot * band),
            (ascender - TAIL, MANUSCRIPT_CAP - TAIL * band),
            (ascender, MANUSCRIPT_CAP),
        ]
        self.pieces = list(zip(knots, knots[1:]))

    def even(self, y):
        return y * MANUSCRIPT_CAP / self.cap

    def zoned(self, y):
        # Beyond the outer knots the end pieces carry on.
        (y0, t0), (y1, t1) = next(
            (piece for piece in self.pieces if y <= piece[1][0]), self.pieces[-1])
        return t0 + (y - y0) * (t1 - t0) / (y1 - y0)

    def transform(self, char):
        if char in DIGITS:
            return lambda extent, x, y: (x * MANUSCRIPT_WIDTH + DIGIT_SHIFT, self.even(y))
        if char not in LOWER:
            return lambda extent, x, y: (x * MANUSCRIPT_WIDTH, self.even(y))

        def lower(extent, x, y):
            low, high = extent
            if low < self.x_height:
                return x * MANUSCRIPT_WIDTH, self.zoned(y)
            # A dot: scaled evenly about its centre, which moves.
            centre = (low + high) / 2
            return (x * MANUSCRIPT_WIDTH,
                    self.zoned(centre) + (y - centre) * MANUSCRIPT_WIDTH)
        return lower


def manuscript_font(andika):
    """ywsx: ASCII only, every outline reshaped for the four-line rules."""
    glyph_set, cmap, hmtx = andika.getGlyphSet(), andika.getBestCmap(), andika["hmtx"]
    shape = Manuscript(andika)
    # Andika's missing-glyph box stands taller than its capitals; bring it
    # down to cap height so it stays inside the line box.
    box_height = andika["glyf"][".notdef"].yMax
    glyphs = {".notdef": draw(contours(glyph_set, ".notdef"), lambda extent, x, y: (
        x * MANUSCRIPT_WIDTH, y * MANUSCRIPT_CAP / box_height))}
    advances = {".notdef": hmtx[".notdef"][0] * MANUSCRIPT_WIDTH}
    mapping = {}
    for char in ASCII:
        name = cmap[ord(char)]
        glyphs[name] = draw(contours(glyph_set, name), shape.transform(char))
        advances[name] = hmtx[name][0] * MANUSCRIPT_WIDTH
        mapping[ord(char)] = name
    top, bottom = extremes(glyphs)
    assert top <= MANUSCRIPT_ASCENT, "ywsx: glyphs rise above the line box"
    return dict(
        family="AbcManuscript",
        description="Manuscript letters and digits for four-line copybook "
                    "rules: Andika's outlines rescaled so capitals and "
                    "ascenders reach 0.74 em, the x-height and descenders "
                    "0.37 em, with the baseline 0.844 em below the top of the "
                    f"line; narrowed to {MANUSCRIPT_WIDTH:.0%}; limited to "
                    "ASCII; hinting and OpenType layout removed.",
        glyphs=glyphs, advances=advances, mapping=mapping,
        ascent=MANUSCRIPT_ASCENT, descent=-bottom,
        x_height=MANUSCRIPT_X, cap_height=MANUSCRIPT_CAP,
        scale=(MANUSCRIPT_WIDTH, MANUSCRIPT_CAP / shape.cap))


def pinyin_font(andika):
    """PingYinOK: Andika's own outlines for pinyin, with v drawn as ü so the
    finals ü, üe and ün can be typed on a plain keyboard as v, ve and vn."""
    glyph_set, cmap, hmtx = andika.getGlyphSet(), andika.getBestCmap(), andika["hmtx"]
    narrow = lambda extent, x, y: (x * PINYIN_WIDTH, y)
    glyphs = {".notdef": draw(contours(glyph_set, ".notdef"), narrow)}
    advances = {".notdef": hmtx[".notdef"][0] * PINYIN_WIDTH}
    mapping = {}
    for char in PINYIN:
        name = cmap[ord(char)]
        source = cmap[ord("ü")] if char == "v" else name
        glyphs[name] = draw(contours(glyph_set, source), narrow)
        advances[name] = hmtx[source][0] * PINYIN_WIDTH
        mapping[ord(char)] = name
    # Buttons and labels centre the line box, not the ink.  Put the middle
    # of the box halfway between the top of l and the bottom of p, so that
    # captions sit in the middle of their buttons; the box still holds
    # every tone mark.
    glyf = andika["glyf"]
    middle = (glyf[cmap[ord("l")]].yMax + glyf[cmap[ord("p")]].yMin) / 2
    top, bottom = extremes(glyphs)
    descent = round(top - 2 * middle)
    assert descent >= -bottom, "PingYinOK: glyphs reach below the line box"
    os2 = andika["OS/2"]
    return dict(
        family="PinYinok",
        description="Pinyin letters with tone marks: the letter v is drawn "
                    f"as ü; narrowed to {PINYIN_WIDTH:.0%}; limited to ASCII "
                    "and the pinyin vowels; hinting and OpenType layout "
                    "removed.",
        glyphs=glyphs, advances=advances, mapping=mapping,
        ascent=top, descent=descent,
        x_height=os2.sxHeight, cap_height=os2.sCapHeight,
        scale=(PINYIN_WIDTH, 1))


def write_font(andika, font, path):
    """Save a font made by manuscript_font or pinyin_font under its own name,
    carrying over Andika's copyright, licence and design classification."""
    names = andika["name"]
    glyphs, advances = font["glyphs"], font["advances"]
    order = list(glyphs)
    builder = FontBuilder(UPM, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(font["mapping"])
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(
        {name: (advances[name], glyphs[name].xMin) for name in order})

    # The same line box for every engine: FreeType reads hhea, GDI and
    # DirectWrite the OS/2 win values, layout engines the typo values.
    ascent, descent = font["ascent"], font["descent"]
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)

    source_os2 = andika["OS/2"]
    sx, sy = font["scale"]
    builder.setupOS2(
        version=4,
        usWeightClass=source_os2.usWeightClass,
        usWidthClass=source_os2.usWidthClass,
        fsType=source_os2.fsType,
        panose=source_os2.panose,
        fsSelection=source_os2.fsSelection,
        achVendID="NONE",
        sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
        usWinAscent=ascent, usWinDescent=descent,
        ulCodePageRange1=1,  # Latin 1
        sxHeight=font["x_height"], sCapHeight=font["cap_height"],
        **{field: round(getattr(source_os2, field) * (sx if "X" in field else sy))
           for field in OS2_SCALED})

    source_post = andika["post"]
    builder.setupPost(
        underlinePosition=round(source_post.underlinePosition * sy),
        underlineThickness=round(source_post.underlineThickness * sy))

    # The first paragraph of Andika's licence name is its copyright line,
    # with the reserved font names.
    licence = names.getDebugName(13)
    copyright_line = licence.split("\n")[0]
    family = font["family"]
    builder.setupNameTable({
        "copyright": f"{copyright_line} Modified Version: {family}.",
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"{family} 1.000",
        "fullName": family,
        "version": "Version 1.000",
        "psName": family,
        "designer": names.getDebugName(9),
        "description": f"Modified Version of Andika "
                       f"({names.getDebugName(5)}). {font['description']}",
        "licenseDescription": licence,
        "licenseInfoURL": names.getDebugName(14),
    }, mac=False)

    source_head = andika["head"]
    builder.updateHead(
        fontRevision=1.0,
        created=source_head.created,
        modified=source_head.modified,
        lowestRecPPEM=source_head.lowestRecPPEM,
    )
    builder.save(str(path))


def licence_text(andika):
    """Andika's licence as Debian ships it, under a header that says what the
    two fonts change."""
    lines = DEBIAN_COPYRIGHT.read_text(encoding="utf-8").split("\n")
    start = max(i for i, line in enumerate(lines) if line == "License: OFL-1.1-RFN") + 1
    body = []
    for line in lines[start:]:
        if not line.startswith(" "):
            break
        body.append("" if line == " ." else line[1:])
    version = andika["name"].getDebugName(5)
    header = f"""\
The fonts resources/ywsx (family "AbcManuscript") and resources/PingYinOK
(family "PinYinok") are Modified Versions of Andika Regular ({version}),
taken from the Debian package fonts-sil-andika and changed by
tools/make_latin_fonts.py:

- both are renamed, as the reserved font names "Andika" and "SIL" may not
  be used for a Modified Version; hinting, OpenType layout tables and all
  characters beyond ASCII and the pinyin vowels are removed; overlapping
  strokes are merged into single outlines;
- AbcManuscript has its outlines rescaled for four-line copybook rules
  (capitals and ascenders 0.74 em, x-height and descenders 0.37 em) and
  narrowed to {MANUSCRIPT_WIDTH:.0%};
- PinYinok is narrowed to {PINYIN_WIDTH:.0%} and draws the letter v as u with
  diaeresis (ü).

Both fonts stay under the SIL Open Font License 1.1, reproduced below as
found in /usr/share/doc/fonts-sil-andika/copyright.

"""
    return header + "\n".join(body).rstrip("\n") + "\n"


def main():
    andika = TTFont(ANDIKA)
    assert andika["head"].unitsPerEm == UPM
    (RESOURCES / "licenses").mkdir(parents=True, exist_ok=True)
    write_font(andika, manuscript_font(andika), RESOURCES / "ywsx")
    write_font(andika, pinyin_font(andika), RESOURCES / "PingYinOK")
    (RESOURCES / "licenses" / "OFL-Andika.txt").write_text(
        licence_text(andika), encoding="utf-8")


if __name__ == "__main__":
    main()
