"""Random rewards: drop rarities, the six box tables, the wheel and the daily gift."""

from . import economy

GOLD, GEM, RANDOM_HERO_PIECE, NORMAL_BOX, EPIC_BOX = 0, 1, 2, 3, 5
SPIN_TICKET, HERO_PIECE, SKILL_POINT, STONE, EQUIP_ITEM = 10, 12, 13, 14, 16
ESSENCE, LUCKY_STONE = 21, 22

# One tier per ten levels of the authored worlds; the rarities stop improving at tier 20.
DROP_TIERS = economy.AUTHORED_WORLDS * economy.LEVELS_PER_WORLD // 10
BEST_DROP_TIER = 20

# (item, amount, weight, value); value = stone level for STONE, rarity for EQUIP_ITEM
BOXES = {
    "NormalBox": [(GEM, 10, 30, 0), (SPIN_TICKET, 1, 20, 0), (STONE, 1, 25, 1), (EQUIP_ITEM, 1, 15, 1),
                  (EQUIP_ITEM, 1, 5, 2), (ESSENCE, 100, 15, 0), (LUCKY_STONE, 1, 5, 0), (GOLD, 1, 10, 0)],
    "RareBox": [(RANDOM_HERO_PIECE, 2, 15, 0), (GEM, 20, 20, 0), (STONE, 2, 20, 2), (EQUIP_ITEM, 1, 15, 2),
                (EQUIP_ITEM, 1, 8, 3), (SPIN_TICKET, 2, 10, 0), (LUCKY_STONE, 1, 8, 0), (ESSENCE, 300, 12, 0),
                (GOLD, 2, 10, 0)],
    "EpicBox": [(RANDOM_HERO_PIECE, 5, 20, 0), (GEM, 50, 15, 0), (STONE, 2, 15, 3), (EQUIP_ITEM, 1, 15, 3),
                (EQUIP_ITEM, 1, 6, 4), (EQUIP_ITEM, 1, 1, 5), (LUCKY_STONE, 2, 10, 0), (ESSENCE, 800, 12, 0),
                (SKILL_POINT, 5, 6, 0), (GOLD, 3, 10, 0)],
    # Gold rows: the amount is a factor of the gold of the player's best level.
    "GoldNormalBox": [(GOLD, 1, 60, 0), (GOLD, 2, 30, 0), (GOLD, 3, 10, 0)],
    "GoldRareBox": [(GOLD, 1, 50, 0), (GOLD, 2, 35, 0), (GOLD, 4, 15, 0)],
    "GoldEpicBox": [(GOLD, 2, 50, 0), (GOLD, 3, 35, 0), (GOLD, 5, 15, 0)],
}

# (item, amount, weight, icon)
WHEEL = [
    (GOLD, 1, 25, "spin-gold"), (GEM, 10, 15, "spin-gem"), (SPIN_TICKET, 1, 12, "spin-ticket"),
    (NORMAL_BOX, 1, 12, "spin-normal-box"), (RANDOM_HERO_PIECE, 1, 12, "spin-hero-piece"),
    (ESSENCE, 200, 12, "spin-essence"), (LUCKY_STONE, 1, 8, "spin-lucky-stone"), (EPIC_BOX, 1, 4, "spin-epic-box"),
]

# (item, amount, i2, i3): day 4 gives pieces of the elf warrior
DAILY_GIFT = [
    (GOLD, 10000, 0, 0), (GEM, 50, 0, 0), (NORMAL_BOX, 2, 0, 0), (HERO_PIECE, 10, 3, 1),
    (SPIN_TICKET, 3, 0, 0), (EPIC_BOX, 1, 0, 0), (GEM, 200, 0, 0),
]


def _drop_row(tier, boss):
    label, tier = tier, min(tier, BEST_DROP_TIER)
    if boss:
        weights = (max(10, 40 - tier), 35, 15 + tier, 5 + tier, 1 + tier // 3)
    else:
        weights = (max(20, 60 - 2 * tier), 30, 8 + tier, 2 + tier // 2, tier // 5)
    names = ("Common", "Uncommon", "Rare", "Epic", "Legendary")
    row = {"Level": str(label)}
    row.update({name: str(weight) for name, weight in zip(names, weights)})
    return row


def build():
    tables = {
        "CampaignDropRate": [_drop_row(tier, False) for tier in range(1, DROP_TIERS + 1)],
        "BossDropRate": [_drop_row(tier, True) for tier in range(1, DROP_TIERS + 1)],
    }
    for name, rows in BOXES.items():
        tables[name] = [{"ID": str(i), "Item_ID": str(item), "Amount": str(count), "Chance": str(weight),
                         "Value": str(value)} for i, (item, count, weight, value) in enumerate(rows, 1)]
    tables["SpinChance"] = [{"ID": str(i), "Item_ID": str(item), "Amount": str(count), "Chance": str(weight),
                             "SpriteName": icon} for i, (item, count, weight, icon) in enumerate(WHEEL, 1)]
    tables["DailyGift"] = [{"Day": str(day), "Item": str(item), "Amount": str(count), "ID2": str(i2), "ID3": str(i3)}
                           for day, (item, count, i2, i3) in enumerate(DAILY_GIFT, 1)]
    return tables


def wheel_sprites():
    return [icon for *_, icon in WHEEL]
