"""The name lists of the registries: sprites, audio clips and object templates.

They list every name the tables, layouts and code pick pictures, clips and
templates by; the validator checks the content against them.
"""

from . import heroes, items, rewards, stones, talents
from .stats import STATS

ITEM_NAMES = {
    0: "gold", 1: "gem", 2: "random-hero-piece", 3: "normal-box", 4: "rare-box", 5: "epic-box",
    6: "warrior-piece", 7: "ranger-piece", 8: "mage-piece", 9: "priest-piece", 10: "spin-ticket",
    12: "hero-piece", 13: "skill-point", 14: "stone", 15: "video-box", 16: "equip-item", 17: "weapon-item",
    18: "helmet-item", 19: "armor-item", 20: "boots-item", 21: "essence", 22: "lucky-stone", 23: "hero-box",
    24: "equipment-box",
}
BUFF_NAMES = {1: "ice", 2: "fire", 3: "poison", 4: "disarm", 5: "silence", 6: "stun", 7: "lighting", 8: "attack",
              9: "armor-up", 10: "armor-down", 11: "time-up", 12: "time-down", 13: "attack-speed",
              14: "knock-back", 15: "shield"}
CLASS_COLORS = {1: "#F3A62E", 2: "#B20015", 3: "#00A7F4", 4: "#2EF295"}
RACE_COLORS = {1: "#E8C07A", 2: "#C23B3B", 3: "#6CCB5F", 4: "#8A6F3E"}
RARITY_COLORS = {1: "#B8B8B8", 2: "#5FBF4A", 3: "#3A8FE0", 4: "#A44FE0", 5: "#F2A23A"}

# Templates the code itself asks for by name (pools, effects, pickups, bars).
CODE_INGAME_OBJECTS = [
    "Effect_Impact", "Effect_Summon", "Effect_Heal", "Effect_HealPoint", "Effect_Damaged", "Effect_LevelUp",
    "Effect_Gold", "Effect_Miss", "Effect_Reward", "Effect_Stun", "Effect_Silent", "Effect_Disarm",
    "Effect_Fire", "Effect_Ice", "Effect_Poison", "Effect_Lighting", "Effect_TimeUp", "Effect_TimeDown",
    "Effect_ArmorUp", "Effect_ArmorDown", "Effect_AttackUp", "Effect_AttackSpeedUp", "Effect_HB01_Shield",
    "Effect_EM01_Skill", "Effect_ThunderStrike", "Effect_Vines", "GoldDrop", "EquipItemDrop", "PrefabHealthBar", "UIStatusBar", "FlyingReward",
]
CODE_BULLETS = ["Bullet_1", "Bullet_StarFall", "Bullet_Slash", "Bullet_Invi"]
SHOP_SPRITES = [f"img-gem-pack-{i}" for i in range(1, 7)] + ["img-PackGems_01_Shop", "img-PackGold_01_Shop"]


def _unique(names):
    seen = []
    for name in names:
        if name and name not in seen:
            seen.append(name)
    return seen


def sprites(tables, enemy_templates):
    weapon_rows = [row for name in ("WarriorWP", "RangerWP", "MageWP", "PriestWP", "EnemyAttack")
                   for row in tables[name]]
    bullet_sprites = _unique(["bullet_001"] + [row["BulletAssetName"] for row in weapon_rows])
    enemy_icons = _unique([("Enemy_" + row["Name"]).replace("_Boss", "") for row in tables["Enemy"]])
    skill_sprites = [row["SpriteName"] for row in tables["HeroSkill"]]
    hero_icons = {}
    for class_type, key in heroes.CLASS_KEYS.items():
        list_name = f"m_{heroes.CLASS_NAMES[class_type]}HeroIconSprites"
        hero_icons[list_name] = [{"id": race, "classType": class_type, "sprite": heroes.portrait(class_type, race)}
                                 for race in heroes.RACE_NAMES]
    registry = {
        "m_Sprites": _unique(SHOP_SPRITES + rewards.wheel_sprites()),
        "m_BulletSprites": bullet_sprites,
        "m_EnemySprites": enemy_icons,
        "m_HeroSkillSprites": skill_sprites,
        "m_StoneSprites": stones.sprites(),
        "m_EquipmentItemSprites": items.sprites(),
        "m_SpriteSkills": talents.sprites(),
        "m_ItemSprites": [{"item": item, "sprite": f"icon-item-{name}"} for item, name in ITEM_NAMES.items()],
        "m_StatSprites": [{"stat": value, "sprite": f"icon-stat-{name.lower()}"} for name, value, _ in STATS],
        "m_BuffMiniSprites": [{"stat": buff, "sprite": f"icon-buff-{name}"} for buff, name in BUFF_NAMES.items()],
        "m_ClassSprites": [{"class": c, "sprite": f"icon-class-{key}", "color": CLASS_COLORS[c]}
                           for c, key in heroes.CLASS_KEYS.items()],
        "m_MiniClassSprites": [{"class": c, "sprite": f"icon-class-{key}-mini", "color": CLASS_COLORS[c]}
                               for c, key in heroes.CLASS_KEYS.items()],
        "m_RaceSprites": [{"race": r, "sprite": f"icon-race-{name}", "color": RACE_COLORS[r]}
                          for r, name in heroes.RACE_NAMES.items()],
    }
    registry.update(hero_icons)
    registry["m_RaritySprites"] = [
        {"rarity": r, "borderSprite": f"frame-rarity-{r}", "centerHeroSprite": f"card-hero-rarity-{r}",
         "centerItemSprite": f"card-item-rarity-{r}", "rarityColor": RARITY_COLORS[r]} for r in range(1, 6)]
    return registry


def templates(tables, enemy_templates):
    weapon_rows = [row for name in ("WarriorWP", "RangerWP", "MageWP", "PriestWP", "EnemyAttack")
                   for row in tables[name]]
    effects = [row["EndEffectName"] for row in weapon_rows]
    named = [row["BulletPrefabName"] for row in weapon_rows]
    bullets = _unique(CODE_BULLETS + [name for name in named if name.startswith("Bullet_")])
    ingame = _unique(CODE_INGAME_OBJECTS + effects + [name for name in named if not name.startswith("Bullet_")])
    return {
        "m_IngameObjectPrefabs": ingame,
        "m_SubCharacterPrefabs": heroes.prefab_names(),
        "m_EnemyPrefabs": [template["name"] for template in enemy_templates],
        "m_BulletPrefabs": bullets,
    }


def audio():
    return {
        "clips": ["bgm_campaign", "bgm_boss", "sfx_attack_01", "sfx_level_up", "sfx_enemy_die", "sfx_win",
                  "sfx_wave_start_01", "sfx_wave_start_02", "sfx_wave_start_03", "sfx_button_click"],
        "m_IngameBG": "bgm_campaign",
        "m_IngameBossBG": "bgm_boss",
        "m_AttackFxes": ["sfx_attack_01"],
        "m_LevelUpFx": "sfx_level_up",
        "m_EnemyDieFx": "sfx_enemy_die",
        "m_WinSoundFx": "sfx_win",
        "m_WaveStartFxes": ["sfx_wave_start_01", "sfx_wave_start_02", "sfx_wave_start_03"],
        "m_ButtonClick": "sfx_button_click",
    }
