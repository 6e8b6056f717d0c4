"""Names that a stroke's own shape cannot settle but its neighbours can: the
same short steep stroke is the 点 of 忄, the 撇 of 小 and the 竖 of 口, and
which one it is shows in the strokes written around it."""

import math

EM = 1024
SHORT = 0.25  # em: the longest stroke these rules rename

# The left 点 of 宀 and 冖 stands steeply, as short as a small 竖; the 横钩 after
# it starts where it starts.
ROOF_JOIN = 0.09  # em between the starts
ROOF_DOT = 0.22  # em: longest such 点
HEART_DOT = 0.3
HEART_JOIN = 0.1  # em between the starts of 心's first 点 and its 卧钩
# 辶's ㇋ is drawn here as a short 横 over one smooth S, which the cutting rule
# sweeps as two pieces; its 平捺 starts where the S ends.
WALK_JOIN = 0.25  # em between the end of the S and the start of the 捺
# The left side of a small 口 leans in and may come out as a 点; the 横折 after
# it starts where it starts.
BOX_JOIN = 0.06  # em between the starts

# 子 and 了: the 弯钩 starts where the 横撇 ends (矛 and 予, whose 横钩 comes
# after 横撇 点, keep their 竖钩).
SON_JOIN = 0.1  # em

# The uprights of 艹 and 业 start level, this far apart at most.
LEVEL, PAIR_SPAN = 0.06, 0.5  # em

# 九 丸: the 撇 starts above the 横 of the 横折弯钩 and crosses it; in 几 凡 风
# the 横 starts at the 撇's top.
CROSSING = 0.1  # em: the 撇 starts this far above the 横 or more (几's, 0.05 at most)
LEG_JOIN = 0.12  # em between the starts of the 撇 and the 横 of 几's frame

MOTHER_JOIN = 0.08  # em between the starts of 母's 竖折 and 横折钩
DOT_ROW = 0.12  # em: the dots of 灬 and ⺗ start about level

STEEP = ("点", "竖", "撇")


def _short(stroke):
    return len(stroke) == 1 and stroke[0].em < SHORT


def _is(names, k, *wanted):
    return 0 <= k < len(names) and names[k] in wanted


def rename(names, strokes, medians):
    """Renames, in place, the strokes whose neighbours settle their name."""
    count = len(names)
    lengths = [sum(p.em for p in stroke) for stroke in strokes]

    def starts_apart(a, b):
        return math.dist(medians[a][0], medians[b][0]) / EM

    def dot_row(k):
        """Whether a 点 level with stroke k follows the 点 after it: 灬 and ⺗."""
        return (_is(names, k + 2, "点")
                and abs(medians[k + 2][0][1] - medians[k][0][1]) / EM < DOT_ROW)

    def spear(k):
        """Whether stroke k is the 横钩 of 矛 or 予: after 横撇 点, starting left
        of the 点 (in 殛, 歹's 横撇 点 are followed by 亟 to their right)."""
        return (names[k] in ("横钩", "横撇") and _is(names, k - 1, "点")
                and _is(names, k - 2, "横撇", "横钩") and medians[k][0][0] < medians[k - 1][0][0])

    for k in range(count):
        # Steep or leaning left: a 撇 in the making, never the down-right 点
        # of 寸 or 礻 that may stand in the same place.
        steep_short = (names[k] in STEEP and _short(strokes[k])
                       and strokes[k][0].kind in "VPL")
        # 宀 冖: 点 点 横钩, the left 点 upright.
        if (names[k] == "竖" and _is(names, k + 1, "横钩", "横撇") and lengths[k] < ROOF_DOT
                and starts_apart(k, k + 1) < ROOF_JOIN):
            names[k] = "点"
        # 心's first 点 leans steeply into the 卧钩 written after it.
        elif names[k] == "竖" and _is(names, k + 1, "卧钩") and lengths[k] < HEART_DOT:
            names[k] = "点"
        # 小 (你 京 示 糸): 竖钩 撇 点, the 撇 short and steep; on top (尖 隙
        # 变) the 竖钩 is a 竖 and the 撇 starts left of it. ⺗ (恭 添) and 灬
        # after a 竖钩 (烈 煎) go on with more 点.
        elif (steep_short and _is(names, k + 1, "点") and not dot_row(k)
              and (_is(names, k - 1, "竖钩")
                   or (_is(names, k - 1, "竖") and medians[k][0][0] < medians[k - 1][0][0]))):
            names[k] = "撇"
        # 少: 竖 撇 点 撇; ⺌ (光 肖) is 竖 点 撇.
        elif (steep_short and _is(names, k - 1, "竖") and _is(names, k + 1, "点")
              and _is(names, k + 2, "撇")):
            names[k] = "撇"
        # 四 西 酉: 横折 撇 竖弯 inside the box.
        elif (names[k] in STEEP and len(strokes[k]) == 1 and _is(names, k - 1, "横折")
              and _is(names, k + 1, "竖弯", "竖折")):
            names[k] = "撇"
        # 口's left side, leaning in: 竖 横折, both starting at the top left corner.
        elif (names[k] == "点" and _short(strokes[k]) and _is(names, k + 1, "横折")
              and starts_apart(k, k + 1) < BOX_JOIN):
            names[k] = "竖"
    # 子 了 (字 学 好 亨): 横撇 弯钩, whatever the short arm and the hook look like.
    for k in range(count - 1):
        if (names[k] in ("横钩", "横撇", "横折") and names[k + 1] in ("竖钩", "弯钩")
                and math.dist(medians[k][-1], medians[k + 1][0]) / EM < SON_JOIN
                and not spear(k)):
            names[k], names[k + 1] = "横撇", "弯钩"
    # 矛 and 予 (柔 茅 序): 横撇 点 横钩 竖钩; squeezed, the 横撇 has a short arm
    # like a 横钩, the 横钩 one like a 横撇, and the 竖钩 bows.
    for k in range(3, count):
        if spear(k - 1) and names[k] in ("竖钩", "弯钩"):
            names[k - 3:k + 1] = ["横撇", "点", "横钩", "竖钩"]
    # 今 (含 琴 念): 撇 捺 点 横撇; 食 has 横折 there, closed by the 横 after it.
    for k in range(3, count):
        if (names[k - 3:k + 1] == ["撇", "捺", "点", "横折"]
                and not _is(names, k + 1, "横")):
            names[k] = "横撇"
    # 艹 业: two uprights side by side, the second leaning in like a 撇; it
    # starts level with the first, to its right.
    for k in range(1, count):
        if (names[k] == "撇" and names[k - 1] == "竖" and _short(strokes[k])
                and _short(strokes[k - 1])):
            (x0, y0), (x1, y1) = medians[k - 1][0], medians[k][0]
            if abs(y1 - y0) / EM < LEVEL and 0 < (x1 - x0) / EM < PAIR_SPAN:
                names[k] = "竖"
    for k in range(count - 1):
        # 母 (每 海 毒): its 竖折 leans like a 撇折; the 横折钩 starts where it starts.
        if (names[k] == "撇折" and names[k + 1] == "横折钩"
                and starts_apart(k, k + 1) < MOTHER_JOIN):
            names[k] = "竖折"
        # 山 on the left (峰 岭): 竖 竖折 竖, the 竖折 rising at its end.
        if k >= 1 and names[k - 1:k + 2] == ["竖", "竖提", "竖"]:
            names[k] = "竖折"
    # 皿 罒: 竖 横折 竖 竖 横, the inner strokes short and upright.
    for k in range(2, count - 2):
        inner = (k, k + 1)
        if (names[k - 2:k] == ["竖", "横折"] and names[k + 2] == "横"
                and all(names[i] in STEEP and _short(strokes[i]) and strokes[i][0].kind == "V"
                        for i in inner)):
            for i in inner:
                names[i] = "竖"
    # 马's last stroke is drawn flat in this font, but it is the 提 children
    # learn (马 驾 妈): after 横折 and 竖折折钩.
    for k in range(2, count):
        if names[k - 2:k + 1] == ["横折", "竖折折钩", "横"]:
            names[k] = "提"
    last = count - 1
    # 廴 (建 延): its 横折折撇 comes out as 横折折折 when the last arm is steep;
    # the 捺 starts where it ends, as with 辶.
    if last >= 1 and names[last] == "捺" and names[last - 1] in ("横折", "横折折折", None):
        if math.dist(medians[last - 1][-1], medians[last][0]) / EM < WALK_JOIN:
            names[last - 1] = "横折折撇"
    _hooked_arm_after_pie(names, medians)
    _frame_of_ji(names, medians)
    for k in range(3, count):
        # 气 (汽 氧): 撇 横 横 横斜钩, the last stroke slanting like 风's; it
        # starts under the second 横 (y is up).
        if (names[k - 3:k] == ["撇", "横", "横"] and names[k] == "横折弯钩"
                and medians[k][0][1] < medians[k - 1][0][1]):
            names[k] = "横斜钩"
    for k in range(2, count - 1):
        # 四 西 酉: the 竖弯 inside the box after its 撇, however sharp its bend.
        if names[k - 2:k + 1] == ["横折", "撇", "竖折"] and names[k + 1] == "横":
            names[k] = "竖弯"
        # 甬 (通 痛 桶): マ on top is 横撇 点, then 用.
        if names[k - 2:k + 2] == ["横钩", "点", "竖", "横折钩"]:
            names[k - 2] = "横撇"
    for k in range(1, count - 1):
        # 心 必: the 卧钩 after the first 点, however steep (闷 泌); 戈's and
        # 弋's 斜钩 follow a 横.
        if (names[k - 1] == "点" and names[k] == "斜钩" and names[k + 1] == "点"
                and starts_apart(k - 1, k) < HEART_JOIN):
            names[k] = "卧钩"


def _hooked_arm_after_pie(names, medians):
    """撇 then 横撇 or 横钩 starting on it: their arm's length cannot tell them
    apart (a squeezed ⺈ has a short arm, 饣's hook is often long), the strokes
    after it can. 饣 (饭) goes on with its 竖提, 尔 (你) with a 竖钩, 欠 (吹)
    with 撇 捺: 横钩. Everywhere else it is the 横撇 of ⺈ (象 争 角 免), 夕
    (多 名) and 夂 (冬 条)."""
    for k in range(1, len(names)):
        if names[k - 1] != "撇" or names[k] not in ("横钩", "横撇"):
            continue
        if _distance_to_line(medians[k][0], medians[k - 1]) / EM > LEG_JOIN:
            continue
        after = names[k + 1:k + 3]
        hook = after[:1] in (["竖提"], ["竖钩"]) or (after[:1] == ["撇"] and after[1:] in (["捺"], ["点"]))
        names[k] = "横钩" if hook else "横撇"


def _frame_of_ji(names, medians):
    """九 几 凡 风: 撇 then a stroke that runs right, down and hooks up. Its
    shape in this font is the same in all of them; the component tells the
    name. 九 and 丸 (轨 执 熟), whose 撇 crosses the 横: 横折弯钩. 几's frame
    round something (凡 风 凤 凰 夙): 横斜钩. 几 standing alone (机 凯 亮): 横折弯钩."""
    for k in range(1, len(names)):
        if names[k] not in ("横斜钩", "横折弯钩") or names[k - 1] != "撇":
            continue
        pie, frame = medians[k - 1], medians[k]
        if (pie[0][1] - frame[0][1]) / EM >= CROSSING:
            names[k] = "横折弯钩"
            continue
        if math.dist(pie[0], frame[0]) / EM > LEG_JOIN:
            continue
        # The stroke written next starts inside the frame: between the 撇 and
        # the frame's right side, below its 横 and above its foot (y is up).
        left, right = min(x for x, _ in pie), max(x for x, _ in frame)
        bottom, top = min(y for _, y in frame), frame[0][1]
        inside = k + 1 < len(names) and (left < medians[k + 1][0][0] < right
                                         and bottom < medians[k + 1][0][1] < top)
        names[k] = "横斜钩" if inside else "横折弯钩"


def _distance_to_line(point, line):
    """The distance from a point to a centre line (a polyline)."""
    best = math.inf
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        dx, dy = x1 - x0, y1 - y0
        t = 0.0 if not (dx or dy) else max(0.0, min(1.0, ((point[0] - x0) * dx + (point[1] - y0) * dy)
                                                     / (dx * dx + dy * dy)))
        best = min(best, math.dist(point, (x0 + t * dx, y0 + t * dy)))
    return best
