"""Equipment: one item per class, slot and rarity; id = (class - 1) * 100 + rarity.

So 4, 104, 204 and 304 are the epic pieces of each class, the ones the hero
packs hand out.
"""

from .common import amount, nice

RARITY_WORDS = {1: "Common", 2: "Uncommon", 3: "Rare", 4: "Epic", 5: "Legendary"}
CLASS_WORDS = {1: "Warrior", 2: "Ranger", 3: "Mage", 4: "Priest"}

# table -> (slot word per class, first stat and its values by rarity, second stat by class or shared, its values).
# The battle reads only attack and HP percentages, reflection and flat points from equipment, so those are the
# lines an item may carry.
TABLES = {
    "ItemWeapon": ({1: "Sword", 2: "Bow", 3: "Staff", 4: "Scepter"}, "ATK", [5, 8, 12, 18, 26],
                   {c: "ATK_POINT" for c in CLASS_WORDS}, [3, 5, 8, 12, 18]),
    "ItemHelmet": ({1: "Helm", 2: "Hood", 3: "Hat", 4: "Circlet"}, "HP", [5, 8, 12, 18, 26],
                   {c: "HP_POINT" for c in CLASS_WORDS}, [20, 35, 55, 80, 120]),
    "ItemArmor": ({1: "Plate", 2: "Jerkin", 3: "Robe", 4: "Vestment"}, "HP", [6, 10, 15, 22, 32],
                  {c: "REFLECT" for c in CLASS_WORDS}, [1, 2, 3, 5, 7]),
    "ItemBoost": ({1: "Greaves", 2: "Boots", 3: "Sandals", 4: "Slippers"}, "ATK", [3, 5, 8, 12, 16],
                  {c: "HP_POINT" for c in CLASS_WORDS}, [10, 18, 28, 40, 60]),
}

MAX_UPGRADE_LEVEL = 100
RARITY_POINTS = {1: 10, 2: 20, 3: 40, 4: 80, 5: 160}
RANK_COST_FACTOR = {2: 3, 3: 6, 4: 12, 5: 24}
RANK_BONUS_FACTOR = {1: 0, 2: 1, 3: 3, 4: 6, 5: 10}


def item_id(class_type, rarity):
    return (class_type - 1) * 100 + rarity


def _item_rows(table):
    slot_words, stat1, values1, stat2_by_class, values2 = TABLES[table]
    rows = []
    for class_type in CLASS_WORDS:
        for rarity in RARITY_WORDS:
            stat2 = stat2_by_class[class_type]
            value2 = values2[rarity - 1]
            rows.append({
                "ID": str(item_id(class_type, rarity)),
                "Name": f"{RARITY_WORDS[rarity]} {CLASS_WORDS[class_type]} {slot_words[class_type]}",
                "Class": str(class_type), "Rarity": str(rarity),
                "Stat1": stat1, "Value1": values1[rarity - 1], "Stat2": stat2, "Value2": value2,
            })
    return rows


def build():
    tables = {table: _item_rows(table) for table in TABLES}
    tables["UpgradeItemPrice"] = [
        {"Level": str(level), "Gold": amount(nice(800 * level ** 1.5)), "Essence": amount(nice(30 * level ** 1.3, 2))}
        for level in range(1, MAX_UPGRADE_LEVEL + 1)
    ]
    fuse_cost, fuse = [], []
    for rarity, points in RARITY_POINTS.items():
        for rank, factor in RANK_COST_FACTOR.items():
            fuse_cost.append({"ID": str(len(fuse_cost) + 1), "Rarity": str(rarity), "Rank": str(rank),
                              "Cost": str(points * factor)})
        for rank, bonus in RANK_BONUS_FACTOR.items():
            fuse.append({"ID": str(len(fuse) + 1), "Rarity": str(rarity), "Rank": str(rank),
                         "RarityValue": str(points), "RankBonus": str(points * bonus),
                         "LevelBonus": str(max(1, points // 10))})
    tables["FuseCost"] = fuse_cost
    tables["Fuse"] = fuse
    return tables


def sprites():
    classes = {1: "warrior-", 2: "ranger-", 3: "mage-", 4: "priest-"}
    slots = {0: "helmet-1", 1: "armor-1", 2: "boost-1", 3: "weapon-1"}
    return ["item-" + classes[c] + slots[s] for c in classes for s in slots]
