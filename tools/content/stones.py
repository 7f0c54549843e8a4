"""Stones: six kinds at levels 1 to 10; id = (kind - 1) * 10 + level, pictured "ico-stone-NN"."""

# kind -> (English name, stat); kinds 1-3 are the basic stones, 4-6 the rare ones
KINDS = {1: ("Ruby", "ATK"), 2: ("Emerald", "HP"), 3: ("Topaz", "ATK_SPEED"),
         4: ("Amethyst", "CRIT"), 5: ("Turquoise", "SKILL_DAMAGE"), 6: ("Sapphire", "REDUCE_DAMAGE")}
BASIC_VALUES = [2, 4, 6, 9, 12, 16, 21, 27, 34, 42]
# a critical chance past 20 % would make the other stones a poor choice
RARE_FACTOR = {4: 0.5, 5: 1.5, 6: 0.5}

TEXT_FIRST = 3600


def stone_id(kind, level):
    return (kind - 1) * 10 + level


def value(kind, level):
    base = BASIC_VALUES[level - 1]
    return round(base * RARE_FACTOR.get(kind, 1), 1)


def build(book):
    rows = []
    for kind, (name, stat) in KINDS.items():
        name_id = book.add(TEXT_FIRST + kind, name)
        for level in range(1, 11):
            rows.append({"ID": str(stone_id(kind, level)), "NameID": str(name_id), "StoneType": str(kind),
                         "Level": str(level), "Stat": stat, "Value": value(kind, level)})
    return {"StoneConfig": rows}


def sprites():
    return [f"ico-stone-{stone_id(kind, level):02d}" for kind in KINDS for level in range(1, 11)]
