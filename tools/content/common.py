"""Shared helpers of the content generators: text ids, amounts and table output."""

import json
import math

SUFFIXES = ["", "K", "M", "B", "T"]


def amount(value):
    """The amount text the game's number reader accepts, like its save text: 1500 -> "1.5K"."""
    value = float(value)
    if value < 1000:
        text = f"{value:.3f}".rstrip("0").rstrip(".")
        return text or "0"
    exponent = 0
    while value >= 1000 and exponent < len(SUFFIXES) - 1:
        value /= 1000.0
        exponent += 1
    mantissa = f"{value:.3f}".rstrip("0").rstrip(".")
    return mantissa + SUFFIXES[exponent]


def nice(value, digits=3):
    """Round to a few significant digits so prices read like prices (1234 -> 1230)."""
    if value <= 0:
        return 0
    magnitude = int(math.floor(math.log10(value)))
    step = 10 ** max(0, magnitude - digits + 1)
    return int(round(value / step) * step)


def number(value):
    """A decimal column's text: integers without a point, others with at most 4 decimals."""
    if float(value).is_integer():
        return str(int(value))
    return f"{value:.4f}".rstrip("0").rstrip(".")


def table_text(rows):
    """One JSON array, one row per line, every value a text: small diffs when a curve changes."""
    lines = []
    for row in rows:
        texts = {key: (value if isinstance(value, str) else number(value)) for key, value in row.items()}
        lines.append("  " + json.dumps(texts, ensure_ascii=False))
    return "[\n" + ",\n".join(lines) + "\n]\n"


def json_text(value):
    return json.dumps(value, ensure_ascii=False, indent=2) + "\n"


class TextBook:
    """The English texts of the ids the content introduces (3000 to 5999)."""

    FIRST, LAST = 3000, 5999

    def __init__(self):
        self.texts = {}

    def add(self, text_id, text):
        if not self.FIRST <= text_id <= self.LAST:
            raise ValueError(f"content text id {text_id} is outside {self.FIRST}-{self.LAST}")
        if text_id in self.texts and self.texts[text_id] != text:
            raise ValueError(f"content text id {text_id} given two texts")
        self.texts[text_id] = text
        return text_id

    def output(self):
        return json_text({str(key): self.texts[key] for key in sorted(self.texts)})
