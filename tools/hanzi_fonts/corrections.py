"""The reviewed stroke-order corrections, applied to the data before anything else."""

from pathlib import Path

TABLE = Path(__file__).resolve().parent.parent / "stroke_order_corrections.tsv"


def read_table(path=TABLE):
    """character -> (new order as 0-based source stroke indices, reason)."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3:
            raise SystemExit(f"{path}:{number}: want character, order and reason, tab separated")
        char, order, reason = fields
        if len(char) != 1 or char in table:
            raise SystemExit(f"{path}:{number}: one new character per line")
        table[char] = ([int(n) - 1 for n in order.split()], reason)
    return table


def apply(data, table):
    """Reorders the outlines and centre lines of every character in the table."""
    for char, (order, _) in table.items():
        count = len(data.strokes[char])
        if sorted(order) != list(range(count)):
            raise SystemExit(f"{char}: order {[n + 1 for n in order]} is no permutation "
                             f"of its {count} strokes")
        if order == list(range(count)):
            raise SystemExit(f"{char}: order changes nothing")
        data.strokes[char] = [data.strokes[char][i] for i in order]
        data.medians[char] = [data.medians[char][i] for i in order]
