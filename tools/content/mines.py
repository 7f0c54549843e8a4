"""Mine floors: ten to a mine world; floor f guards itself with enemies of its world.

A floor's challenge sits a little above the campaign world that opens its
mine world, and its yield is about what a third of the campaign pays in the
same time.
"""

from . import economy
from .enemies import by_world

MINE_WORLDS = 10
FLOORS_PER_WORLD = 10
DIG_TIME = {1: 3600, 2: 5400, 3: 7200, 4: 9000, 5: 10800}
LONGEST_DIG = 14400


def mine_world(floor):
    return (floor - 1) // FLOORS_PER_WORLD + 1


def effective_level(floor):
    return 5 * (mine_world(floor) - 1) + 2 + ((floor - 1) % FLOORS_PER_WORLD) * 5 // 9


def dig_time(floor):
    return DIG_TIME.get(mine_world(floor), LONGEST_DIG)


def gold_per_second(floor):
    return 2 * (effective_level(floor) + economy.GOLD_OFFSET) + floor // 2


def essence_per_second(floor):
    return round(0.2 + 0.02 * floor, 2)


def _boss_row(floor):
    world = mine_world(floor)
    enemies = by_world(world)
    authored = enemies[1].world
    level = max(1, effective_level(floor) - economy.world_offset(authored))
    place = (floor - 1) % FLOORS_PER_WORLD + 1
    group = [enemies[1], enemies[2], enemies[3]]
    if place >= 5:
        group.append(enemies[4])
    if place == FLOORS_PER_WORLD:
        group.append(enemies[5])
    row = {"ID": str(floor), "Level": str(level)}
    row.update({f"E{i}": str(enemy.id) for i, enemy in enumerate(group, 1)})
    return row


def build():
    floors = range(1, MINE_WORLDS * FLOORS_PER_WORLD + 1)
    essence = [{"ID": str(f), "Gold": str(gold_per_second(f)), "Time": str(dig_time(f)),
                "Essence": essence_per_second(f)} for f in floors]
    return {"MineEssenceConfig": essence, "MineBoss": [_boss_row(f) for f in floors]}
