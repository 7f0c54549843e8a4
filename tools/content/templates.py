"""The object templates in the one template form: in-game objects, hero models, enemies and bullets.

Every name of the template registry lists gets a template. What a template holds follows
the component types the code declares; parts of a unit that come with later work (bodies,
colliders, animators, models) are added here as their types are declared.
"""

INDEX = "templates/Index"
FILES = {
    "IngameObjects": "m_IngameObjectPrefabs",
    "HeroModels": "m_SubCharacterPrefabs",
    "EnemyModels": "m_EnemyPrefabs",
    "Bullets": "m_BulletPrefabs",
}
EFFECT_DURATION = 1.0


def _object(name):
    root = {}
    if name.startswith("Effect_"):
        root["components"] = [{"type": "ParticleSystem", "fields": {"duration": EFFECT_DURATION}}]
    return {"name": name, "root": root}


def _hero(name):
    return {"name": name, "root": {"tag": "Team1"}}


def _enemy(template):
    return {"name": template["name"], "root": {
        "tag": "Team2",
        "components": [{"type": "Enemy", "fields": {"m_EnemyID": template["m_EnemyID"]}}],
    }}


def _bullet(name):
    return {"name": name, "root": {}}


def build(registry_lists, enemy_templates):
    """Relative file name (under assets/templates) -> document, the index included."""
    enemies = {template["name"]: template for template in enemy_templates}
    makers = {
        "m_IngameObjectPrefabs": _object,
        "m_SubCharacterPrefabs": _hero,
        "m_EnemyPrefabs": lambda name: _enemy(enemies[name]),
        "m_BulletPrefabs": _bullet,
    }
    documents = {}
    for file_name, list_name in FILES.items():
        documents[file_name] = {"templates": [makers[list_name](name) for name in registry_lists[list_name]]}
    documents["Index"] = {"files": [f"templates/{file_name}" for file_name in FILES]}
    return documents
