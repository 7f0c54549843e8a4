"""The sixteen heroes: four classes, hero k of every class of race k (1 human, 2 demon, 3 elf, 4 orc).

Each hero has its own attack (weapon k), one active skill in slot 1 (weapon
10 + k of its class) and four passive skills from its class's pool of six.
"""

from . import weapons

CLASS_NAMES = {1: "Warrior", 2: "Ranger", 3: "Mage", 4: "Priest"}
CLASS_KEYS = {1: "warrior", 2: "ranger", 3: "mage", 4: "priest"}
RACE_NAMES = {1: "human", 2: "demon", 3: "elf", 4: "orc"}

NAMES = {
    1: {1: "Roland", 2: "Vharok", 3: "Elandor", 4: "Grumsh"},
    2: {1: "Mira", 2: "Skarra", 3: "Sylwen", 4: "Tokka"},
    3: {1: "Edda", 2: "Zarkul", 3: "Ilyra", 4: "Ogrim"},
    4: {1: "Anselm", 2: "Nyxa", 3: "Lune", 4: "Hroga"},
}

BASE_HP = {1: 120, 2: 80, 3: 70, 4: 90}
RACE_HP = {1: 1.0, 2: 0.9, 3: 0.95, 4: 1.15}

# class -> race -> active skill: its name, description and the weapon it fires
ACTIVE = {
    1: {
        1: dict(name="Shield Bash", stat="STUN", bullet="Bullet_Slash", sprite="bullet_slash", effect="Effect_Stun",
                text="Bashes the enemy for {0}% of attack and stuns it for {1} s."),
        2: dict(name="Hell Cleave", stat="SILENCE", bullet="Bullet_Slash", sprite="bullet_slash",
                effect="Effect_Silent", text="Cleaves for {0}% of attack and silences the enemy for {1} s."),
        3: dict(name="Blade Gust", stat="ICE", bullet="Bullet_Slash", sprite="bullet_slash",
                effect="Effect_Ice", text="A gust of icy blades deals {0}% of attack and slows enemies by {1}%."),
        4: dict(name="Skull Splitter", stat="DISARM", bullet="Bullet_Slash", sprite="bullet_slash",
                effect="Effect_Disarm", text="Smashes for {0}% of attack and disarms the enemy for {1} s."),
    },
    2: {
        1: dict(name="Triple Shot", stat="POISON", bullet="Bullet_Arrow", sprite="bullet_arrow", effect="Effect_Impact",
                bullets=3, text="Fires three arrows for {0}% of attack each, poisoning for {1}% per tick."),
        2: dict(name="Chaos Arrow", stat="CHAOS", bullet="Bullet_ChaosArrow", sprite="bullet_chaos",
                effect="Effect_Impact", text="A chaos arrow deals {0}% of attack and bounces with {1}% chaos."),
        3: dict(name="Moon Boomerang", stat="PIERCE", bullet="Bullet_Boomerang", sprite="bullet_boomerang",
                effect="Effect_Impact", rotate=True, comeback=True, piercing=3,
                text="A returning blade deals {0}% of attack and pierces {1} enemies."),
        4: dict(name="Growing Spear", stat="GROW_UP", bullet="Bullet_Spear", sprite="bullet_spear",
                effect="Effect_Impact", text="A spear that grows as it flies deals {0}% of attack, growing {1}%."),
    },
    3: {
        1: dict(name="Star Fall", stat="FIRE", bullet="Bullet_StarFall", sprite="bullet_starfall",
                effect="Effect_Fire", damage=180, text="Calls a falling star for {0}% of attack that burns for {1}%."),
        2: dict(name="Poison Vines", stat="POISON", bullet="Bullet_Invi", sprite="bullet_001", effect="Effect_Vines",
                text="Vines burst up for {0}% of attack and poison for {1}% per tick."),
        3: dict(name="Ice Spike", stat="ICE", bullet="Bullet_IceSpike", sprite="bullet_ice", effect="Effect_Ice",
                text="An ice spike deals {0}% of attack and slows by {1}%."),
        4: dict(name="Thunder Strike", stat="LIGHTING", bullet="Bullet_Invi", sprite="bullet_001",
                effect="Effect_ThunderStrike", damage=170,
                text="Thunder strikes for {0}% of attack and shocks for {1}%."),
    },
    4: {
        1: dict(name="Holy Light", stat="ATK", bullet="Effect_Heal", sprite="bullet_holy", effect="Effect_AttackUp",
                damage=60, increase=6, rate=0.1,
                text="Heals allies for {0}% of attack and raises their attack by {1}%."),
        2: dict(name="Dark Pact", stat="ATK_SPEED", bullet="Effect_Heal", sprite="bullet_holy",
                effect="Effect_AttackSpeedUp", damage=55, increase=6, rate=0.1,
                text="Heals allies for {0}% of attack and raises their attack speed by {1}%."),
        3: dict(name="Moon Blessing", stat="SHIELD", bullet="Effect_HB01_Shield", sprite="bullet_holy",
                effect="Effect_HB01_Shield", damage=50, increase=5, rate=0.1,
                text="Heals allies for {0}% of attack and shields them for {1}% of it."),
        4: dict(name="Earth Ward", stat="ARMOR_UP", bullet="Effect_Heal", sprite="bullet_holy",
                effect="Effect_ArmorUp", damage=60, increase=6, rate=0.1,
                text="Heals allies for {0}% of attack and raises their armor by {1}%."),
    },
}

# class -> pool of six passives: (name, stat, value, increase per level, description)
PASSIVES = {
    1: [("Iron Skin", "HP", 5, 3, "Raises HP by {0}%."), ("Brute Force", "ATK", 4, 2, "Raises attack by {0}%."),
        ("Steady Guard", "BLOCK", 2, 0.5, "Blocks {0}% of hits."),
        ("Battle Fury", "CRIT", 2, 0.5, "Raises critical chance by {0}%."),
        ("Thick Hide", "REDUCE_DAMAGE", 2, 0.5, "Reduces damage taken by {0}%."),
        ("War Cry", "ATK_SPEED", 2, 0.5, "Raises attack speed by {0}%.")],
    2: [("Keen Eye", "CRIT", 3, 0.6, "Raises critical chance by {0}%."),
        ("Quick Draw", "ATK_SPEED", 3, 0.8, "Raises attack speed by {0}%."),
        ("Hunter's Might", "ATK", 4, 2, "Raises attack by {0}%."), ("Light Step", "MISS", 2, 0.5, "Dodges {0}% of hits."),
        ("Deadly Aim", "CRIT_DAMAGE", 10, 3, "Raises critical damage by {0}%."),
        ("Survival", "HP", 4, 2, "Raises HP by {0}%.")],
    3: [("Arcane Power", "ATK", 5, 2.5, "Raises attack by {0}%."),
        ("Spell Mastery", "SKILL_DAMAGE", 5, 3, "Raises skill damage by {0}%."),
        ("Mana Shield", "HP", 4, 2, "Raises HP by {0}%."), ("Focus", "CRIT", 2, 0.5, "Raises critical chance by {0}%."),
        ("Quick Cast", "ATK_SPEED", 2, 0.6, "Raises attack speed by {0}%."),
        ("Overload", "CRIT_DAMAGE", 10, 3, "Raises critical damage by {0}%.")],
    4: [("Blessed Body", "HP", 5, 3, "Raises HP by {0}%."), ("Holy Might", "ATK", 3, 1.5, "Raises attack by {0}%."),
        ("Devotion", "HEALTH", 5, 2, "Raises healing by {0}%."),
        ("Sanctuary", "REDUCE_DAMAGE", 2, 0.5, "Reduces damage taken by {0}%."),
        ("Grace", "ATK_SPEED", 2, 0.5, "Raises attack speed by {0}%."),
        ("Inner Light", "SKILL_DAMAGE", 5, 2, "Raises skill damage by {0}%.")],
}

SKILL_TEXT_FIRST = 3100


def active_skill_id(class_type, race):
    return class_type * 100 + race


def passive_skill_id(class_type, index):
    return class_type * 100 + 51 + index


def passive_picks(race):
    """Which four of the class's six passives hero `race` has, in slots 2 to 5."""
    return [(race - 1 + step) % 6 for step in range(4)]


def skill_sprite(skill_id):
    return f"skill-{skill_id}"


def _skill_text_ids(class_type, slot):
    """slot 0..3 = the actives of races 1..4, 4..9 = passives 0..5."""
    index = (class_type - 1) * 10 + slot
    return SKILL_TEXT_FIRST + 2 * index, SKILL_TEXT_FIRST + 2 * index + 1


def hero_skill_rows(book):
    rows = []
    for class_type in CLASS_NAMES:
        for race, skill in ACTIVE[class_type].items():
            name_id, des_id = _skill_text_ids(class_type, race - 1)
            rows.append({
                "ID": str(active_skill_id(class_type, race)), "SpriteName": skill_sprite(active_skill_id(class_type, race)),
                "Stat1": "NONE", "Value1": "0", "Inc1": "0", "Stat2": "NONE", "Value2": "0", "Inc2": "0",
                "NameID": str(book.add(name_id, skill["name"])), "DesID": str(book.add(des_id, skill["text"])),
                "Class": str(class_type), "Weapon": str(10 + race), "SkillType": "1",
            })
        for index, (name, stat, value, inc, text) in enumerate(PASSIVES[class_type]):
            name_id, des_id = _skill_text_ids(class_type, 4 + index)
            skill_id = passive_skill_id(class_type, index)
            rows.append({
                "ID": str(skill_id), "SpriteName": skill_sprite(skill_id),
                "Stat1": stat, "Value1": value, "Inc1": inc, "Stat2": "NONE", "Value2": "0", "Inc2": "0",
                "NameID": str(book.add(name_id, name)), "DesID": str(book.add(des_id, text)),
                "Class": str(class_type), "Weapon": "0", "SkillType": "0",
            })
    return rows


def hero_rows(class_type):
    rows = []
    for race in RACE_NAMES:
        skills = [active_skill_id(class_type, race)] + [passive_skill_id(class_type, i) for i in passive_picks(race)]
        rows.append({
            "ID": str(race), "Name": NAMES[class_type][race], "Race": RACE_NAMES[race],
            "HP": str(round(BASE_HP[class_type] * RACE_HP[race])), "IncHP": "0", "Class": str(class_type),
            "Platform": "0", "Weapons": f"{race},{10 + race}", "Skills": ",".join(str(s) for s in skills),
        })
    return rows


def weapon_rows(class_type):
    rows = [weapons.normal_row(class_type, race) for race in RACE_NAMES]
    rows += [weapons.skill_row(class_type, race, ACTIVE[class_type][race]) for race in RACE_NAMES]
    return rows


def build(book):
    tables = {"HeroSkill": hero_skill_rows(book)}
    for class_type, name in CLASS_NAMES.items():
        tables[name] = hero_rows(class_type)
        tables[weapons.CLASS_TABLES[class_type]] = weapon_rows(class_type)
    return tables


def prefab_names():
    return [f"{CLASS_NAMES[c]}_{race}" for c in CLASS_NAMES for race in RACE_NAMES]


def portrait(class_type, race):
    return f"hero-{CLASS_KEYS[class_type]}-{race}"

