"""Stroke outlines as closed contours of line and quadratic segments.

A contour is a list of segments; a segment is a tuple of points, (start, end) for
a line and (start, control, end) for a quadratic curve. Each segment starts where
the previous one ends and the last one ends where the first one starts.
"""

import math
import re

from fontTools.cu2qu import curve_to_quadratic
from fontTools.misc.roundTools import otRound

CUBIC_TOLERANCE = 1.0  # font units; the data's own precision is one unit
FLATTEN_STEPS = 8

_TOKEN = re.compile(r"[MLQCZ]|-?\d+(?:\.\d+)?")


def parse_svg_path(path):
    """Parses one stroke of the data set (a single closed M ... Z path)."""
    tokens = _TOKEN.findall(path)
    contour = []
    start = current = None
    index = 0

    def take_point():
        nonlocal index
        point = (float(tokens[index]), float(tokens[index + 1]))
        index += 2
        return point

    while index < len(tokens):
        command = tokens[index]
        index += 1
        if command == "M":
            if start is not None:
                raise ValueError(f"stroke has more than one contour: {path}")
            start = current = take_point()
        elif command == "L":
            end = take_point()
            contour.append((current, end))
            current = end
        elif command == "Q":
            control, end = take_point(), take_point()
            contour.append((current, control, end))
            current = end
        elif command == "C":
            cubic = [current, take_point(), take_point(), take_point()]
            contour.extend(_quadratics_from_cubic(cubic))
            current = cubic[3]
        elif command == "Z":
            if current != start:
                contour.append((current, start))
            current = start
        else:
            raise ValueError(f"unexpected path command {command!r}")
    return contour


def _quadratics_from_cubic(cubic):
    """cu2qu gives a quadratic spline with implied on-curve points; spell them out."""
    spline = curve_to_quadratic(cubic, CUBIC_TOLERANCE)
    controls = spline[1:-1]
    segments = []
    start = spline[0]
    for i, control in enumerate(controls):
        if i + 1 < len(controls):
            following = controls[i + 1]
            end = ((control[0] + following[0]) / 2, (control[1] + following[1]) / 2)
        else:
            end = spline[-1]
        segments.append((start, control, end))
        start = end
    return segments


def point_at(segment, t):
    if len(segment) == 2:
        (x0, y0), (x1, y1) = segment
        return (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
    (x0, y0), (cx, cy), (x1, y1) = segment
    u = 1 - t
    return (
        u * u * x0 + 2 * u * t * cx + t * t * x1,
        u * u * y0 + 2 * u * t * cy + t * t * y1,
    )


def sub_segment(segment, t0, t1):
    """The part of a segment between parameters t0 < t1 (de Casteljau for curves)."""
    start, end = point_at(segment, t0), point_at(segment, t1)
    if len(segment) == 2:
        return (start, end)
    # The control point of a sub-curve is where its end tangents meet; by
    # blossoming it is B(t0, t1) of the original quadratic.
    (x0, y0), (cx, cy), (x1, y1) = segment
    control = (
        (1 - t0) * (1 - t1) * x0 + ((1 - t0) * t1 + t0 * (1 - t1)) * cx + t0 * t1 * x1,
        (1 - t0) * (1 - t1) * y0 + ((1 - t0) * t1 + t0 * (1 - t1)) * cy + t0 * t1 * y1,
    )
    return (start, control, end)


def _extremum_parameters(segment):
    if len(segment) == 2:
        return []
    parameters = []
    for axis in (0, 1):
        a, c, b = segment[0][axis], segment[1][axis], segment[2][axis]
        denominator = a - 2 * c + b
        if denominator != 0:
            t = (a - c) / denominator
            if 1e-6 < t < 1 - 1e-6:
                parameters.append(t)
    return sorted(parameters)


def split_at_extrema(contour):
    """Splits curves at their horizontal and vertical extrema.

    With every extremum an on-curve point, the control points never stick out of
    the outline, so the glyph's bounding box is the outline's true extent and stays
    the same when a cut later splits a curve into parts.
    """
    result = []
    for segment in contour:
        bounds = [0.0] + _extremum_parameters(segment) + [1.0]
        for t0, t1 in zip(bounds, bounds[1:]):
            result.append(segment if (t0, t1) == (0.0, 1.0) else sub_segment(segment, t0, t1))
    return result


def round_contour(contour):
    """Snaps to the integer grid of the font and drops segments that collapse."""
    result = []
    for segment in contour:
        points = tuple((otRound(x), otRound(y)) for x, y in segment)
        if points[0] == points[-1]:
            continue
        if len(points) == 3 and points[1] in (points[0], points[2]):
            points = (points[0], points[2])
        result.append(points)
    return result


def flatten(contour, steps=FLATTEN_STEPS):
    """The contour as a polygon (list of points, not repeating the first)."""
    polygon = []
    for segment in contour:
        if len(segment) == 2:
            polygon.append(segment[0])
        else:
            polygon.extend(point_at(segment, i / steps) for i in range(steps))
    return polygon


def signed_area(polygon):
    """Positive when counter-clockwise in the data's y-up coordinates."""
    area = 0.0
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        area += x0 * y1 - x1 * y0
    return area / 2


def reversed_contour(contour):
    return [tuple(reversed(segment)) for segment in reversed(contour)]


def clockwise(contour):
    """TrueType fills clockwise contours; overlapping strokes then add up, never cancel."""
    if signed_area(flatten(contour)) > 0:
        return reversed_contour(contour)
    return contour


def contains(polygon, point):
    """Even-odd point-in-polygon test."""
    x, y = point
    inside = False
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y):
            if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
    return inside


def stroke_contour(path):
    """A data set stroke as the font's contour: integer, extrema split, clockwise."""
    return clockwise(round_contour(split_at_extrema(parse_svg_path(path))))


def line_crossings(contour, origin, direction):
    """Where the line origin + s * direction crosses the contour.

    Returns (s, segment index, t) for each crossing, t in [0, 1).
    """
    ox, oy = origin
    dx, dy = direction
    # Signed distance from the line, up to a constant factor.
    def side(point):
        return (point[0] - ox) * dy - (point[1] - oy) * dx

    def along(point):
        return ((point[0] - ox) * dx + (point[1] - oy) * dy) / (dx * dx + dy * dy)

    crossings = []
    for index, segment in enumerate(contour):
        values = [side(point) for point in segment]
        if len(segment) == 2:
            a, b = values
            roots = [a / (a - b)] if a != b else []
        else:
            a, c, b = values
            # side(B(t)) = (a - 2c + b) t^2 + 2 (c - a) t + a
            qa, qb, qc = a - 2 * c + b, 2 * (c - a), a
            if abs(qa) < 1e-12:
                roots = [-qc / qb] if qb != 0 else []
            else:
                discriminant = qb * qb - 4 * qa * qc
                if discriminant < 0:
                    roots = []
                else:
                    root = math.sqrt(discriminant)
                    roots = [(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)]
        for t in roots:
            if 0 <= t < 1:
                crossings.append((along(point_at(segment, t)), index, t))
    return crossings


def split_contour(contour, first, second):
    """Cuts a contour along the straight chord between two crossings.

    first and second are (segment index, t). Returns the two closed contours: the
    outline from first to second closed by the chord, and the rest closed by it.
    """
    def path_between(start, end):
        (i, ti), (j, tj) = start, end
        if i == j and ti < tj:
            return [sub_segment(contour[i], ti, tj)]
        path = []
        if ti < 1:
            path.append(sub_segment(contour[i], ti, 1.0))
        k = (i + 1) % len(contour)
        while k != j:
            path.append(contour[k])
            k = (k + 1) % len(contour)
        if tj > 0:
            path.append(sub_segment(contour[j], 0.0, tj))
        return path

    def closed(path):
        return path + [(path[-1][-1], path[0][0])]

    return closed(path_between(first, second)), closed(path_between(second, first))
