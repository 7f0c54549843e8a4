"""Prices and progress tables cut from the campaign's level gold.

A hero level costs two and a half campaign levels of its level pay for the
first levels, climbing to nine by level 20 (a little more as levels climb on);
skill levels, the skill-point quests and class experience follow from there.
"""

import functools

from . import economy, worlds
from .common import amount, nice

MAX_HERO_LEVEL = 300
HERO_PRICE_FIRST = 2.5     # up to hero level HERO_PRICE_CLIMB_FROM
HERO_PRICE_LATER = 9.0     # from hero level HERO_PRICE_CLIMB_TO on
HERO_PRICE_CLIMB_FROM = 4
HERO_PRICE_CLIMB_TO = 20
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
    return nice(hero_price_factor(level) * expected_gold(level) * (1 + level / 150))


def hero_price_factor(level):
    """Campaign levels of pay a hero level costs: cheap while the first minutes teach the upgrade,
    then climbing evenly to what holds the first world's end and the next worlds to the pace."""
    share = min(1, max(0, (level - HERO_PRICE_CLIMB_FROM) / (HERO_PRICE_CLIMB_TO - HERO_PRICE_CLIMB_FROM)))
    return HERO_PRICE_FIRST + (HERO_PRICE_LATER - HERO_PRICE_FIRST) * share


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
