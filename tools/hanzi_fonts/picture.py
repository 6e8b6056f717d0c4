"""Small PNG pictures of stroke orders for reviewing the data by eye.

Pure Python (zlib only), so the review needs nothing beyond the generator's own
dependencies. One row per order; panel k of a row shows the strokes written
before stroke k in grey, stroke k in red and the strokes still to come faintly.
"""

import struct
import zlib

from . import outline

PANEL = 96  # pixels per panel side
ASCENT, EM = 900, 1024  # the data's y axis points up from the baseline
DONE, CURRENT, TO_COME, PAPER = (90, 90, 90), (220, 30, 30), (225, 225, 225), (255, 255, 255)
GAP = 4


def _polygon_pixels(polygon, size):
    """Pixels whose centres lie inside polygon (data units), under the even-odd rule."""
    scale = size / EM
    points = [(x * scale, (ASCENT - y) * scale) for x, y in polygon]
    inside = set()
    for row in range(size):
        yc = row + 0.5
        xs = []
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > yc) != (y1 > yc):
                xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for left, right in zip(xs[0::2], xs[1::2]):
            for column in range(max(0, int(left + 0.5)), min(size, int(right + 0.5))):
                inside.add((row, column))
    return inside


def stroke_masks(paths, size=PANEL):
    """The pixels of every stroke of a character given as the data's SVG paths."""
    return [_polygon_pixels(outline.flatten(outline.parse_svg_path(path)), size)
            for path in paths]


def order_rows(masks, orders, size=PANEL):
    """Rows of panels (lists of RGB rows), one row per order (a list of stroke indices)."""
    rows = []
    for order in orders:
        panels = []
        for k in range(len(order)):
            colour = {}
            for index in order[k + 1:]:
                colour.update(dict.fromkeys(masks[index], TO_COME))
            for index in order[:k]:
                colour.update(dict.fromkeys(masks[index], DONE))
            colour.update(dict.fromkeys(masks[order[k]], CURRENT))
            panels.append([[colour.get((r, c), PAPER) for c in range(size)]
                           for r in range(size)])
        rows.append(panels)
    return rows


def write_png(path, rows, size=PANEL):
    """Writes rows of panels as one PNG, panels separated by a small gap."""
    columns = max(len(panels) for panels in rows)
    width = columns * (size + GAP) + GAP
    height = len(rows) * (size + GAP) + GAP
    image = [[PAPER] * width for _ in range(height)]
    for r, panels in enumerate(rows):
        for c, panel in enumerate(panels):
            top, left = GAP + r * (size + GAP), GAP + c * (size + GAP)
            for y in range(size):
                image[top + y][left:left + size] = panel[y]
            for y in range(size):  # a thin frame around each panel
                image[top + y][left] = image[top + y][left + size - 1] = (180, 180, 180)
            image[top][left:left + size] = [(180, 180, 180)] * size
            image[top + size - 1][left:left + size] = [(180, 180, 180)] * size
    raw = b"".join(b"\x00" + bytes(v for pixel in line for v in pixel) for line in image)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n"
                   + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(raw, 9))
                   + chunk(b"IEND", b""))
