"""The four hero weapon tables: weapon h is hero h's attack, weapon 10 + h its active skill.

A skill weapon's "Damage" is a percentage of the hero's normal attack; its
rank entry r is what skill level r adds (a stun time, a burn, a heal buff).
A normal weapon's rank entry r is what hero rank r adds to every hit.
"""

CLASS_TABLES = {1: "WarriorWP", 2: "RangerWP", 3: "MageWP", 4: "PriestWP"}

# class -> (damage, attack speed, range, bullet template, bullet sprite, end effect, speed)
NORMAL = {
    1: (12, 1.0, 1.3, "Bullet_Slash", "bullet_slash", "Effect_Impact", 20),
    2: (9, 1.3, 6.5, "Bullet_Arrow", "bullet_arrow", "Effect_Impact", 16),
    3: (16, 0.8, 6.0, "Bullet_1", "bullet_001", "Effect_Impact", 12),
    4: (8, 1.0, 5.5, "Bullet_HolyBolt", "bullet_holy", "Effect_Impact", 12),
}

# race -> damage factor, attack speed factor
RACE_WEAPON = {1: (1.0, 1.0), 2: (1.15, 0.95), 3: (0.95, 1.1), 4: (1.1, 0.9)}

# (class, race) -> stat each hit carries from hero rank 1 on, and its value at rank r
RANK_STAT = {
    1: {1: "LIGHTING", 2: "FIRE", 3: "ICE", 4: "STUN"},
    2: {1: "PIERCE", 2: "POISON", 3: "ICE", 4: "FIRE"},
    3: {1: "FIRE", 2: "POISON", 3: "ICE", 4: "LIGHTING"},
    4: {1: "LIGHTING", 2: "POISON", 3: "ICE", 4: "FIRE"},
}


PIERCE_TARGETS = 3


def rank_value(stat, rank):
    return {
        "KNOCK_BACK": 0.2 + 0.1 * rank, "FIRE": 3 + 1.5 * rank, "ICE": 5 + 2 * rank, "STUN": 0.1 + 0.05 * rank,
        "PIERCE": 1 + rank // 2, "POISON": 2 + rank, "LIGHTING": 4 + 2 * rank, "CHAOS": 10 + 2 * rank,
        "GROW_UP": 10 + 3 * rank, "SILENCE": 1.5 + 0.15 * (rank - 1), "DISARM": 1.5 + 0.15 * (rank - 1),
        "ATK": 5 + rank, "ATK_SPEED": 5 + rank, "SHIELD": 10 + 3 * rank, "ARMOR_UP": 5 + 2 * rank,
    }[stat]


def skill_rank_value(stat, level):
    """What skill level `level` adds; stuns and silences last longer, the rest hits harder."""
    if stat == "STUN":
        return round(1.0 + 0.1 * (level - 1), 2)
    if stat == "KNOCK_BACK":
        return round(1.0 + 0.2 * (level - 1), 2)
    if stat == "PIERCE":
        return 3 + level // 2
    if stat == "CHAOS":
        # the factor of a chaos hit is 1 + c .. 3 + c, against the 1 of any other skill's hit
        return round(1.5 + 0.05 * (level - 1), 2)
    return round(rank_value(stat, level), 2)


def _fmt(value):
    value = round(value, 2)
    return str(int(value)) if float(value).is_integer() else str(value)


def rank_columns(entries_by_rank):
    return {f"Rank_{rank}": "|".join(f"{stat}:{_fmt(value)}" for stat, value in entries_by_rank(rank))
            for rank in range(1, 11)}


def normal_row(class_type, race):
    damage, speed, reach, bullet, sprite, effect, bullet_speed = NORMAL[class_type]
    damage_factor, speed_factor = RACE_WEAPON[race]
    stat = RANK_STAT[class_type][race]
    row = {
        "ID": str(race), "Name": f"{class_type}-{race} attack", "Character": str(race),
        "Damage": str(round(damage * damage_factor)), "IncreaseDamage": round(damage * damage_factor * 0.1, 2),
        "AttackSpeed": round(speed * speed_factor, 2), "IncreaseAS": "0.002", "AttackRange": reach,
        "BulletAmount": "1", "BulletSpeed": bullet_speed, "BulletMaxSpeed": bullet_speed + 6,
        "BulletMinSpeed": max(4, bullet_speed - 6), "BulletAccelSpeed": "0",
        "BulletPrefabName": bullet, "BulletAssetName": sprite, "EndEffectName": effect,
        "IsRotateBullet": "false", "IsComeBack": "false",
        # a piercing bullet is spent at its first hit unless it may take more
        "MaxPiercing": str(PIERCE_TARGETS) if stat == "PIERCE" else "1",
    }
    row.update(rank_columns(lambda rank: [(stat, rank_value(stat, rank))]))
    return row


def skill_row(class_type, race, skill):
    """`skill` is the active skill record of heroes.py: its weapon's look and main stat."""
    row = {
        "ID": str(10 + race), "Name": skill["name"], "Character": str(race),
        "Damage": str(skill.get("damage", 150)), "IncreaseDamage": skill.get("increase", 15),
        "AttackSpeed": skill.get("rate", 0.12), "IncreaseAS": "0.004", "AttackRange": skill.get("range", 6.0),
        "BulletAmount": str(skill.get("bullets", 1)), "BulletSpeed": 14, "BulletMaxSpeed": 20, "BulletMinSpeed": 8,
        "BulletAccelSpeed": "0", "BulletPrefabName": skill["bullet"], "BulletAssetName": skill["sprite"],
        "EndEffectName": skill["effect"],
        "IsRotateBullet": "true" if skill.get("rotate") else "false",
        "IsComeBack": "true" if skill.get("comeback") else "false",
        "MaxPiercing": str(skill.get("piercing", 1)),
    }
    stat = skill["stat"]
    row.update(rank_columns(lambda level: [(stat, skill_rank_value(stat, level))]))
    return row
