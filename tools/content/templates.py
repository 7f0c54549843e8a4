"""The object templates in the one template form: in-game objects, hero models, enemies and bullets,
with the animator controllers, skeletal models and layer matrix they name.

Every name of the template registry lists gets a template. A unit gets a dynamic body, a box
collider on the unit layer (tagged with its team) and an animator; a hero model also gets its
skeletal model with a skin per rank. Bullets are kinematic triggers on the bullet layer; coins and
item cards are dynamic bodies on the pickup layer. The masses are chosen for the forces the game
gives them with the 1/60 s physics step: an enemy's death push (500, 500) on 5 kg gives 1.7 m/s each
way; a coin's pop (about (±50, 250)) on 1 kg up to 5 m/s upward.
"""

from . import firing, flow, units

INDEX = "templates/Index"
FILES = {
    "IngameObjects": "m_IngameObjectPrefabs",
    "HeroModels": "m_SubCharacterPrefabs",
    "EnemyModels": "m_EnemyPrefabs",
    "Bullets": "m_BulletPrefabs",
}
EFFECT_DURATION = 1.0

# The physics layers of the game's objects, and the pairs that neither touch nor push.
LAYERS = {"Ground": 8, "Unit": 9, "Bullet": 10, "Pickup": 11, "LineUpSlot": 12}
IGNORED_LAYER_PAIRS = [
    # the line-up slots' colliders are only asked for a drop point; they touch nothing
    *[("LineUpSlot", layer) for layer in (0, "Ground", "Unit", "Bullet", "Pickup", "LineUpSlot")],
    ("Unit", "Unit"),      # units walk through each other
    ("Bullet", "Bullet"),
    ("Bullet", "Pickup"),
    ("Unit", "Pickup"),    # coins and cards fall past the units onto the ground
    ("Pickup", "Pickup"),
]
LAYER_MATRIX = "physics/Layers"

# Sorting layers are the host's one list (Background, Default, Unit, Effect, UI): units draw on
# "Unit", bullets and coins above them on "Effect".
UNIT_SORTING = "Unit"
BULLET_SORTING = "Effect"
ITEM_SORTING = "Effect"

# Friction of unit colliders: against the platform's (the collider default, 0.4) it stops a
# corpse given the death push within half a second of landing, well inside its dead time.
UNIT_FRICTION = 0.5

UNIT_MASS = 5.0
ENEMY_MASS = 5.0
COIN_MASS = 1.0
CARD_MASS = 1.0
HERO_RANKS = 5  # skins "1" .. "5"

# Clip lengths in seconds at speed 1; the attack events sit at the hit moment and the end.
UNIT_CLIPS = [
    {"name": "idle", "length": 1.0, "loop": True},
    {"name": "run", "length": 0.6, "loop": True},
    {"name": "attack", "length": 0.8, "events": [{"time": 0.4, "method": "Hit"}, {"time": 0.8, "method": "End"}]},
    {"name": "skill", "length": 1.2, "events": [{"time": 0.6, "method": "Skill"}, {"time": 1.2, "method": "End"}]},
    {"name": "gethit", "length": 0.3},
    {"name": "stun", "length": 1.0, "loop": True},
    {"name": "die", "length": 1.0},
]


def _unit_controller(name, with_ui):
    attack_states = ["Attack", "Attack2", "Skill"]
    parameters = [{"name": trigger, "type": "Trigger"}
                  for trigger in ["Idle", "Attack", "Attack2", "Skill", "GetHit", "Stun", "Die"]]
    parameters.append({"name": "IsRunning", "type": "Bool"})
    if with_ui:
        parameters.append({"name": "UI", "type": "Bool"})
    parameters.append({"name": "AttackSpeed", "type": "Float", "default": 1.0})
    states = [
        {"name": "Idle", "clip": "idle"},
        {"name": "Run", "clip": "run"},
        {"name": "Attack", "clip": "attack", "speedParameter": "AttackSpeed", "next": "Idle"},
        {"name": "Attack2", "clip": "attack", "speedParameter": "AttackSpeed", "next": "Idle"},
        {"name": "Skill", "clip": "skill", "speedParameter": "AttackSpeed", "next": "Idle"},
        {"name": "GetHit", "clip": "gethit", "next": "Idle"},
        {"name": "Stun", "clip": "stun"},
        {"name": "Die", "clip": "die", "holdAtEnd": True},
    ]
    transitions = [
        {"to": "Die", "trigger": "Die"},
        {"to": "Idle", "trigger": "Idle"},
        {"to": "Stun", "trigger": "Stun", "notFrom": ["Die"]},
        # a hit reaction never cuts an attack; stun and death do
        {"to": "GetHit", "trigger": "GetHit", "notFrom": attack_states + ["Stun", "Die"]},
    ]
    transitions += [{"to": state, "trigger": state, "notFrom": ["Stun", "Die"]} for state in attack_states]
    transitions += [
        {"from": ["Idle"], "to": "Run", "conditions": [{"parameter": "IsRunning", "mode": "IsTrue"}]},
        {"from": ["Run"], "to": "Idle", "conditions": [{"parameter": "IsRunning", "mode": "IsFalse"}]},
    ]
    if with_ui:
        states.append({"name": "UI", "clip": "idle"})
        transitions += [
            {"notFrom": ["UI"], "to": "UI", "conditions": [{"parameter": "UI", "mode": "IsTrue"}]},
            {"from": ["UI"], "to": "Idle", "conditions": [{"parameter": "UI", "mode": "IsFalse"}]},
        ]
    return {"controller": {"name": name, "defaultState": "Idle", "parameters": parameters,
                           "clips": UNIT_CLIPS, "states": states, "transitions": transitions}}


def _bullet_controller():
    return {"controller": {
        "name": "Bullet", "defaultState": "Fly",
        "parameters": [{"name": "Explode", "type": "Trigger"}],
        "clips": [{"name": "fly", "length": 0.5, "loop": True}, {"name": "explode", "length": 0.5}],
        "states": [{"name": "Fly", "clip": "fly"}, {"name": "Explode", "clip": "explode", "holdAtEnd": True}],
        "transitions": [{"from": ["Fly"], "to": "Explode", "trigger": "Explode"}],
    }}


def _hero_model(name):
    return {"model": {
        "name": name,
        "skins": [str(rank) for rank in range(1, HERO_RANKS + 1)],
        "animations": [{"name": "Idle", "duration": 1.0}, {"name": "Run", "duration": 0.6},
                       {"name": "Attack", "duration": 0.8, "events": [{"time": 0.4, "name": "Hit"}]}],
    }}


def _layer_matrix():
    return {"layers": LAYERS, "ignore": [list(pair) for pair in IGNORED_LAYER_PAIRS]}


def _body(mass, body_type="Dynamic", gravity_scale=1.0):
    return {"type": "Rigidbody2D", "fields": {"bodyType": body_type, "mass": mass, "gravityScale": gravity_scale}}


def _box(size, offset, trigger=False, friction=None):
    fields = {"size": size, "offset": offset, "isTrigger": trigger}
    if friction is not None:
        fields["friction"] = friction
    return {"type": "BoxCollider2D", "fields": fields}


def _object(name):
    root = {}
    if name.startswith("Effect_"):
        root["components"] = [{"type": "ParticleSystem", "fields": {"duration": EFFECT_DURATION}}]
    elif name == "GoldDrop":
        # friction stops a landed coin sliding
        root = {"layer": LAYERS["Pickup"], "components": [
            _body(COIN_MASS), {"type": "CircleCollider2D", "fields": {"radius": 0.15, "friction": 1.0}},
            {"type": "SpriteRenderer", "fields": {"sprite": "coin", "sortingLayerName": ITEM_SORTING}}]}
    elif name == "EquipItemDrop":
        root = {"layer": LAYERS["Pickup"], "components": [
            _body(CARD_MASS), _box([0.5, 0.6], [0, 0.3], trigger=True, friction=1.0)]}
    return {"name": name, "root": root}


def _hero(name):
    return {"name": name, "root": {
        "tag": "Team1",
        "layer": LAYERS["Unit"],
        "components": [_body(UNIT_MASS), _box([0.6, 1.2], [0, 0.6], friction=UNIT_FRICTION)],
        "children": [{"name": "Model", "components": [
            {"type": "Animator", "fields": {"controller": "Hero"}},
            {"type": "SkeletalAnimation", "fields": {"model": name}},
            {"type": "MeshRenderer", "fields": {"shader": "Skeleton", "sortingLayerName": UNIT_SORTING}}]}],
    }}


def _enemy(template):
    return {"name": template["name"], "root": {
        "tag": "Team2",
        "layer": LAYERS["Unit"],
        "components": [
            {"type": "Enemy", "fields": {"m_EnemyID": template["m_EnemyID"], "m_EnemyType": template["type"],
                                         "m_Platform": template["platform"]}},
            _body(ENEMY_MASS), _box([0.8, 1.0], [0, 0.5], friction=UNIT_FRICTION),
            {"type": "Animator", "fields": {"controller": "Enemy"}},
            {"type": "SpriteRenderer", "fields": {"sortingLayerName": UNIT_SORTING}}],
    }}


def _bullet(name):
    return {"name": name, "root": {
        "layer": LAYERS["Bullet"],
        "components": [
            _body(1.0, body_type="Kinematic", gravity_scale=0.0),
            {"type": "CircleCollider2D", "fields": {"radius": 0.2, "isTrigger": True}},
            {"type": "Animator", "fields": {"controller": "Bullet"}},
            {"type": "SpriteRenderer", "fields": {"sortingLayerName": BULLET_SORTING}}],
    }}


def build(registry_lists, enemy_templates):
    """Asset path (under assets/, without ".json") -> document: the template files and their index,
    the animator controllers, the hero models' skeletal data and the layer matrix."""
    enemies = {template["name"]: template for template in enemy_templates}
    makers = {
        "m_IngameObjectPrefabs": _object,
        "m_SubCharacterPrefabs": _hero,
        "m_EnemyPrefabs": lambda name: _enemy(enemies[name]),
        "m_BulletPrefabs": _bullet,
    }
    documents = {}
    for file_name, list_name in FILES.items():
        documents[f"templates/{file_name}"] = {
            "templates": [makers[list_name](name) for name in registry_lists[list_name]]}
    from . import scenes  # the scenes name this module's layers
    documents.update(scenes.build())
    documents[INDEX] = {"files": [f"templates/{file_name}" for file_name in FILES] + [scenes.FILE],
                        "layerMatrix": LAYER_MATRIX}
    documents["animators/Hero"] = _unit_controller("Hero", with_ui=True)
    documents["animators/Enemy"] = _unit_controller("Enemy", with_ui=False)
    documents["animators/Bullet"] = _bullet_controller()
    for name in registry_lists["m_SubCharacterPrefabs"]:
        documents[f"models/{name}"] = _hero_model(name)
    documents[LAYER_MATRIX] = _layer_matrix()
    return flow.complete(firing.complete(units.complete(documents)))
