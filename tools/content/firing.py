"""The firing parts of the object templates: each bullet's kind (a boomerang caught by its thrower,
a meteor that explodes, a plain bullet), the boomerang's skeletal model with its two clips, the
ground platform meteors explode on, one template per name when a bullet sits in both lists, and
the coin's and the item card's own components.

Also two pieces no code of the battle spawns, for tests and scenes: the free arrow (its own
body's flight, gone on the first enemy it touches) and the coin toy (a tap that makes a taker
under the pointer, the taker, and the coin it catches). They are in no registry list.
"""

BOOMERANG = "Bullet_Boomerang"
METEORS = {"Bullet_StarFall"}
BOOMERANG_MODEL = "Boomerang"
PLATFORM = "Platform"
PLATFORM_SIZE = [60.0, 1.0]  # wide enough for every screen the campaign moves through
FREE_ARROW = "Bullet_Ranger"
COIN_TAP, COIN_TAKER, COIN = "ItemCoinTap", "ItemCoinTaker", "ItemCoinIngame"


def _kind(name):
    if name == BOOMERANG:
        return "BulletBoomerang"
    return "BulletMeteor" if name in METEORS else "Bullet"


def complete_bullet(template):
    name = template["name"]
    kind = {"type": _kind(name), "fields": {}}
    components = template["root"]["components"]
    if kind["type"] == "BulletBoomerang":
        components.append({"type": "SkeletalAnimation", "fields": {"model": BOOMERANG_MODEL}})
        kind["fields"]["m_SkeletonAnimation"] = {"path": ""}
    components.append(kind)
    return template


# The pickups' own components: what pops them, lets them lie and flies them to the HUD.
PICKUPS = {
    "GoldDrop": {"type": "ItemGoldDrop", "fields": {"m_Rigidbody": {"path": ""}}},
    "EquipItemDrop": {"type": "EquipItemDrop", "fields": {"m_Rigidbody": {"path": ""}, "m_Collider2D": {"path": ""}}},
}


def complete_pickup(template):
    if template["name"] in PICKUPS:
        template["root"]["components"].append(PICKUPS[template["name"]])
    return template


def platform():
    return {"name": PLATFORM, "root": {"tag": "Platform", "layer": 8, "components": [
        {"type": "BoxCollider2D", "fields": {"size": PLATFORM_SIZE, "offset": [0, -0.5]}}]}}


def free_arrow(layer):
    # The enemies' "Team2" colliders are 2D ones, as every contact of the battle.
    return {"name": FREE_ARROW, "root": {"layer": layer, "components": [
        {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "mass": 1.0, "gravityScale": 1.0}},
        {"type": "CircleCollider2D", "fields": {"radius": 0.1, "isTrigger": True}},
        {"type": "BulletRanger", "fields": {}}]}}


def coin_toy(pickup_layer):
    tap = {"name": COIN_TAP, "root": {"components": [
        {"type": "ItemCoinTap", "fields": {"m_PrefabTrigger": {"template": COIN_TAKER}}}]}}
    # On the default layer: pickups pass through pickups, and the coin must meet its taker.
    taker = {"name": COIN_TAKER, "root": {"tag": "ItemCoinTaker", "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 0.5, "isTrigger": True}},
        {"type": "ItemCoinTaker", "fields": {}}]}}
    coin = {"name": COIN, "root": {"layer": pickup_layer, "components": [
        {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "mass": 1.0, "gravityScale": 1.0}},
        {"type": "CircleCollider2D", "fields": {"radius": 0.15, "friction": 1.0}},
        {"type": "ItemCoinIngame", "fields": {"m_Rigidbody": {"path": ""}, "IsBouncy": True}}]}}
    return [tap, taker, coin]


def boomerang_model():
    return {"model": {"name": BOOMERANG_MODEL, "skins": ["default"], "animations": [
        {"name": "Boomerang 1", "duration": 0.4}, {"name": "Boomerang 2", "duration": 0.4}]}}


def complete(documents):
    """Adds the firing parts to the template documents of templates.build, in place."""
    bullets = documents["templates/Bullets"]["templates"]
    for template in bullets:
        complete_bullet(template)
    bullet_names = {template["name"] for template in bullets}
    objects = documents["templates/IngameObjects"]["templates"]
    objects[:] = [platform() if t["name"] == PLATFORM else t for t in objects if t["name"] not in bullet_names]
    for template in objects:
        complete_pickup(template)
    bullets.append(free_arrow(bullets[0]["root"]["layer"]))
    pickup_layer = next(t["root"]["layer"] for t in objects if t["name"] == "GoldDrop")
    objects.extend(coin_toy(pickup_layer))
    documents[f"models/{BOOMERANG_MODEL}"] = boomerang_model()
    return documents
