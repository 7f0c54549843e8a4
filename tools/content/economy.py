"""The curves every table is cut from.

One number drives difficulty and income: the effective enemy level
E = 5 * (world - 1) + tier, tier 1..7 inside a world (4 levels a tier).
That is exactly the level the campaign gives an enemy of world W in world w:
(w - W) * 5 + tier, when each enemy row's base is its world's offset. So an
enemy's hit points, damage and gold depend on E alone, whichever world its
row belongs to, and a world past the authored ones (which reuses their
layouts) keeps climbing at the same pace.
"""

# World layouts authored: 2,500 levels. At the pace the balance aims for (level 25 in an hour,
# 50 in four, time growing with the square of the level) a year of play reaches about level
# 2,300, so a player of a year stays inside them. Past them the layouts replay in turn.
AUTHORED_WORLDS = 100
LEVELS_PER_WORLD = 25

HP_BASE = 40.0       # hit points of a plain creep at E = 1
HP_GROWTH = 1.0      # share of the base added per effective level
DAMAGE_GROWTH = 0.7  # the same for a hit: enemies toughen faster than they hit, so levels bought keep a line-up alive
DAMAGE_BASE = 3.0    # damage of a plain creep's hit at E = 1
GOLD_BASE = 30       # gold unit of a plain creep
GOLD_OFFSET = 2      # keeps a world-1 creep's gold above 0 in the level gold estimate


def world_of(level):
    return (max(level, 1) - 1) // LEVELS_PER_WORLD + 1


def level_in_world(level):
    return (max(level, 1) - 1) % LEVELS_PER_WORLD + 1


def tier(level_in_world_):
    return (level_in_world_ - 1) // 4 + 1


def effective_level(level):
    return 5 * (world_of(level) - 1) + tier(level_in_world(level))


def world_offset(world):
    """Levels an enemy row of this world starts above world 1."""
    return 5 * (world - 1)


def hp_row(world, factor):
    """("HP", "IncreaseHP") of an enemy row: HP at its level 1 and growth per level."""
    inc = HP_BASE * factor * HP_GROWTH
    return HP_BASE * factor + inc * world_offset(world), inc


def damage_row(world, factor):
    """("Damage", "IncreaseDamage") of an enemy attack; the rank-1 growth is 1.2 x the increase."""
    inc = DAMAGE_BASE * factor * DAMAGE_GROWTH / 1.2
    return DAMAGE_BASE * factor + inc * 1.2 * world_offset(world), inc


def gold_row(world, factor):
    """("GoldEarn", "IncGold") of an enemy row."""
    inc = max(1, round(GOLD_BASE * factor))
    return inc * (world_offset(world) + GOLD_OFFSET), inc


def enemy_gold(gold_earn, inc_gold, level):
    """What an enemy row is worth at a level, as the game reckons it (15 % cut)."""
    return (gold_earn + level * inc_gold) * 0.85
