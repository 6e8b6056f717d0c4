"""Names every stroke from its own geometry: the pieces the cutting rule finds
(the corners of its centre line) and the shape of each piece and bend."""

import math

from hanzi_fonts import cutting, outline
from . import neighbours

# Every name a stroke can get: the basic strokes and the turning strokes
# children learn.
NAMES = (
    "横 提 竖 撇 点 捺 "
    "横折 横撇 横钩 横折钩 横折提 横折弯 横折弯钩 横撇弯钩 横折折 横折折撇 横折折折 "
    "横折折折钩 横斜钩 竖提 竖折 竖弯 竖钩 竖弯钩 竖折撇 竖折折 竖折折钩 "
    "撇折 撇点 斜钩 卧钩 弯钩").split()

EM = 1024
# Piece directions, y up, in degrees from rightwards.
RISING_FROM = 20  # a piece rising more steeply than this is a 提 (or a hook)
UP_FROM = 70
LEFT_FROM = 115  # up and to the left: a hook; further round: leftwards
DOWN_RIGHT_FROM = -28  # between this and DOWN_FROM: down and to the right (coarse; see _single)
DOWN_FROM = -63
DOWN_LEFT_FROM = -118
# 点 and 捺, 点 and 撇: a 捺 and a 撇 are long, a 点 is short (chord over the em).
LONG_NA = 0.25  # a 捺 is long and bows; a 点 is short and nearly straight
SURE_NA = 0.34
CURVED_NA = 0.105  # bow: the centre line's furthest reach from its chord, over the chord
# Where length misleads, the end tells: a 捺 ends in a flat foot that heads
# nearly rightwards and thins to its tip; a 点, even a long one (the 点 of 㐅
# in 区 风 凶, of 又 in 对 邓), ends heading down, round and blunt.
NA_FOOT_TAIL, NA_FOOT_TIP = -25, 1.1
SHORTEST_NA = 0.12  # em: a tiny flat 点 (鼠's) is no 捺
DOT_END_TAIL, DOT_END_TIP = -30, 1.0
FALLING_FROM = -3  # a piece falling more steeply than this is no 横
TAPER = 0.6  # a 提 tapers to a point: width near its end over width near its start
RISE = 4  # degrees: a 提 rises by more than this, even slightly (虫 女 on the left)
# A steep 点 is short and thickens towards its end (a 竖 or 撇 does not); its
# end may lean left, as 忄's and 灬's first 点 do, but not as far as a 撇's.
DOT_EM, THICKENING, DOT_TAIL = 0.21, 1.2, -125
# A short 撇 ends heading further left than PIE_TAIL and leans as a whole: its
# chord runs left of PIE_LEAN. A short 竖 (工 巴 艹) may end in a flick to the
# left but stands upright.
PIE_TAIL, PIE_LEAN = -115, -96
PIE_ZHE_LEAN = 5  # degrees: the first arm of a 撇折 leans to the left, a 竖折's not
# A bend is rounded (弯) when the centre line passes this far, in stroke widths,
# from the point where the straight arms would meet.
ROUNDED_BEND = 0.55
# A hook is short: its chord in stroke widths.
HOOK_LENGTH = 3.2
BLUNT_END = 1.35
HOOK_LEAN = -105  # degrees: a steep hook leans left of this
HOOK_SHARE = 0.42  # ... and is shorter than this share of the 横 before it
# The second arm of a 横撇 leans left and tapers to a point (又 互 癶 歹); a
# 横折's vertical ends blunt.
PIE_ARM_LEAN, PIE_ARM_TIP = -105, 0.8
SHORT_PIE_ARM = 4.0  # widths: shorter, the arm is the hook of a 横钩 (饣 欠)
CURVED_HOOK_BODY = 0.16  # width just before the end over the width near the start


def direction(dx, dy):
    """One letter: H rightwards, T rising, U up, L up-left or leftwards,
    V down, D down-right, P down-left."""
    angle = math.degrees(math.atan2(dy, dx))
    if DOWN_RIGHT_FROM <= angle < RISING_FROM:
        return "H"
    if RISING_FROM <= angle < UP_FROM:
        return "T"
    if UP_FROM <= angle < LEFT_FROM:
        return "U"
    if angle >= LEFT_FROM or angle < -160:
        return "L"
    if DOWN_FROM <= angle < DOWN_RIGHT_FROM:
        return "D"
    if DOWN_LEFT_FROM <= angle < DOWN_FROM:
        return "V"
    return "P"


class Piece:
    def __init__(self, start, end, width, rounded_end=False, bulge=0.0):
        self.bulge = bulge  # how far the centre line bows off the chord, over the chord
        self.dx, self.dy = end[0] - start[0], end[1] - start[1]
        self.chord = math.hypot(self.dx, self.dy)
        self.widths = self.chord / width if width else 0.0
        self.em = self.chord / EM
        self.kind = direction(self.dx, self.dy)
        self.rounded_end = rounded_end  # the bend after this piece is rounded


def _rounding(line, corner, width):
    """How far, in widths, the centre line passes from where its arms meet."""
    (ux, uy), (vx, vy) = corner.incoming, corner.outgoing
    px, py = corner.point
    # Arms: the line through the centre line a few widths before and after.
    before = line.point_at(corner.arc - 2.5 * width)
    after = line.point_at(corner.arc + 2.5 * width)
    det = ux * (-vy) - uy * (-vx)
    if abs(det) < 1e-6:
        return 0.0
    bx, by = after[0] - before[0], after[1] - before[1]
    t = (bx * (-vy) - by * (-vx)) / det
    meet = (before[0] + ux * t, before[1] + uy * t)
    return math.dist(meet, (px, py)) / width


def _bulge(line, start_arc, end_arc):
    """The furthest the centre line strays from the chord between two arc
    lengths, over the chord."""
    start, end = line.point_at(start_arc), line.point_at(end_arc)
    chord = math.dist(start, end)
    if not chord:
        return 0.0
    ux, uy = (end[0] - start[0]) / chord, (end[1] - start[1]) / chord
    inside = [p for p, a in zip(line.points, line.arc) if start_arc <= a <= end_arc]
    return max((abs((x - start[0]) * uy - (y - start[1]) * ux) for x, y in inside),
               default=0.0) / chord


def measure(path, median):
    """(pieces, features): the stroke's pieces as the cutting rule sees them, in
    writing order, and the shape measures of the whole stroke."""
    contour = outline.stroke_contour(path)
    line = cutting.CentreLine(median)
    width = -outline.signed_area(outline.flatten(contour)) / max(line.length, 1.0)
    return _pieces(contour, line, width), _features(contour, line, width)


def _pieces(contour, line, width):
    corners = cutting.find_corners(line, width)
    hook = cutting.find_cut_short_hook(contour, line, width, corners[-1] if corners else None)
    points = [line.points[0]] + [c.point for c in corners] + [line.points[-1]]
    rounded = [_rounding(line, c, width) >= ROUNDED_BEND for c in corners] + [False]
    arcs = [0.0] + [c.arc for c in corners] + [line.length]
    result = [Piece(p, q, width, r, _bulge(line, a, b))
              for p, q, r, a, b in zip(points, points[1:], rounded, arcs, arcs[1:])]
    if hook is not None:
        end = line.points[-1]
        tip = (end[0] + 1.5 * width * hook.outgoing[0], end[1] + 1.5 * width * hook.outgoing[1])
        result[-1].rounded_end = True
        result.append(Piece(end, tip, width))
    elif len(line.points) >= 3 and not corners:
        result.extend(_uncut_hook(line, width, result[-1]))
    return result


def _uncut_hook(line, width, last):
    """A hook at the end of the centre line too short for the cutting rule:
    the last stretch turns back against the piece before it."""
    end = line.points[-1]
    start = line.point_at(line.length - 1.2 * width)
    dx, dy = end[0] - start[0], end[1] - start[1]
    if math.hypot(dx, dy) < 0.3 * width or last.chord == 0:
        return []
    cos = (dx * last.dx + dy * last.dy) / (math.hypot(dx, dy) * last.chord)
    if cos > math.cos(math.radians(95)) or direction(dx, dy) not in "ULT":
        return []
    last.rounded_end = True
    return [Piece(start, end, width)]



def _is_hook(ps, features):
    """Whether the last piece is a hook: short, turning back up or to the left."""
    if len(ps) < 2:
        return False
    last, before = ps[-1], ps[-2]
    if last.kind in "UL":
        return True
    if last.kind == "T":
        return before.kind in "HD"
    # The short down-left hook of a 横钩 tapers to a point; the short slanting
    # vertical of a small 横折 (串 事) ends blunt, thicker than the stroke. The
    # hook of 宀 and 冖 may run down steeply, but it is short beside the 横.
    if before.kind != "H" or last.widths >= HOOK_LENGTH or features[3] >= BLUNT_END:
        return False
    return last.kind == "P" or (last.kind == "V" and _rising(last) < HOOK_LEAN
                                and last.chord < HOOK_SHARE * before.chord)


def name(ps, features):
    """The stroke's name, or None when its shape fits none."""
    if len(ps) == 1:
        return _single(ps[0], features)
    hooked = _is_hook(ps, features)
    body = "".join(p.kind for p in (ps[:-1] if hooked else ps))
    rounded = [p.rounded_end for p in ps]
    if body[0] == "T" or (body[0] == "D" and body[1:2] in ("P", "V")):
        body = "H" + body[1:]  # a rising or sloping first arm: 方's 横折钩
    if body[0] == "H":
        return _horizontal_start(body, hooked, ps, rounded, features)
    if body[0] == "V":
        return _vertical_start(body, hooked, rounded, ps)
    if body[0] == "P":
        if hooked:
            return "弯钩" if body == "P" else None
        if body in ("PH", "PT"):
            return "撇折"
        if body == "PD":
            return "撇点"
        return None
    if body[0] == "D" and hooked and len(body) == 1:
        return "卧钩" if _flat(ps[0]) else "斜钩"

    return None


def _single(piece, features):
    """A stroke without corners: 横 提 竖 撇 点 捺, told apart by direction,
    length, how the end heads and whether the stroke thickens or tapers."""
    tail, bow, growth, tip = features
    angle = math.degrees(math.atan2(piece.dy, piece.dx))
    if piece.kind in "HTU" and angle >= FALLING_FROM:
        return "提" if growth < TAPER and angle > RISE else "横"
    if piece.kind in "HD":
        if piece.em >= SHORTEST_NA and tail > NA_FOOT_TAIL and tip < NA_FOOT_TIP:
            return "捺"
        if tail < DOT_END_TAIL and tip > DOT_END_TIP:
            return "点"
        long = piece.em >= LONG_NA and (bow >= CURVED_NA or piece.em >= SURE_NA)
        return "捺" if long else "点"
    if piece.kind in "VPL":
        thickening_dot = piece.em < DOT_EM and growth > THICKENING and tail > DOT_TAIL
        if thickening_dot:
            return "点"
        if piece.kind != "V":
            return "撇"
        return "撇" if tail < PIE_TAIL and angle < PIE_LEAN else "竖"
    return None


def _flat(piece):
    """A 卧钩 lies nearly flat; a 斜钩 runs steeply down."""
    return math.degrees(math.atan2(-piece.dy, piece.dx)) < 35


HORIZONTAL_START = {
    # (body, hooked): name; a body is the pieces' letters without the hook.
    ("HV", False): "横折", ("HD", False): "横折", ("HP", False): "横撇",
    ("H", True): "横钩",
    ("HV", True): "横折钩", ("HP", True): "横折钩", ("HD", True): "横斜钩",
    ("HVT", False): "横折提", ("HDT", False): "横折提", ("HPT", False): "横折提",
    ("HVH", False): "横折折", ("HPH", False): "横折折", ("HDH", False): "横折折",
    ("HVH", True): "横折弯钩", ("HPH", True): "横折弯钩", ("HDH", True): "横折弯钩",
    ("HVHV", False): "横折折折", ("HPHV", False): "横折折折",
    ("HVHP", False): "横折折撇", ("HPHP", False): "横折折撇", ("HHP", False): "横折折撇",
    ("HPV", True): "横撇弯钩", ("HVV", True): "横撇弯钩", ("HPD", True): "横撇弯钩", ("HPP", True): "横撇弯钩",
    ("HVDH", True): "横折弯钩",
    ("HVHV", True): "横折折折钩", ("HPHP", True): "横折折折钩", ("HPHV", True): "横折折折钩",
    ("HVHP", True): "横折折折钩",
}


def _horizontal_start(body, hooked, ps, rounded, features):
    if body == "H" and hooked:
        # 横钩's hook runs down to the left, 卧钩's up.
        return "横钩" if ps[-1].kind in "PV" else "卧钩"
    if (body == "HV" and not hooked and _rising(ps[1]) < PIE_ARM_LEAN
            and features[3] < PIE_ARM_TIP):
        return "横钩" if ps[1].widths < SHORT_PIE_ARM else "横撇"
    if body == "HP" and not hooked and ps[1].widths < HOOK_LENGTH:
        return "横折"  # the short, slanting vertical of a small 口 (串 事)
    found = HORIZONTAL_START.get((body, hooked))
    if found is None and hooked and len(body) >= 3 and "H" not in body[1:]:
        # 阝's bend curves on without a flat arm and its hook runs back to the
        # left; the hook of 丸's 横折弯钩 (热 势) rises.
        return "横折弯钩" if ps[-1].kind in "UT" else "横撇弯钩"
    if found == "横斜钩" or found == "横折钩":
        # 横折钩's hook runs back to the left; the hook of 横斜钩 (风 飞) rises.
        found = "横斜钩" if ps[-1].kind in "UT" else "横折钩"
    if found == "横折折" and rounded[1]:
        return "横折弯"
    return found


def _rising(piece):
    return math.degrees(math.atan2(piece.dy, piece.dx))


def _falling_left(piece):
    """How far a downward piece leans to the left of straight down, degrees."""
    return -90 - math.degrees(math.atan2(piece.dy, piece.dx))


def _vertical_start(body, hooked, rounded, ps):
    if hooked and body == "V" and ps[-1].kind in "UT":
        return "斜钩"  # its hook rises; a 竖钩's runs back to the left
    if hooked and body == "V" and ps[0].bulge >= CURVED_HOOK_BODY:
        return "弯钩"  # 犭 豕: the body curves; a 竖钩's runs straight
    if hooked:
        return {"V": "竖钩", "VH": "竖弯钩", "VD": "竖弯钩", "VHV": "竖折折钩",
                "VHP": "竖折折钩"}.get(body)
    if body == "VT":
        return "竖提"
    if body == "VD":
        return "撇点"
    if body == "VH":
        if _falling_left(ps[0]) > PIE_ZHE_LEAN:
            return "撇折"
        return "竖弯" if rounded[0] else "竖折"
    return {"VHP": "竖折撇", "VHL": "竖折撇", "VHV": "竖折折"}.get(body)


def _features(contour, line, width):
    """Shape measures of a whole stroke: how its end heads (degrees), how far
    it bows from its chord (over the chord), how its width grows (at 80% of
    its length over 25%) and how thick it is just before its tip (over 30%)."""
    start, end = line.points[0], line.points[-1]
    tail_from = line.point_at(line.length * 0.7)
    tail = math.degrees(math.atan2(end[1] - tail_from[1], end[0] - tail_from[0]))
    chord = math.dist(start, end) or 1.0
    ux, uy = (end[0] - start[0]) / chord, (end[1] - start[1]) / chord
    bow = max(abs((x - start[0]) * uy - (y - start[1]) * ux) for x, y in line.points) / chord
    def thickness(share):
        arc = line.length * share
        p, q = line.point_at(arc - 0.05 * line.length), line.point_at(arc + 0.05 * line.length)
        d = cutting._direction(p, q)
        left, right = cutting._half_widths(contour, line.point_at(arc), d)
        return left + right
    growth = thickness(0.8) / max(thickness(0.25), 1.0)
    tip = thickness(1 - 0.6 * width / max(line.length, 1.0)) / max(thickness(0.3), 1.0)
    return tail, bow, growth, tip


def name_strokes(paths, medians):
    """The names of a character's strokes in writing order (None where no
    shape fits)."""
    return name_measured([measure(path, median) for path, median in zip(paths, medians)],
                         medians)


def name_measured(measured, medians):
    """name_strokes on the strokes' measures: each stroke by its own shape,
    then the components whose strokes only their neighbours tell apart."""
    names = [name(stroke, features) for stroke, features in measured]
    neighbours.rename(names, [stroke for stroke, _ in measured], medians)
    return names
