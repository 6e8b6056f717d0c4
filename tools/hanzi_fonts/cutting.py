"""Cuts a stroke into the straight pieces that the animation sweeps one by one."""

import math

from . import outline

SHARP_TURN = math.radians(60)  # a turn at least this sharp ...
TURN_STRETCH = 130  # ... within this much centre line (font units) is a corner
MIN_TURN = math.radians(5)  # smaller kinks start no corner
MIN_START_PIECE = 60  # the brush's entry wiggle is shorter than this
MIN_END_PIECE = 40  # the brush's exit wiggle is shorter than this

LEFT_TO_RIGHT, TOP_TO_BOTTOM, RIGHT_TO_LEFT, BOTTOM_TO_TOP = "1", "2", "3", "4"


class CentreLine:
    """A stroke's median polyline with arc lengths."""

    def __init__(self, points):
        self.points = [tuple(map(float, p)) for i, p in enumerate(points)
                       if i == 0 or tuple(p) != tuple(points[i - 1])]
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


def _unit(angle):
    return (math.cos(angle), math.sin(angle))


def find_corners(line):
    """Places where the centre line turns sharply within a short stretch.

    Consecutive kinks close together are summed, so a rounded bend drawn with a few
    points counts as one corner, while a gradual curve (a 撇 or 捺) never adds up to a
    sharp turn within the stretch. The corner sits where half the turn is done.
    """
    corners = []
    last = len(line.points) - 1
    i = 1
    while i < last:
        if abs(line.turn(i)) < MIN_TURN:
            i += 1
            continue
        total, best_total, best_end = 0.0, 0.0, i
        j = i
        while j < last and line.arc[j] - line.arc[i] <= TURN_STRETCH:
            total += line.turn(j)
            if abs(total) > abs(best_total):
                best_total, best_end = total, j
            j += 1
        if abs(best_total) < SHARP_TURN:
            i += 1
            continue
        running = 0.0
        for k in range(i, best_end + 1):
            running += line.turn(k)
            if abs(running) >= abs(best_total) / 2:
                break
        arc = line.arc[k]
        if arc >= MIN_START_PIECE and line.length - arc >= MIN_END_PIECE:
            corners.append(Corner(line.points[k], arc,
                                  _unit(line.heading(i - 1)), _unit(line.heading(best_end))))
        i = best_end + 1
    return corners


def direction_digit(start, end):
    """The dominant axis of a piece's sweep; y grows upwards in the data."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    if abs(dx) >= abs(dy):
        return LEFT_TO_RIGHT if dx >= 0 else RIGHT_TO_LEFT
    return TOP_TO_BOTTOM if dy < 0 else BOTTOM_TO_TOP


def _cut_direction(corner):
    """The mitre of the corner: bisects the angle between the two arms."""
    ux, uy = corner.incoming
    vx, vy = corner.outgoing
    bx, by = ux - vx, uy - vy
    if math.hypot(bx, by) < 1e-6:
        return (-uy, ux)
    return (bx, by)


def _cut_at(contour, corner, before, after):
    """Splits contour at the corner; returns (part before, part after) or None."""
    crossings = outline.line_crossings(contour, corner.point, _cut_direction(corner))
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


def cut_stroke(contour, median):
    """Returns (pieces, digits): the stroke's contour cut into writing-order pieces."""
    line = CentreLine(median)
    pieces, digits = [], []
    rest = contour
    start_arc = 0.0
    for corner in find_corners(line):
        reach = min(30.0, (corner.arc - start_arc) / 2)
        before = line.point_at(corner.arc - reach)
        after = line.point_at(corner.arc + min(30.0, (line.length - corner.arc) / 2))
        parts = _cut_at(rest, corner, before, after)
        if parts is None:
            continue
        pieces.append(parts[0])
        digits.append(direction_digit(line.point_at(start_arc), corner.point))
        rest = parts[1]
        start_arc = corner.arc
    pieces.append(rest)
    digits.append(direction_digit(line.point_at(start_arc), line.points[-1]))
    pieces = [outline.clockwise(outline.round_contour(piece)) for piece in pieces]
    return pieces, "".join(digits)
