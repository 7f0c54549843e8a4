"""The four class talent trees: nine nodes, three columns, three price rows.

Node 1 opens the tree; 2 and 3 hang from it, 4 from 2, 5 from 1, 6 from 3;
node 7 opens once any of 4, 5 or 6 holds 10 points (its requirement is -1),
and 8 and 9 hang from 7. Every node another one requires takes 30 points.
"""

TABLES = {1: "WarriorSkill", 2: "RangerSkill", 3: "MageSkill", 4: "PriestSkill"}
CLASS_WORD = {1: "warriors", 2: "rangers", 3: "mages", 4: "priests"}

# id -> (column, row, required node, max points)
LAYOUT = {
    1: (2, 1, 0, 30), 2: (1, 1, 1, 30), 3: (3, 1, 1, 30),
    4: (1, 2, 2, 30), 5: (2, 2, 1, 30), 6: (3, 2, 3, 30),
    7: (2, 3, -1, 30), 8: (1, 3, 7, 20), 9: (3, 3, 7, 20),
}

# skill-point price and its increase per point, by price row
SP_PRICE = {1: (1, 0), 2: (2, 0), 3: (3, 1)}

GENERIC = {
    1: ("Might", "ATK", 1, 1, "Raises the attack of all {c} by {0}%."),
    2: ("Vitality", "HP", 1, 1, "Raises the HP of all {c} by {0}%."),
    4: ("Precision", "CRIT", 0.5, 0.2, "Raises the critical chance of all {c} by {0}%."),
    5: ("Swiftness", "ATK_SPEED", 0.5, 0.2, "Raises the attack speed of all {c} by {0}%."),
    8: ("Ruin", "CRIT_DAMAGE", 5, 2, "Raises the critical damage of all {c} by {0}%."),
}

# class -> node -> its own line (3, 6, 9) and the second line of node 7
SPECIFIC = {
    1: {3: ("Bulwark", "BLOCK", 1, 0.3), 6: ("Stone Wall", "REDUCE_DAMAGE", 1, 0.3), 9: ("Rampage", "ATK", 1, 0.3)},
    2: {3: ("Eagle Eye", "CRIT", 1, 0.3), 6: ("Evasion", "MISS", 1, 0.3), 9: ("Volley", "ATK_SPEED", 1, 0.3)},
    3: {3: ("Arcana", "SKILL_DAMAGE", 2, 1), 6: ("Ward", "REDUCE_DAMAGE", 1, 0.3), 9: ("Chain Spark", "SKILL_DAMAGE", 1, 0.5)},
    4: {3: ("Mercy", "HEALTH", 2, 1), 6: ("Aegis", "HP", 1, 0.5), 9: ("Radiance", "HEALTH", 2, 1)},
}

MASTERY = ("Mastery", "SKILL_DAMAGE", 2, 1, "ATK", 1, 0.5, "Raises the skill damage of all {c} by {0}%.")

TEXT_FIRST = 3400


def sprite(class_type, node):
    return f"talent-{class_type}-{node}"


def _node(class_type, node):
    if node == 7:
        name, stat1, value1, inc1, stat2, value2, inc2, text = MASTERY
        return name, stat1, value1, inc1, stat2, value2, inc2, text
    if node in GENERIC:
        name, stat, value, inc, text = GENERIC[node]
        return name, stat, value, inc, "NONE", 0, 0, text
    name, stat, value, inc = SPECIFIC[class_type][node]
    # a class's own node on a stat a shared node also raises is worded as that node
    shared = [entry[4] for entry in GENERIC.values() if entry[1] == stat]
    return name, stat, value, inc, "NONE", 0, 0, shared[0] if shared else "Raises the {s} of all {c} by {0}%."


def rows(class_type, book, stat_names):
    result = []
    for node, (col, row, require, max_point) in LAYOUT.items():
        name, stat1, value1, inc1, stat2, value2, inc2, text = _node(class_type, node)
        text = text.replace("{c}", CLASS_WORD[class_type]).replace("{s}", stat_names[stat1].lower())
        base = TEXT_FIRST + (class_type - 1) * 20 + 2 * node
        price, increase = SP_PRICE[row]
        result.append({
            "ID": str(node), "MaxPoint": str(max_point), "Price": str(price), "Inc Price": str(increase),
            "Stat 1": stat1, "Value 1": value1, "Inc 1": inc1, "Stat 2": stat2, "Value 2": value2, "Inc 2": inc2,
            "NameID": str(book.add(base, name)), "Des": str(book.add(base + 1, text)),
            "Col": str(col), "Row": str(row), "Require": str(require), "SpriteName": sprite(class_type, node),
        })
    return result


def build(book, stat_names):
    return {table: rows(class_type, book, stat_names) for class_type, table in TABLES.items()}


def sprites():
    return [sprite(class_type, node) for class_type in TABLES for node in LAYOUT]
