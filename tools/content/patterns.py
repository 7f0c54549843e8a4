"""Which shoot pattern each weapon fires through, and the pool each pattern spawns its bullets from.

Hero weapon h of a class is its attack, 10 + h its active skill; an enemy's first attack is a melee
hit (always a slash) or a ranged shot, a boss's second attack a ranged slam. The general-pool
patterns spawn from the in-game object list, the others from the bullet list, so every bullet a
general-pool pattern fires is listed there too (one template serves both lists).
"""

from . import enemies, heroes

NORMAL = {1: "SPWeaponWarrior", 2: "SPWeaponRanger", 3: "SPWeaponMage", 4: "SPWeaponPriest"}
SKILL = {
    1: {1: "SPWeaponWarrior", 2: "ShootPattern_SmallMelee", 3: "SPWeaponWarrior3Skill", 4: "SPWeaponWarrior4Skill"},
    2: {1: "SPWeaponTripleShoot", 2: "SPWeaponRanger", 3: "SPWeaponRangerBoomerang", 4: "SPWeaponPierceShoot"},
    3: {1: "SPWeaponMageStarFall", 2: "SPWeaponMageDeadlyPoison2", 3: "SPWeaponMageIceSpike",
        4: "SPWeaponMageThunderStrike2"},
    4: {1: "SPWeaponPriest", 2: "SPWeaponPriest", 3: "SPWeaponPriest", 4: "SPWeaponPriest"},
}
GENERAL_POOL = {"ShootPattern_SmallMelee", "SPWeaponPierceShoot", "SPWeaponMageMeteor2", "SPWeaponMageStarFall",
                "SPEnemyShoot", "SPEnemyHit"}
# Bullets these kinds spawn whatever the row names.
FIXED_BULLET = {"SPEnemyHit": "Bullet_Slash", "SPWeaponMageMeteor2": "Bullet_Invi",
                "SPWeaponMageDeadlyPoison": "Bullet_Invi", "SPWeaponMageThunderStrike": "Bullet_Slash"}
# The warrior's area skills reach this far to the right of the unit.
AREA_RANGE = 3.0


def enemy_patterns(enemy):
    """One pattern per attack of the enemy, in row order."""
    first = "SPEnemyShoot" if enemy.ranged else "SPEnemyHit"
    return [first] + ["SPEnemyShoot"] * (len(enemy.attacks) - 1)


def bullet_of(pattern, row):
    return FIXED_BULLET.get(pattern, row["BulletPrefabName"])


def fired(tables):
    """(pattern, weapon row) for every weapon of every unit."""
    pairs = []
    for class_type, table in (("1", "WarriorWP"), ("2", "RangerWP"), ("3", "MageWP"), ("4", "PriestWP")):
        for row in tables[table]:
            race = int(row["ID"])
            if race > 10:
                pairs.append((SKILL[int(class_type)][race - 10], row))
            else:
                pairs.append((NORMAL[int(class_type)], row))
    attack_rows = {int(row["ID"]): row for row in tables["EnemyAttack"]}
    for enemy in enemies.all_enemies():
        for pattern, attack in zip(enemy_patterns(enemy), enemy.attacks):
            pairs.append((pattern, attack_rows[attack]))
    return pairs


def general_pool_bullets(tables):
    names = []
    for pattern, row in fired(tables):
        name = bullet_of(pattern, row)
        if pattern in GENERAL_POOL and name not in names:
            names.append(name)
    return names


def hero_patterns(class_type, race):
    return NORMAL[class_type], SKILL[class_type][race]


assert set(heroes.CLASS_NAMES) >= set(NORMAL)
