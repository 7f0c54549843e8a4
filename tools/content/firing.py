"""The firing parts of the object templates: each bullet's kind (a boomerang caught by its thrower,
a meteor that explodes, a plain bullet), the boomerang's skeletal model with its two clips, the
ground platform meteors explode on, and one template per name when a bullet sits in both lists.
"""

BOOMERANG = "Bullet_Boomerang"
METEORS = {"Bullet_StarFall"}
BOOMERANG_MODEL = "Boomerang"
PLATFORM = "Platform"
PLATFORM_SIZE = [60.0, 1.0]  # wide enough for every screen the campaign moves through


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


def platform():
    return {"name": PLATFORM, "root": {"tag": "Platform", "layer": 8, "components": [
        {"type": "BoxCollider2D", "fields": {"size": PLATFORM_SIZE, "offset": [0, -0.5]}}]}}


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
    documents[f"models/{BOOMERANG_MODEL}"] = boomerang_model()
    return documents
