"""The battle units' parts of the object templates: what makes a hero model or an enemy a fighting
unit (its class kind of weapons, head and body points, the animation-event relay), the health bar
and status bar, and the components that end effects.

Heroes carry their two weapons (the row's weapon ids: attack k, skill 10 + k) on children of
"Weapons"; an enemy carries one child of "AttackBehavior" per attack of its row, in row order. Buff
markers follow their unit (EffectBind); every other effect ends itself after its lifetime (Effect),
except the floating numbers, whose own animation ends them.
"""

from . import enemies, heroes, patterns

HEAD_Y = {"hero": 1.4, "enemy": 1.1}
BODY_Y = {"hero": 0.6, "enemy": 0.5}
BAR_OFFSET = 0.3
MAX_ENERGY = 100.0
ENERGY_REGEN = 10.0

# The markers the buffs put on their carriers.
BUFF_EFFECTS = ["Effect_Stun", "Effect_Silent", "Effect_Disarm", "Effect_Fire", "Effect_Ice", "Effect_Poison",
                "Effect_Lighting", "Effect_TimeUp", "Effect_TimeDown", "Effect_ArmorUp", "Effect_ArmorDown",
                "Effect_AttackUp", "Effect_AttackSpeedUp", "Effect_HB01_Shield"]
# Floating numbers, ended by their own animation.
NUMBER_EFFECTS = ["Effect_HealPoint", "Effect_Damaged", "Effect_LevelUp", "Effect_Gold"]
EFFECT_LIFETIME = 1.5  # an effect lives 1.5 s from its enabling unless told otherwise
STATUS_SLOTS = 4

CLASS_NAMES = {1: "WARRIOR", 2: "RANGER", 3: "MAGE", 4: "PRIEST"}
NORMAL_KIND = {1: "WeaponWarrior", 2: "WeaponRanger", 3: "WeaponMage", 4: "WeaponPriest"}
SKILL_KIND = {
    1: {1: "WeaponWarriorSkillStun", 2: "WeaponWarriorSkillSilence", 3: "WeaponWarriorSkill", 4: "WeaponWarriorSkillDisarm"},
    2: {1: "WeaponRangerSkillTripleShoot", 2: "WeaponRangerSkillChaosShoot", 3: "WeaponRangerSkillBomerangShoot",
        4: "WeaponRangerSkillGrowShoot"},
    3: {1: "WeaponMageSkillMeteor", 2: "WeaponMageSkillPoisonVines", 3: "WeaponMageIceSpike",
        4: "WeaponMageSkillThunderStrike"},
    4: {1: "WeaponPriestSkill", 2: "WeaponPriestSkill", 3: "WeaponPriestSkill_HB", 4: "WeaponPriestSkill"},
}
ENEMY_TRIGGERS = ["Attack", "Skill", "Attack2"]


def _point(name, y):
    return {"name": name, "position": [0, y, 0]}


def _weapon(kind, attack_type, trigger, extra=None):
    fields = {"attackType": attack_type, "m_AttackTriggerName": trigger, "m_FirePos": {"path": ""}}
    fields.update(extra or {})
    return {"type": kind, "fields": fields}


def _armed(weapon, pattern):
    """The weapon's components with its shoot pattern beside it on the same object."""
    weapon["fields"]["m_ShootPattern"] = {"path": ""}
    fields = {"m_Range": patterns.AREA_RANGE} if pattern in ("SPWeaponWarrior3Skill", "SPWeaponWarrior4Skill") else {}
    return [weapon, {"type": pattern, "fields": fields}]


def _unit_fields(class_name, ingame_type, target_type, animator_path, weapon_paths, head, body):
    return {
        "m_Class": class_name, "m_IngameType": ingame_type, "m_TargetType": target_type,
        "m_HeadPoint": {"path": head}, "m_BodyPoint": {"path": body}, "m_Animator": {"path": animator_path},
        "m_Rigidbody": {"path": ""}, "m_Collider": {"path": ""}, "m_OffSetYHealthBar": BAR_OFFSET,
        "m_Weapons": [{"path": path} for path in weapon_paths], "m_MaxEnergy": MAX_ENERGY,
        "m_EnergyRegenRate": ENERGY_REGEN,
    }


def _hero_class_and_race(name):
    class_name, race = name.split("_")
    class_type = {v: k for k, v in heroes.CLASS_NAMES.items()}[class_name]
    return class_type, int(race)


def complete_hero(template):
    class_type, race = _hero_class_and_race(template["name"])
    root = template["root"]
    normal_extra = {"m_AttackTriggerName2": "Attack2"} if (class_type, race) == (1, 1) else None
    normal_kind = "WeaponWarriorHuman01" if (class_type, race) == (1, 1) else NORMAL_KIND[class_type]
    skill_extra = {"m_FixedRate": 0, "IsUsingEffect": race == 3} if class_type == 4 else None
    normal_pattern, skill_pattern = patterns.hero_patterns(class_type, race)
    fields = _unit_fields(CLASS_NAMES[class_type], "PLAYER", "ENEMY", "Model", ["Weapons/Attack", "Weapons/Skill"],
                          "HeadPoint", "BodyPoint")
    fields["m_Race"] = heroes.RACE_NAMES[race].upper()
    # The hero's class kind is its template's unit type: it picks how the hero opens a fight.
    root["components"].append({"type": heroes.CLASS_NAMES[class_type], "fields": fields})
    root["children"][0]["components"].append({"type": "CharacterAnimator", "fields": {}})
    root["children"] += [
        _point("HeadPoint", HEAD_Y["hero"]), _point("BodyPoint", BODY_Y["hero"]),
        {"name": "Weapons", "children": [
            {"name": "Attack", "components": _armed(_weapon(normal_kind, "NORMAL_ATTACK", "Attack", normal_extra),
                                                    normal_pattern)},
            {"name": "Skill", "components": _armed(
                _weapon(SKILL_KIND[class_type][race], "SKILL_ATTACK", "Skill", skill_extra), skill_pattern)},
        ]},
    ]
    return template


def complete_enemy(template, enemy):
    root = template["root"]
    attacks = [f"AttackBehavior/Attack_{i + 1}" for i in range(len(enemy.attacks))]
    unit = next(c for c in root["components"] if c["type"] == "Enemy")
    unit["fields"].update(_unit_fields(CLASS_NAMES[1], "ENEMY", "PLAYER", "", attacks, "HeadPoint", "BodyPoint"))
    unit["fields"]["m_AttackBehavior"] = {"path": "AttackBehavior"}
    root["components"].append({"type": "CharacterAnimator", "fields": {}})
    root["children"] = root.get("children", []) + [
        _point("HeadPoint", HEAD_Y["enemy"]), _point("BodyPoint", BODY_Y["enemy"]),
        {"name": "AttackBehavior", "children": [
            {"name": f"Attack_{i + 1}", "components": _armed(
                _weapon("WeaponEnemy", "NORMAL_ATTACK" if i == 0 else "SKILL_ATTACK", ENEMY_TRIGGERS[i % 3]), pattern)}
            for i, pattern in enumerate(patterns.enemy_patterns(enemy))]},
    ]
    return template


def _image(name, sprite, fill=1.0):
    return {"name": name, "components": [{"type": "Image", "fields": {"sprite": sprite, "fillAmount": fill}}]}


def health_bar():
    return {"name": "PrefabHealthBar", "root": {
        "components": [{"type": "InGameHealthBar", "fields": {
            "m_UIHp": {"path": "Hp"}, "m_UIShield": {"path": "Shield"}, "m_HealthBar": {"path": "Hp"},
            "m_EnergyBar": {"path": "Energy"}, "m_Sprites": ["bar-hp-hero", "bar-hp-enemy"]}}],
        "children": [_image("Frame", "bar-frame"), _image("Hp", "bar-hp-hero"), _image("Shield", "bar-shield"),
                     _image("Energy", "bar-energy", 0.0)],
    }}


def status_bar():
    return {"name": "UIStatusBar", "root": {
        "components": [{"type": "UIStatusBar", "fields": {
            "m_ImageStatus": [{"path": f"Icon_{i + 1}"} for i in range(STATUS_SLOTS)]}}],
        "children": [dict(_image(f"Icon_{i + 1}", "buff-none"), active=False) for i in range(STATUS_SLOTS)],
    }}


def complete_object(template):
    name = template["name"]
    if name == "PrefabHealthBar":
        return health_bar()
    if name == "UIStatusBar":
        return status_bar()
    if name.startswith("Effect_") and name not in NUMBER_EFFECTS:
        root = template["root"]
        kind = "EffectBind" if name in BUFF_EFFECTS else "Effect"
        root.setdefault("components", []).append({"type": kind, "fields": {}})
    return template


def complete(documents):
    """Adds the units' parts to the template documents of templates.build, in place."""
    roster = {enemy.template: enemy for enemy in enemies.all_enemies()}
    for template in documents["templates/HeroModels"]["templates"]:
        complete_hero(template)
    for template in documents["templates/EnemyModels"]["templates"]:
        complete_enemy(template, roster[template["name"]])
    objects = documents["templates/IngameObjects"]["templates"]
    objects[:] = [complete_object(template) for template in objects]
    return documents
