"""World layouts ("Levels/World_<n>"): 25 levels a world, up to four waves a level.

Waves grow from one wave of three creeps (world 1, level 1) to four waves of
six or seven with a brute; every fifth level ends on a boss, the 25th on the
world's big boss.
"""

from . import economy
from .enemies import by_world


def _wave_count(level):
    if level <= 2:
        return 1
    if level <= 6:
        return 2
    if level <= 14:
        return 3
    return 4


def _wave(world, level, wave, last):
    enemies = by_world(world)
    size = 3 + (level - 1) // 8
    primary = enemies[(level + wave) % 3 + 1]
    entries = []
    if level >= 3:
        secondary = enemies[(level + wave + 1) % 3 + 1]
        entries.append((primary, size - size // 2))
        entries.append((secondary, size // 2))
    else:
        entries.append((enemies[1], size))
        if level == 2:
            entries.append((enemies[2], 1))
    if last and level >= 6:
        entries.append((enemies[4], 1 + level // 13))
    if last and level == 25:
        entries.append((enemies[6], 1))
    elif last and level % 5 == 0:
        entries.append((enemies[5], 1))
    return [{"enemy": enemy.template, "amount": count} for enemy, count in entries]


def level_config(world, level):
    count = _wave_count(level)
    waves = [_wave(world, level, wave, wave == count) for wave in range(1, count + 1)]
    waves += [[] for _ in range(4 - count)]
    return {"waves": waves[0], "waves_2": waves[1], "waves_3": waves[2], "waves_4": waves[3]}


def layout(world):
    return {"world": world,
            "waveConfigs": [level_config(world, level) for level in range(1, economy.LEVELS_PER_WORLD + 1)]}


def boss_creeps():
    """The boss fight's creeps per world: entry 0 comes in threes, the others in random pairs.

    The world's boss is one of the pairs, so a boss fight can drop equipment (only a boss
    kind drops it)."""
    configs = []
    for world in range(1, economy.AUTHORED_WORLDS + 1):
        enemies = by_world(world)
        waves = [{"enemy": enemies[slot].template, "amount": 3 if slot == 1 else 2} for slot in (1, 2, 3, 4, 5)]
        configs.append({"waves": waves, "waves_2": [], "waves_3": [], "waves_4": []})
    return {"creepWaveConfigs": configs}


def level_gold(level):
    """The game's gold value of a campaign level: its first wave at the world's tier 0..4."""
    level = max(level, 1)
    world = economy.world_of(level)
    in_world = economy.level_in_world(level)
    gold_tier = (in_world - 1) // 5
    layout_world = (world - 1) % economy.AUTHORED_WORLDS + 1
    enemies = {enemy.template: enemy for enemy in by_world(layout_world).values()}
    config = level_config(layout_world, in_world)
    total = 0.0
    for entry in config["waves"]:
        enemy = enemies[entry["enemy"]]
        # An enemy fielded past its own world is levelled by the worlds between, as the campaign does.
        level = gold_tier + economy.world_offset(world) - economy.world_offset(enemy.world)
        total += entry["amount"] * enemy.gold(level)
    return total


def build():
    outputs = {f"World_{world}": layout(world) for world in range(1, economy.AUTHORED_WORLDS + 1)}
    return outputs, boss_creeps()
