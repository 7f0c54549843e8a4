"""Prices and progress tables cut from the campaign's level gold.

A hero level costs what about two and a half campaign levels of its level
pay (a little more as levels climb); skill levels, the skill-point quests and
class experience follow from there.
"""

import functools

from . import economy, worlds
from .common import amount, nice

MAX_HERO_LEVEL = 300
SKILL_POINT_QUEST_LAST = 10000


@functools.lru_cache(maxsize=None)
def expected_gold(level):
    """The level gold, made monotone; past the authored worlds it keeps climbing linearly."""
    authored = economy.AUTHORED_WORLDS * economy.LEVELS_PER_WORLD
    if level > authored:
        return expected_gold(authored) * (1 + (level - authored) / authored)
    if level <= 1:
        return worlds.level_gold(1)
    return max(expected_gold(level - 1), worlds.level_gold(level))


def hero_price(level):
    return nice(2.5 * expected_gold(level) * (1 + level / 150))


def required_hero_level(skill_level, slot):
    """Hero level that skill slot `slot` (opened at rank `slot`) needs for a skill level."""
    first, step = {1: (1, 10), 2: (10, 12), 3: (20, 15), 4: (30, 20), 5: (40, 25)}[slot]
    return first + step * (skill_level - 1)


def skill_price(slot, skill_level):
    return nice(3 * hero_price(max(2, required_hero_level(skill_level, slot))))


def build():
    hero_prices = [{"Level": str(level), "Price": amount(hero_price(level))}
                   for level in range(2, MAX_HERO_LEVEL + 1)]
    experience = [{"Level": str(level), "EXP": str(nice(100 * level ** 1.3))} for level in range(1, MAX_HERO_LEVEL + 1)]
    level_sp = [{"Level": str(level), "Sp": str(3 + (level - 30) // 10)}
                for level in range(30, SKILL_POINT_QUEST_LAST + 1, 5)]
    authored = economy.AUTHORED_WORLDS * economy.LEVELS_PER_WORLD
    gold_base = [{"L": str(level), "G": amount(round(worlds.level_gold(level)))} for level in range(1, authored + 1)]
    required = [{"Level": str(skill_level), **{f"R{slot}": str(required_hero_level(skill_level, slot))
                                                for slot in range(1, 6)}}
                for skill_level in range(1, 12)]
    prices = [{"Level": str(skill_level), **{f"Skill_{slot}": str(skill_price(slot, skill_level))
                                              for slot in range(1, 6)}}
              for skill_level in range(1, 11)]
    return {"HeroPrice": hero_prices, "Experience": experience, "LevelSP": level_sp, "GoldBase": gold_base,
            "HeroSkillRequiredLevel": required, "HeroSkillPrice": prices}
