"""The stat vocabulary as the tables name it, and the "Stats" table of shown names."""

# (column name, value, shown English name); the first accepted name of each stat.
STATS = [
    ("HP", 1, "HP"), ("ATK", 2, "Attack"), ("CRIT", 3, "Critical Chance"), ("PIERCE", 4, "Pierce"),
    ("KNOCK_BACK", 5, "Knock Back"), ("STUN", 6, "Stun"), ("ICE", 7, "Frost"), ("POISON", 8, "Poison"),
    ("FIRE", 9, "Burn"), ("ATK_SPEED", 10, "Attack Speed"), ("TIME_UP", 11, "Haste"),
    ("REDUCE_DAMAGE", 12, "Damage Reduction"), ("BLOCK", 13, "Block"), ("SKILL_DAMAGE", 14, "Skill Damage"),
    ("DISARM", 15, "Disarm"), ("SILENCE", 16, "Silence"), ("LIGHTING", 17, "Lightning"),
    ("HEALTH", 18, "Healing"), ("ARMOR_BREAK", 19, "Armor Break"), ("CURSE", 20, "Curse"),
    ("TIME_DOWN", 21, "Slow"), ("ARMOR_UP", 22, "Armor Up"), ("CHAOS", 23, "Chaos"),
    ("DOUBLE_SHOT", 24, "Double Shot"), ("MISS", 25, "Dodge"), ("CRIT_DAMAGE", 26, "Critical Damage"),
    ("STUN_CHANCE", 27, "Stun Chance"), ("BUFF_TIME", 28, "Buff Duration"), ("GROW_UP", 29, "Growth"),
    ("CONTROL_IMMUNE", 30, "Control Immunity"), ("REFLECT", 31, "Reflect"),
    ("DISARM_CHANCE", 32, "Disarm Chance"), ("SILENT_CHANCE", 33, "Silence Chance"),
    ("TRUE_CHANCE", 34, "True Shot Chance"), ("TRUE_PER", 35, "True Shot Damage"),
    ("MULTIPLE", 36, "Multi Shot"), ("SLOW_CHANCE", 37, "Slow Chance"), ("LIGHT_CHANCE", 38, "Lightning Chance"),
    ("POISON_CHANCE", 39, "Poison Chance"), ("REDUCE_DAMAGE_BUFF", 40, "Guard"), ("ATK_BUFF", 41, "Attack Boost"),
    ("AS_BUFF", 42, "Speed Boost"), ("SHIELD", 43, "Shield"), ("HP_POINT", 44, "Health Points"),
    ("ATK_POINT", 45, "Attack Points"), ("LAST_WORD", 46, "Last Word"),
]

STAT_VALUE = {name: value for name, value, _ in STATS}
STAT_VALUE.update({"NONE": 0, "SKILL": 14, "DOUBLE": 24})

STAT_TEXT_FIRST = 3000


def stat_text_id(name):
    return STAT_TEXT_FIRST + STAT_VALUE[name]


def build(book):
    rows = []
    for name, value, english in STATS:
        rows.append({"ID": name, "NameID": book.add(STAT_TEXT_FIRST + value, english)})
    return {"Stats": rows}
