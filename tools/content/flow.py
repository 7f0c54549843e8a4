"""The battle flow's parts of the object templates: the floating numbers the director puts over the
field and the reward icons the shell flies to the HUD.

A floating number plays one float-up clip whose last frame calls OnEffectDone, which returns the
number to its pool; the animator starts the clip over each time the pool hands the number out.
"""

NUMBER_CONTROLLER = "FloatingNumber"
FLOAT_SECONDS = 1.0
NUMBER_SORTING = "Effect"

# template -> (component, its text field, the text kind)
NUMBERS = {
    "Effect_Damaged": ("UIDamagedEffect", "m_DamageNumber", "FloatingNumber"),
    "Effect_HealPoint": ("UIEffectHealPoint", "m_TextHealPoint", "WorldText"),
    "Effect_Gold": ("UIGoldEffect", "m_TextGoldEarn", "WorldText"),
    "Effect_LevelUp": ("UIEffectLevelUp", None, None),
}


def number_controller():
    return {"controller": {
        "name": NUMBER_CONTROLLER, "defaultState": "Float", "parameters": [],
        "clips": [{"name": "float", "length": FLOAT_SECONDS,
                   "events": [{"time": FLOAT_SECONDS, "method": "OnEffectDone"}]}],
        "states": [{"name": "Float", "clip": "float", "holdAtEnd": True}],
        "transitions": [],
    }}


def _number(name, root):
    kind, text_field, text_kind = NUMBERS[name]
    fields = {}
    components = [{"type": "Animator", "fields": {"controller": NUMBER_CONTROLLER}}]
    if text_field is not None:
        components.append({"type": text_kind, "fields": {"sortingLayerName": NUMBER_SORTING}})
        fields[text_field] = {"path": ""}
    if kind == "UIDamagedEffect":
        fields["m_TextDamage"] = {"path": ""}
    components.append({"type": kind, "fields": fields})
    root.setdefault("components", []).extend(components)


def _flying_reward(root):
    root["components"] = [{"type": "SpriteRenderer", "fields": {"sortingLayerName": NUMBER_SORTING}},
                          {"type": "Flyer", "fields": {}}]


def complete(documents):
    """Adds the flow's parts to the template documents of templates.build, in place."""
    for template in documents["templates/IngameObjects"]["templates"]:
        name = template["name"]
        if name in NUMBERS:
            _number(name, template["root"])
        elif name == "FlyingReward":
            _flying_reward(template["root"])
    documents[f"animators/{NUMBER_CONTROLLER}"] = number_controller()
    return documents
