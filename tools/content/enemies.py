"""The enemy roster: the "Enemy" and "EnemyAttack" tables and the enemy templates.

Each authored world has six enemies: three creeps (one of them flying), a
medium brute, a boss (type 4) and a big boss (type 5). A boss named
"<X>_Boss" shares the icon of its creep X.
"""

from . import economy
from .common import amount

CREEP, MEDIUM, BOSS, BIG_BOSS = 0, 1, 4, 5
GROUND, FLY = 0, 1
WALK, HOVER = 0, 1

# world -> [(slot, name, shown name, type, platform, hp factor, damage factor, gold factor, speed, ranged, model)]
ROSTER = {
    1: [
        (1, "Slime", "Slime", CREEP, GROUND, 1.0, 1.0, 1.0, 1.4, False, "slime_green"),
        (2, "Goblin", "Goblin", CREEP, GROUND, 0.8, 1.1, 1.0, 2.0, False, "goblin"),
        (3, "Bat", "Cave Bat", CREEP, FLY, 0.7, 0.9, 1.0, 2.2, True, "bat"),
        (4, "Boar", "Wild Boar", MEDIUM, GROUND, 2.5, 1.6, 2.0, 1.6, False, "boar"),
        (5, "Goblin_Boss", "Goblin Chief", BOSS, GROUND, 10.0, 2.5, 6.0, 1.2, False, "goblin_chief"),
        (6, "Treant", "Elder Treant", BIG_BOSS, GROUND, 8.0, 2.0, 12.0, 0.9, False, "treant"),
    ],
    2: [
        (1, "Scorpion", "Sand Scorpion", CREEP, GROUND, 1.0, 1.0, 1.0, 1.6, False, "scorpion"),
        (2, "Mummy", "Mummy", CREEP, GROUND, 1.2, 0.9, 1.0, 1.1, False, "mummy"),
        (3, "Vulture", "Vulture", CREEP, FLY, 0.7, 1.0, 1.0, 2.3, True, "vulture"),
        (4, "SandGolem", "Sand Golem", MEDIUM, GROUND, 2.8, 1.5, 2.0, 1.0, False, "sand_golem"),
        (5, "Mummy_Boss", "Mummy Pharaoh", BOSS, GROUND, 10.0, 2.5, 6.0, 1.0, True, "pharaoh"),
        (6, "Sphinx", "Great Sphinx", BIG_BOSS, GROUND, 8.0, 2.0, 12.0, 0.9, True, "sphinx"),
    ],
    3: [
        (1, "IceImp", "Ice Imp", CREEP, GROUND, 0.9, 1.0, 1.0, 1.9, False, "ice_imp"),
        (2, "Yeti", "Yeti", CREEP, GROUND, 1.3, 1.1, 1.0, 1.3, False, "yeti"),
        (3, "FrostWisp", "Frost Wisp", CREEP, FLY, 0.7, 1.0, 1.0, 2.0, True, "frost_wisp"),
        (4, "IceGolem", "Ice Golem", MEDIUM, GROUND, 2.8, 1.6, 2.0, 1.0, False, "ice_golem"),
        (5, "Yeti_Boss", "Yeti King", BOSS, GROUND, 10.0, 2.6, 6.0, 1.1, False, "yeti_king"),
        (6, "FrostDragon", "Frost Dragon", BIG_BOSS, FLY, 8.0, 2.0, 12.0, 1.0, True, "frost_dragon"),
    ],
    4: [
        (1, "Skeleton", "Skeleton", CREEP, GROUND, 1.0, 1.0, 1.0, 1.5, False, "skeleton"),
        (2, "Imp", "Fire Imp", CREEP, GROUND, 0.8, 1.2, 1.0, 2.1, True, "fire_imp"),
        (3, "Wraith", "Wraith", CREEP, FLY, 0.8, 1.1, 1.0, 2.0, True, "wraith"),
        (4, "DarkKnight", "Dark Knight", MEDIUM, GROUND, 3.0, 1.7, 2.0, 1.2, False, "dark_knight"),
        (5, "DarkKnight_Boss", "Dark Knight Captain", BOSS, GROUND, 10.0, 2.7, 6.0, 1.1, False, "dark_captain"),
        (6, "Lich", "Lich Lord", BIG_BOSS, GROUND, 8.0, 2.0, 12.0, 0.8, True, "lich"),
    ],
}

# Worlds 5 to 8 bring back the creatures of worlds 1 to 4 as elites: new rows, stronger by their world.
for _world in range(5, 9):
    ROSTER[_world] = [
        (slot, "Elite" + name, "Elite " + shown, kind, platform, hp, damage, gold, round(speed * 1.1, 2), ranged,
         model + "_elite")
        for slot, name, shown, kind, platform, hp, damage, gold, speed, ranged, model in ROSTER[_world - 4]
    ]

SKILL_ATTACK_OFFSET = 50  # a boss's second attack: its id + 50

# Incoming bonus damage (percent, 5 s) of a boss's slam and of an elite brute's or boss's plain hit: the only
# bonus the heroes' damage reductions and armour buffs cancel, so it must reach past the largest of them.
SLAM_LIGHTING = 40
ELITE_LIGHTING = 25
ELITE_FIRST_WORLD = 5


def enemy_id(world, slot):
    return world * 100 + slot


class Enemy:
    def __init__(self, world, entry):
        (self.slot, self.name, self.shown, self.type, self.platform, self.hp_factor,
         self.damage_factor, self.gold_factor, self.speed, self.ranged, self.model) = entry
        self.world = world
        self.id = enemy_id(world, self.slot)
        self.gold_earn, self.inc_gold = economy.gold_row(world, self.gold_factor)

    @property
    def template(self):
        return "Enemy_" + self.name

    @property
    def icon(self):
        return ("Enemy_" + self.name).replace("_Boss", "")

    @property
    def is_boss(self):
        return self.type in (BOSS, BIG_BOSS)

    @property
    def attacks(self):
        if self.is_boss:
            return [self.id, self.id + SKILL_ATTACK_OFFSET]
        return [self.id]

    def gold(self, level):
        return economy.enemy_gold(self.gold_earn, self.inc_gold, level)


def all_enemies():
    return [Enemy(world, entry) for world in sorted(ROSTER) for entry in ROSTER[world]]


def roster_world(world):
    """The roster world whose enemies a world fields: worlds past the roster's reuse them in turn."""
    return (world - 1) % len(ROSTER) + 1


def by_world(world):
    """The enemies a world fields, keyed by slot."""
    own = roster_world(world)
    return {enemy.slot: enemy for enemy in all_enemies() if enemy.world == own}


def _enemy_row(enemy):
    hp, inc_hp = economy.hp_row(enemy.world, enemy.hp_factor)
    return {
        "ID": str(enemy.id), "Name": enemy.name, "IGN": enemy.shown, "Class": "1",
        "AssetName": enemy.model, "HP": amount(round(hp)), "IncreaseHP": amount(round(inc_hp, 1)),
        "Speed": enemy.speed, "GoldEarn": str(enemy.gold_earn),
        "IncGold": str(enemy.inc_gold), "EXP": str(2 * enemy.world), "IncEXP": "1",
        "EnemyType": str(enemy.type), "World": str(enemy.world),
        "Weapons": ",".join(str(attack) for attack in enemy.attacks),
    }


def _elite_hits_hard(enemy):
    return enemy.world >= ELITE_FIRST_WORLD and enemy.type != CREEP


def _attack_rows(enemy):
    damage, inc = economy.damage_row(enemy.world, enemy.damage_factor)
    ranged = enemy.ranged
    normal = {
        "ID": str(enemy.id), "Name": enemy.shown + " attack", "Character": str(enemy.id),
        "Damage": round(damage, 2), "IncreaseDamage": round(inc, 3),
        "AttackSpeed": 0.7 if enemy.is_boss else 0.8, "IncreaseAS": "0",
        "AttackRange": 5.0 if ranged else 1.2, "BulletAmount": "1",
        "BulletSpeed": 9 if ranged else 20, "BulletMaxSpeed": 12 if ranged else 25, "BulletMinSpeed": 6 if ranged else 15,
        "BulletAccelSpeed": "0",
        "BulletPrefabName": "Bullet_Spit" if ranged else "Bullet_Invi",
        "BulletAssetName": "bullet_spit" if ranged else "bullet_001",
        "EndEffectName": "Effect_Impact",
        "Rank_1": f"LIGHTING:{ELITE_LIGHTING}" if _elite_hits_hard(enemy) else "NONE:0",
    }
    rows = [normal]
    if enemy.is_boss:
        rows.append({
            "ID": str(enemy.id + SKILL_ATTACK_OFFSET), "Name": enemy.shown + " slam", "Character": str(enemy.id),
            "Damage": round(damage * 2.5, 2), "IncreaseDamage": round(inc * 2.5, 3),
            "AttackSpeed": 0.15, "IncreaseAS": "0", "AttackRange": 6.0, "BulletAmount": "1",
            "BulletSpeed": 8, "BulletMaxSpeed": 10, "BulletMinSpeed": 6, "BulletAccelSpeed": "0",
            "BulletPrefabName": "Bullet_Rock", "BulletAssetName": "bullet_rock", "EndEffectName": "Effect_Impact",
            "Rank_1": ("STUN:1" if enemy.type == BOSS else "STUN:1.5") + f"|LIGHTING:{SLAM_LIGHTING}",
        })
    return rows


def build():
    enemies = all_enemies()
    templates = [
        {"name": enemy.template, "m_EnemyID": enemy.id, "type": enemy.type, "platform": enemy.platform,
         "movement": HOVER if enemy.platform == FLY else WALK, "model": enemy.model}
        for enemy in enemies
    ]
    attacks = [row for enemy in enemies for row in _attack_rows(enemy)]
    return {"Enemy": [_enemy_row(enemy) for enemy in enemies], "EnemyAttack": attacks}, templates
