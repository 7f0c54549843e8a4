"""The line-up popup with its five slots and owned-hero grid, the hero comparison, and their
hero icons (click and drag bound to the icon)."""

from ..templates import LAYERS
from .widgets import blocker, button, image, label, node, popup, rect

# Screen labels of the line-up screens: 6500-6549.
LINE_UP_TITLE, TAP_DAMAGE, REMOVE, REPLACE, FREE_SLOT, COMPARE_TITLE, IN_SLOT, CANDIDATE, PICK_HERO = range(6500, 6509)
CLOSE = 6013  # the system popups' "Close"

GRID_ICON = "UI/LineUpHeroIcon"
CANDIDATE_ICON = "UI/CompareHeroIcon"
SLOT_LAYER = LAYERS["LineUpSlot"]
SLOT_SIZE = (190, 250)
ICON_SIZE = (170, 170)


def _icon_children(prefix=""):
    return [
        image("Center", (0, 0), ICON_SIZE, "hero_center_1"),
        image("Hero", (0, 0), (150, 150), "hero_portrait"),
        image("Border", (0, 0), ICON_SIZE, "hero_border_1"),
        image("Class", (-60, 60), (44, 44)),
        label("Level", (50, -62), (80, 44), font=30),
        node("Slot", [rect((60, 60), (44, 44)), {"type": "Image", "fields": {"sprite": "badge", "raycastTarget": False}}],
             [label("Text", (0, 0), (44, 44), font=28)], active=False),
        node("Stars", [rect((0, -100), (170, 30))], [node("Stars", [rect((0, 0), (170, 30)), {"type": "UIStars", "fields": {
            "m_Stars": [{"path": f"{prefix}Stars/Stars/Star{k}"} for k in range(1, 6)], "m_StarSprites": ["star_off", "star_on"]}}],
            [image(f"Star{k}", (-68 + 34 * (k - 1), 0), (30, 30), "star_on") for k in range(1, 6)])]),
    ]


def _icon_fields(prefix=""):
    return {
        "m_ImageHero": {"path": prefix + "Hero"}, "m_ImageBorder": {"path": prefix + "Border"},
        "m_ImageCenter": {"path": prefix + "Center"}, "m_ImageClassIcon": {"path": prefix + "Class"},
        "m_TextLevel": {"path": prefix + "Level"}, "m_PanelSlot": {"path": prefix + "Slot"},
        "m_TextSlot": {"path": prefix + "Slot/Text"}, "m_PanelStar": {"path": prefix + "Stars"},
        "m_UIStars": {"path": prefix + "Stars/Stars"},
    }


def _trigger(click, drag, target=""):
    """The icon's pointer events, bound to the icon at the target path ("" for a template's root)."""
    fields = {}
    if click:
        fields["pointerClick"] = [{"target": target, "method": "OnSelect"}]
    if drag:
        fields["beginDrag"] = [{"target": target, "method": "OnStartDrag"}]
        fields["endDrag"] = [{"target": target, "method": "OnEndDrag"}]
    return {"type": "EventTrigger", "fields": fields}


def _icon_template(name, click, drag):
    """A hero icon of a list: a tap selects it; in the line-up grid it is dragged too."""
    root = {"components": [rect((0, 0), ICON_SIZE), {"type": "Image", "fields": {"color": "#00000001"}},
                           {"type": "UIHeroIcon", "fields": _icon_fields()}, _trigger(click, drag)],
            "children": _icon_children()}
    return {"name": name, "root": root}


def _slot(index, path, draggable):
    """Slot index + 1: its button, its collider on the slots' layer, its hero's icon (dragged,
    never tapped, so a tap reaches the slot's button), and its free, locked and race parts."""
    x = -420 + 210 * index
    slot_path = f"{path}/Slot{index + 1}"
    icon = {"name": "Icon", "components": [rect((0, 0), ICON_SIZE), {"type": "Image", "fields": {"color": "#00000001"}},
                                           {"type": "UIHeroIcon", "fields": _icon_fields(f"{slot_path}/Icon/")}]
            + ([_trigger(False, True, f"{slot_path}/Icon")] if draggable else []), "children": _icon_children(f"{slot_path}/Icon/")}
    children = [
        node("HeroPos", [rect((0, 190), (10, 10))]),
        node("Free", [rect((0, 0), SLOT_SIZE)], [label("Label", (0, 0), (180, 120), FREE_SLOT, upper=True, font=30)]),
        node("Lock", [rect((0, 0), SLOT_SIZE), {"type": "Image", "fields": {"sprite": "slot_lock", "raycastTarget": False}}],
             [label("RequiredLevel", (0, -40), (180, 60), font=30)], active=False),
        icon,
        node("Race", [rect((70, -100), (48, 48))], [image("Icon", (0, 0), (48, 48))]),
        button("ButtonRemove", (70, 100), (64, 64), "button_remove", REMOVE),
        node("Summon", [rect((0, 0), (10, 10)), {"type": "ParticleSystem", "fields": {"duration": 0.5}}]),
    ]
    fields = {
        "m_SlotID": index + 1, "m_UIHeroIcon": {"path": f"{slot_path}/Icon"},
        "m_PanelFreeSlot": {"path": f"{slot_path}/Free"}, "m_PanelLock": {"path": f"{slot_path}/Lock"},
        "m_UIRace": {"path": f"{slot_path}/Race"}, "m_ImageRaceIcon": {"path": f"{slot_path}/Race/Icon"},
        "m_TextRequiredLevel": {"path": f"{slot_path}/Lock/RequiredLevel"}, "m_ButtonChange": {"path": slot_path},
        "m_ButtonFreeSlot": {"path": f"{slot_path}/ButtonRemove"}, "m_HeroPos": {"path": f"{slot_path}/HeroPos"},
        "m_SummonEffect": {"path": f"{slot_path}/Summon"},
    }
    result = node(f"Slot{index + 1}", [
        rect((x, 0), SLOT_SIZE), {"type": "Image", "fields": {"sprite": "slot_frame"}}, {"type": "Button"},
        {"type": "BoxCollider2D", "fields": {"size": list(SLOT_SIZE), "isTrigger": True}},
        {"type": "UIHeroLineUpSlot", "fields": fields}], children)
    result["layer"] = SLOT_LAYER
    return result


def _slot_row(path, y, draggable):
    return node("Slots", [rect((0, y), (1040, 300))], [_slot(i, path + "/Slots", draggable) for i in range(5)])


def _panel(children, size=(1040, 1700)):
    return node("Panel", [rect((0, 0), size), {"type": "Image", "fields": {"sprite": "popup_frame"}}], children)


def _grid(name, y, size):
    content = node("Content", [rect((0, 0), size), {"type": "GridLayoutGroup", "fields": {
        "cellSize": list(ICON_SIZE), "cellSpacing": [24, 50], "constraintCount": 5}}])
    return node(name, [rect((0, y), size), {"type": "Image", "fields": {"color": "#00000040"}}, {"type": "Mask"}], [content])


def _line_up():
    return popup("UI/PopupLineUp", "PopupLineUp", {
        "m_HeroIconSlots": [{"path": f"Panel/Slots/Slot{i}"} for i in range(1, 6)],
        "m_UIHeroIconTemplate": {"template": GRID_ICON}, "m_UIHeroParent": {"path": "Panel/Heroes/Content"},
        "m_PanelHeroListGridLayout": {"path": "Panel/Heroes/Content"}, "m_Mask": {"path": "Panel/Heroes"},
        "m_SlotCastLayerMask": [SLOT_LAYER],
        "m_TextTapDamage": {"path": "Panel/TapDamage/Value"}, "m_TextTapDamageChange": {"path": "Panel/TapDamage/Change"}},
        [blocker(), _panel([
            label("Title", (0, 780), (900, 100), LINE_UP_TITLE, upper=True, font=56),
            node("TapDamage", [rect((0, 660), (900, 80))], [
                label("Label", (-220, 0), (420, 80), TAP_DAMAGE, upper=True),
                label("Value", (100, 0), (220, 80)), label("Change", (300, 0), (180, 80), font=32)]),
            _slot_row("Panel", 320, True),
            label("Pick", (0, 80), (900, 70), PICK_HERO, font=34),
            _grid("Heroes", -360, (1000, 760)),
            button("ButtonClose", (0, -790), (360, 120), "button_grey", CLOSE, "OnClose")])],
        [("m_HeroIconSlots", "Panel/Slots"), ("m_UIHeroParent", "Panel/Heroes/Content"),
         ("m_ButtonClose", "Panel/ButtonClose")])


def _card(name, x, heading):
    path = f"Panel/{name}"
    info = node("Info", [rect((0, 0), (480, 560))], [
        image("Portrait", (-150, 180), (140, 140)), image("Class", (-60, 230), (48, 48)),
        label("Name", (60, 180), (300, 60), font=36), label("Level", (60, 120), (300, 50), font=30),
        label("Hp", (0, 40), (440, 50), font=30), label("Attack", (0, -10), (440, 50), font=30),
        label("Speed", (0, -60), (440, 50), font=30), image("Skill", (-150, -150), (100, 100)),
        node("Stars", [rect((60, -150), (170, 30)), {"type": "UIStars", "fields": {
            "m_Stars": [{"path": f"{path}/Info/Stars/Star{k}"} for k in range(1, 6)], "m_StarSprites": ["star_off", "star_on"]}}],
            [image(f"Star{k}", (-68 + 34 * (k - 1), 0), (30, 30), "star_on") for k in range(1, 6)]),
        node("HeroRoot", [rect((150, -140), (10, 10))])])
    fields = {
        "m_PanelHeroInfo": {"path": f"{path}/Info"}, "m_PanelFreeSlot": {"path": f"{path}/Free"},
        "m_PanelLock": {"path": f"{path}/Lock"}, "m_ImageHeroIcon": {"path": f"{path}/Info/Portrait"},
        "m_ImageHeroClass": {"path": f"{path}/Info/Class"}, "m_ImageHeroSkill": {"path": f"{path}/Info/Skill"},
        "m_TextHeroName": {"path": f"{path}/Info/Name"}, "m_TextHeroLevel": {"path": f"{path}/Info/Level"},
        "m_TextHeroHp": {"path": f"{path}/Info/Hp"}, "m_TextHeroAttack": {"path": f"{path}/Info/Attack"},
        "m_TextHeroAttackSpeed": {"path": f"{path}/Info/Speed"}, "m_TextRequiredWave": {"path": f"{path}/Lock/Text"},
        "m_HeroRoot": {"path": f"{path}/Info/HeroRoot"}, "m_UIStars": {"path": f"{path}/Info/Stars"},
    }
    return node(name, [rect((x, 120), (480, 620)), {"type": "Image", "fields": {"sprite": "card_frame"}},
                       {"type": "UIHeroCompareInfo", "fields": fields}], [
        label("Heading", (0, 280), (460, 60), heading, upper=True, font=34), info,
        node("Free", [rect((0, 0), (480, 560))], [label("Label", (0, 0), (440, 100), FREE_SLOT, upper=True)], active=False),
        node("Lock", [rect((0, 0), (480, 560))], [label("Text", (0, 0), (440, 100))], active=False)])


def _compare():
    return popup("UI/PopupCompareToReplace", "PopupCompareHero", {
        "m_HeroLineUps": [{"path": f"Panel/Slots/Slot{i}"} for i in range(1, 6)],
        "m_UIOldHero": {"path": "Panel/InSlot"}, "m_UINewHero": {"path": "Panel/Candidate"},
        "m_UIHeroListToReplace": {"path": "Panel/Candidates"}, "m_ButtonReplace": {"path": "Panel/ButtonReplace"},
        "m_SelectLineUpHeroPoint": {"path": "Panel/SlotMarker"}, "m_SelectNewHeroPoint": {"path": "Panel/CandidateMarker"}},
        [blocker(), _panel([
            label("Title", (0, 780), (900, 100), COMPARE_TITLE, upper=True, font=56),
            _slot_row("Panel", 580, False),
            _card("InSlot", -250, IN_SLOT), _card("Candidate", 250, CANDIDATE),
            node("Candidates", [rect((0, -420), (1000, 440)), {"type": "Image", "fields": {"color": "#00000040"}},
                                {"type": "Mask"}, {"type": "UIHeroListToReplace", "fields": {
                                    "m_UIHeroIconTemplate": {"template": CANDIDATE_ICON},
                                    "m_UIHeroParent": {"path": "Panel/Candidates/Content"}}}],
                 [node("Content", [rect((0, 0), (1000, 440)), {"type": "GridLayoutGroup", "fields": {
                     "cellSize": list(ICON_SIZE), "cellSpacing": [24, 40], "constraintCount": 5}}])]),
            image("SlotMarker", (0, 0), (60, 60), "marker_arrow"),
            image("CandidateMarker", (0, 0), (60, 60), "marker_arrow"),
            button("ButtonReplace", (-200, -760), (360, 120), "button_green", REPLACE),
            button("ButtonClose", (200, -760), (360, 120), "button_grey", CLOSE, "OnClose")])],
        [("m_HeroLineUps", "Panel/Slots"), ("m_UIHeroListToReplace", "Panel/Candidates/Content"),
         ("m_ButtonReplace", "Panel/ButtonReplace"), ("m_ButtonClose", "Panel/ButtonClose")])


def build():
    """Template name -> template."""
    templates = [_icon_template(GRID_ICON, True, True), _icon_template(CANDIDATE_ICON, True, False),
                 _line_up(), _compare()]
    return {template["name"]: template for template in templates}
