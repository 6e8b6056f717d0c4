"""Cuts a stroke into the straight pieces that the animation sweeps one by one."""

import math

from . import outline

# A corner: kinks of the centre line that add up to BEND_TURN within
# TURN_STRETCH stroke widths, confirmed by arms that point SHARP_TURN apart.
BEND_TURN = math.radians(50)
TURN_STRETCH = 2.6
SHARP_TURN = math.radians(55)
DIRECTION_REACH = 2.5  # stroke widths of centre line that give a corner's arm directions
MIN_TURN = math.radians(5)  # smaller kinks start no corner
ENTRY_TICK = 0.5  # stroke widths at the start whose kinks are the brush's entry
# A stroke's first bend needs a tight middle, TIGHT_TURN within TIGHT_STRETCH
# stroke widths, and a straight arm on one side, STRAIGHT_ARM stroke widths of
# centre line turning by less than STRAIGHT_BEND, unless it turns by WIDE_BEND
# in all: the even arc of a 卧钩 stays whole.
TIGHT_TURN = math.radians(45)
TIGHT_STRETCH = 1.6
STRAIGHT_ARM = 3.0
STRAIGHT_BEND = math.radians(20)
WIDE_BEND = math.radians(75)
SEPARATE_TURN = math.radians(85)  # close turns each this sharp are two corners
BEND_GAP = 1.3  # stroke widths between turns the same way that make one bend
# A bend that turns back by TURNING_BACK has an arm of its own between its
# halves (the even bottom of a 竖弯钩) when their middles are TURNING_BACK_ARM
# stroke widths apart and each half turns by TURNING_BACK_CORNER.
TURNING_BACK = math.radians(120)
TURNING_BACK_ARM = 2.2
TURNING_BACK_CORNER = math.radians(70)
SAME_SWEEP_TURN = math.radians(32)  # pieces sweeping the same way need this turn

# The brush's entry tick and exit flick also turn sharply, but they are short
# compared with the stroke's width (its area over its length). A very sharp turn
# (a hook) needs less length to count than a mere kink. Lengths in stroke widths.
VERY_SHARP_TURN = math.radians(100)
MIN_START_PIECE, MIN_SHARP_START_PIECE = 1.65, 1.0
MIN_END_PIECE, MIN_SHARP_END_PIECE = 1.4, 0.85
# A brush tick hardly turns by a right angle: in a small stroke (a tiny 口, the
# 竖弯 inside 酉) a near right angle counts with arms as short as a hook's.
SQUARE_TURN_FROM = math.radians(75)
SMALL_STROKE = 10  # stroke widths of centre line
# The foot of a 横折's vertical often ends in a short turn back (囗, 日, 田):
# after a corner turning the same way a hook must be longer than that foot,
# and longer still if it doubles back. (The hook of 阝 follows a bend the other
# way.)
MIN_FOOT = 1.3  # stroke widths
DOUBLING_BACK = math.radians(130)
MIN_CURLED_FOOT = 2.0

# A hook that the centre line leaves out: the centre line stops inside the stroke,
# with stroke on both sides of it (not at a slanted end), and there the outline
# bulges out to one side well beyond the stroke's half width.
CUT_SHORT_WIDTH = 0.7  # width where the centre line stops, over the body's width
CUT_SHORT_SIDE = 0.55  # the same for the half width on either side
END_KINK = math.radians(30)  # a centre line turning more at its end is not cut short
HOOK_BULGE = 1.25  # sideways reach of the outline, over the body's half width
HOOK_ARM = 6  # stroke widths of centre line after the corner

LEFT_TO_RIGHT, TOP_TO_BOTTOM, RIGHT_TO_LEFT, BOTTOM_TO_TOP = "1", "2", "3", "4"


class CentreLine:
    """A stroke's median polyline with arc lengths."""

    def __init__(self, points):
        self.points = []
        for x, y in points:
            if not self.points or self.points[-1] != (x, y):
                self.points.append((float(x), float(y)))
        self.arc = [0.0]
        for p, q in zip(self.points, self.points[1:]):
            self.arc.append(self.arc[-1] + math.dist(p, q))
        self.length = self.arc[-1]

    def heading(self, k):
        """Direction angle of segment k (from point k to point k + 1)."""
        (x0, y0), (x1, y1) = self.points[k], self.points[k + 1]
        return math.atan2(y1 - y0, x1 - x0)

    def turn(self, k):
        """Signed turn at interior point k, in (-pi, pi]."""
        angle = self.heading(k) - self.heading(k - 1)
        return (angle + math.pi) % (2 * math.pi) - math.pi

    def point_at(self, arc):
        arc = min(max(arc, 0.0), self.length)
        for k in range(len(self.points) - 1):
            if arc <= self.arc[k + 1] or k == len(self.points) - 2:
                span = self.arc[k + 1] - self.arc[k]
                t = (arc - self.arc[k]) / span if span else 0.0
                (x0, y0), (x1, y1) = self.points[k], self.points[k + 1]
                return (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
        return self.points[0]


class Corner:
    def __init__(self, point, arc, incoming, outgoing):
        self.point = point
        self.arc = arc
        self.incoming = incoming  # unit direction of the centre line before the turn
        self.outgoing = outgoing  # ... and after it
        self.turn = _angle_between(incoming, outgoing)


def _angle_between(u, v):
    return math.acos(max(-1.0, min(1.0, u[0] * v[0] + u[1] * v[1])))


def _turn_clusters(line, stretch):
    """Runs of kinks close together that add up to a sharp turn, as (first, last, total).

    Summing consecutive kinks makes a rounded bend drawn with a few points one turn,
    while a gradual curve (a 撇 or 捺) never adds up to a sharp turn within the stretch.
    A run neither starts with a kink against its turn nor within the brush's
    entry tick: the tick just before a small 横折's corner would otherwise shift
    the corner onto the tick.
    """
    clusters = []
    last = len(line.points) - 1
    width = stretch / TURN_STRETCH
    tight = TIGHT_STRETCH * stretch / TURN_STRETCH
    tick = ENTRY_TICK * stretch / TURN_STRETCH
    start_piece = MIN_START_PIECE * stretch / TURN_STRETCH
    i = 1
    while i < last:
        if abs(line.turn(i)) < MIN_TURN or line.arc[i] < tick:
            i += 1
            continue
        total, best_total, best_end = 0.0, 0.0, i
        j = i
        while j < last and line.arc[j] - line.arc[i] <= stretch:
            total += line.turn(j)
            if abs(total) > abs(best_total):
                best_total, best_end = total, j
            j += 1
        first = i
        while first < best_end and line.turn(first) * best_total < 0:
            best_total -= line.turn(first)
            first += 1
        # Turns that end within the start piece are the brush's entry: the
        # bend after them is still the stroke's first.
        first_bend = all(line.arc[c[1]] < start_piece for c in clusters)
        loose = (first_bend and abs(best_total) < WIDE_BEND
                 and not (_tight(line, first, best_end, tight)
                          and _straight_arm(line, first, best_end, width)))
        if abs(best_total) < BEND_TURN or loose:
            i += 1
            continue
        clusters.append((first, best_end, best_total))
        i = best_end + 1
    return clusters


def _straight_arm(line, first, last, width):
    """Whether the centre line runs straight for STRAIGHT_ARM widths on either
    side of the run from point first to point last. A rounded bend joins two
    straight arms (the vertical and the bottom of 巴's 竖弯钩) and keeps at
    least one of them even in a cramped component, while the arc of a 卧钩 (沁
    腮) comes out of the brush's entry on one side and curves on into its hook
    on the other."""
    return max(_straight_reach(line, first, -1),
               _straight_reach(line, last, 1)) >= STRAIGHT_ARM * width


def _straight_reach(line, k, step):
    """Length of centre line from point k, walking by step (1 or -1), up to the
    kink at which its kinks add up to STRAIGHT_BEND, either way."""
    last = len(line.points) - 1
    bend, j = 0.0, k
    while 0 <= j + step <= last:
        j += step
        if 0 < j < last:
            bend += abs(line.turn(j))
            if bend >= STRAIGHT_BEND:
                break
    return abs(line.arc[j] - line.arc[k])


def _tight(line, first, last, stretch):
    """Whether part of the run turns by TIGHT_TURN within the stretch: a bend
    has a tight middle, while the even arc of a 卧钩 spreads its turn out. Only
    a stroke's first bend needs one: after a corner an even bend is the rounded
    bottom of a ㇈ (九)."""
    for i in range(first, last + 1):
        total = 0.0
        for j in range(i, last + 1):
            if line.arc[j] - line.arc[i] > stretch:
                break
            total += line.turn(j)
            if abs(total) >= TIGHT_TURN:
                return True
    return False


def _middle(line, cluster):
    """Index of the kink at which half of a run's turn is done."""
    first, last, total = cluster[:3]
    running = 0.0
    for k in range(first, last + 1):
        running += line.turn(k)
        if abs(running) >= abs(total) / 2:
            return k
    return last


def _merge_close(clusters, line, width):
    """Joins turns the same way that are less than BEND_GAP widths apart: parts
    of one bend (a rounded 横折 drawn as two kinks), as (first, last, total, parts).

    Two near right angles stay two: the bend and the hook of 竖弯钩. So does the
    brush's entry, a first run whose turn is half done within the first width:
    joined to the bend after it, it would pull the corner towards the start."""
    merged = []
    for cluster in clusters:
        if merged:
            first, last, total, parts = merged[-1]
            entry_tick = len(merged) == 1 and line.arc[_middle(line, merged[0])] < \
                MIN_SHARP_START_PIECE * width
            if (total * cluster[2] > 0 and not entry_tick
                    and min(abs(total), abs(cluster[2])) < SEPARATE_TURN
                    and line.arc[cluster[0]] - line.arc[last] < BEND_GAP * width):
                merged[-1] = (first, cluster[1], total + cluster[2], parts + [cluster])
                continue
        merged.append(cluster + ([cluster],))
    return merged


def _halves(line, bend, width):
    """The two bends of a bend that turns back with an arm between them, or None.

    The even bottom of a 竖弯钩 (乘 流) turns down, then right, then up; its two
    turns run together, but the stretch between their middles is an arm of its
    own, swept to the right. The bend is split between its parts where the
    turn is nearest to half done.
    """
    first, last, total, parts = bend
    if abs(total) < TURNING_BACK or len(parts) < 2:
        return None
    running, best = 0.0, None
    for n, part in enumerate(parts[:-1]):
        running += part[2]
        if best is None or abs(abs(running) - abs(total) / 2) < best[0]:
            best = (abs(abs(running) - abs(total) / 2), n, running)
    _, n, turned = best
    halves = ((first, parts[n][1], turned), (parts[n + 1][0], last, total - turned))
    if line.arc[_middle(line, halves[1])] - line.arc[_middle(line, halves[0])] \
            < TURNING_BACK_ARM * width:
        return None
    return halves


def _corner(line, width, bend, arm_start, arm_end, previous):
    """The corner of a bend if its arms confirm it and are long enough, or None.

    The arm directions are taken over DIRECTION_REACH widths, stopping at
    arm_start and arm_end (the neighbouring bends); previous is the corner
    before, if any.
    """
    first, last, total = bend[:3]
    reach = DIRECTION_REACH * width
    incoming = _direction(line.point_at(max(line.arc[first] - reach, arm_start)),
                          line.points[first])
    outgoing = _direction(line.points[last],
                          line.point_at(min(line.arc[last] + reach, arm_end)))
    if _angle_between(incoming, outgoing) < SHARP_TURN:
        return None
    k = _middle(line, bend)
    corner = Corner(line.points[k], line.arc[k], incoming, outgoing)
    very_sharp = corner.turn >= VERY_SHARP_TURN
    square = (SQUARE_TURN_FROM <= corner.turn < VERY_SHARP_TURN
              and line.length < SMALL_STROKE * width)
    min_start = MIN_SHARP_START_PIECE if very_sharp else MIN_START_PIECE
    after_same_way = previous is not None and _turns_left(corner) == _turns_left(previous)
    if after_same_way and very_sharp:
        min_end = MIN_CURLED_FOOT if corner.turn >= DOUBLING_BACK else MIN_FOOT
    elif very_sharp or square:
        min_end = MIN_SHARP_END_PIECE
    else:
        min_end = MIN_END_PIECE
    if corner.arc < min_start * width or line.length - corner.arc < min_end * width:
        return None
    return corner


def find_corners(line, width):
    """Places where the centre line turns sharply within a short stretch.

    The turn is confirmed on the directions of the centre line over a stretch
    before and after it, so a zigzagging centre line makes no corners; that
    stretch ends at the neighbouring bends, so a short arm between two corners
    (the 撇 of 阝) is measured on its own. The corner sits where half the turn
    is done. A bend that turns back is two corners when each of its halves is
    one by itself.
    """
    corners = []
    stretch = TURN_STRETCH * width
    bends = _merge_close(_turn_clusters(line, stretch), line, width)
    for n, bend in enumerate(bends):
        arm_start = line.arc[bends[n - 1][1]] if n > 0 else 0.0
        arm_end = line.arc[bends[n + 1][0]] if n + 1 < len(bends) else line.length
        previous = corners[-1] if corners else None
        found = None
        halves = _halves(line, bend, width)
        if halves is not None:
            # The arm between the halves runs from the middle of one to the
            # middle of the other.
            middles = [line.arc[_middle(line, half)] for half in halves]
            entry = _corner(line, width, halves[0], arm_start, middles[1], previous)
            exit_ = entry and _corner(line, width, halves[1], middles[0], arm_end, entry)
            if exit_ and min(entry.turn, exit_.turn) >= TURNING_BACK_CORNER:
                found = [entry, exit_]
        if found is None:
            corner = _corner(line, width, bend, arm_start, arm_end, previous)
            found = [corner] if corner is not None else []
        for corner in found:
            # A zigzag in the centre line at a corner gives several turns close
            # together; they are one corner, the sharpest of them.
            if corners and corner.arc - corners[-1].arc < width:
                if corner.turn <= corners[-1].turn:
                    continue
                corners.pop()
            corners.append(corner)
    return _drop_same_sweep(corners, line)


def _turns_left(corner):
    (ux, uy), (vx, vy) = corner.incoming, corner.outgoing
    return ux * vy - uy * vx > 0


def _drop_same_sweep(corners, line):
    """Leaves out corners that split a sweep into two pieces running the same way.

    Two pieces with the same digit are one sweep to the eye unless their chords
    (the sweeps as a whole, not the turn at the corner) point clearly apart,
    as the 撇 and the bend of 阝 do.
    """
    kept = list(corners)
    changed = True
    while changed:
        changed = False
        points = [line.points[0]] + [c.point for c in kept] + [line.points[-1]]
        for k, corner in enumerate(kept):
            before = _direction(points[k], points[k + 1])
            after = _direction(points[k + 1], points[k + 2])
            if (_angle_between(before, after) < SAME_SWEEP_TURN
                    and direction_digit(points[k], points[k + 1])
                    == direction_digit(points[k + 1], points[k + 2])):
                del kept[k]
                changed = True
                break
    return kept


def _half_widths(contour, point, direction):
    """Distances from point to the outline on the left and right of direction."""
    normal = (-direction[1], direction[0])
    crossings = outline.line_crossings(contour, point, normal)
    left = min((s for s, _, _ in crossings if s > 0), default=0.0)
    right = -max((s for s, _, _ in crossings if s < 0), default=0.0)
    return left, right


def _direction(start, end):
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = math.hypot(dx, dy)
    return (dx / length, dy / length) if length else (1.0, 0.0)


def _end_turn(line, stretch):
    """How much the centre line turns, either way, within its last stretch."""
    total = 0.0
    for k in range(len(line.points) - 2, 0, -1):
        if line.arc[k] < line.length - stretch:
            break
        total += line.turn(k)
    return abs(total)


def find_cut_short_hook(contour, line, width, last_corner):
    """A hook past the end of the centre line, as a Corner, or None.

    Such a hook ends a bend (竖弯钩) and carries on turning the same way, so it is
    looked for only after a corner that turned left (down, then to the right), on
    that side, and only at the end of a long arm (a dot's or a flick's blob is no
    hook).
    """
    if last_corner is None or line.length - last_corner.arc < HOOK_ARM * width:
        return None
    if _end_turn(line, 1.5 * width) > END_KINK:
        return None  # the centre line shows how the stroke ends: a flick, not cut short
    end = line.points[-1]
    body_from, body_to = line.length - 3 * width, line.length - width
    heading = _direction(line.point_at(body_from), end)
    body = [_half_widths(contour, line.point_at(body_from + (body_to - body_from) * f / 4),
                         heading) for f in range(5)]
    body_left = sorted(left for left, _ in body)[2]
    body_right = sorted(right for _, right in body)[2]
    if body_left <= 0 or body_right <= 0:
        return None
    end_left, end_right = _half_widths(contour, end, heading)
    if (end_left + end_right < CUT_SHORT_WIDTH * (body_left + body_right)
            or min(end_left / body_left, end_right / body_right) < CUT_SHORT_SIDE):
        return None
    (ux, uy), (vx, vy) = last_corner.incoming, last_corner.outgoing
    side = 1 if ux * vy - uy * vx > 0 else -1  # 1: the corner turned left
    if side < 0:
        return None  # after a 横折's corner a bulge is the vertical's blunt foot
    half_width = body_left if side > 0 else body_right
    reach = 0.0
    for point in outline.flatten(contour):
        offset = (point[0] - end[0], point[1] - end[1])
        if offset[0] * heading[0] + offset[1] * heading[1] >= -1.5 * width:
            lateral = side * (heading[0] * offset[1] - heading[1] * offset[0])
            reach = max(reach, lateral / half_width)
    if reach < HOOK_BULGE:
        return None
    # The hook sweeps out sideways, towards the bulge.
    return Corner(end, line.length, heading, (-heading[1] * side, heading[0] * side))


def direction_digit(start, end):
    """The dominant axis of a piece's sweep; y grows upwards in the data."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    if abs(dx) >= abs(dy):
        return LEFT_TO_RIGHT if dx >= 0 else RIGHT_TO_LEFT
    return TOP_TO_BOTTOM if dy < 0 else BOTTOM_TO_TOP


def _cut_directions(corner):
    """Chord directions to try: the corner's mitre first, which bisects the angle
    between the arms, then square across either arm, for when the mitre of a
    very sharp turn runs along the stroke instead of across it."""
    ux, uy = corner.incoming
    vx, vy = corner.outgoing
    directions = []
    if math.hypot(ux - vx, uy - vy) > 1e-6:
        directions.append((ux - vx, uy - vy))
    directions += [(-uy, ux), (-vy, vx)]
    return directions


def _split_along(contour, point, direction, before, after):
    """Splits contour by the chord through point; (part before, part after) or None.

    The chord ends at the nearest outline crossings on either side of point, and
    the cut counts only if it separates the centre line just before the corner from
    the centre line just after it.
    """
    crossings = outline.line_crossings(contour, point, direction)
    ahead = [c for c in crossings if c[0] > 0]
    behind = [c for c in crossings if c[0] < 0]
    if not ahead or not behind:
        return None
    _, i, ti = min(ahead)
    _, j, tj = max(behind)
    parts = outline.split_contour(contour, (i, ti), (j, tj))
    polygons = [outline.flatten(part) for part in parts]
    inside_before = [outline.contains(p, before) for p in polygons]
    inside_after = [outline.contains(p, after) for p in polygons]
    if inside_before == [True, False] and inside_after == [False, True]:
        return parts
    if inside_before == [False, True] and inside_after == [True, False]:
        return parts[1], parts[0]
    return None


def _cut_at(contour, corner, before, after):
    """Splits contour at the corner; returns (part before, part after) or None."""
    for direction in _cut_directions(corner):
        parts = _split_along(contour, corner.point, direction, before, after)
        if parts is not None:
            return parts
    return None


def cut_stroke(contour, median):
    """Returns (pieces, digits): the stroke's contour cut into writing-order pieces."""
    line = CentreLine(median)
    width = -outline.signed_area(outline.flatten(contour)) / max(line.length, 1.0)
    corners = find_corners(line, width)
    hook = find_cut_short_hook(contour, line, width, corners[-1] if corners else None)

    pieces, digits = [], []
    rest = contour
    start, start_arc = line.points[0], 0.0
    ends = [corner.arc for corner in corners[1:]] + [line.length]
    for corner, next_arc in zip(corners, ends):
        # Test points on the centre line well inside the pieces on either side.
        before = line.point_at(corner.arc - min(width, (corner.arc - start_arc) / 2))
        after = line.point_at(corner.arc + min(width, (next_arc - corner.arc) / 2))
        parts = _cut_at(rest, corner, before, after)
        if parts is not None:
            pieces.append(parts[0])
            digits.append(direction_digit(start, corner.point))
            rest = parts[1]
            start, start_arc = corner.point, corner.arc
    end = line.points[-1]
    if hook is not None:
        before = line.point_at(line.length - min(width, (line.length - start_arc) / 2))
        after = (end[0] + width / 2 * hook.outgoing[0], end[1] + width / 2 * hook.outgoing[1])
        parts = _cut_at(rest, hook, before, after)
        if parts is not None:
            pieces.append(parts[0])
            digits.append(direction_digit(start, end))
            rest = parts[1]
            start, end = end, after
    pieces.append(rest)
    digits.append(direction_digit(start, end))
    pieces = [outline.clockwise(outline.round_contour(piece)) for piece in pieces]
    return pieces, "".join(digits)
