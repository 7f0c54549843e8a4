"""The TALENT page: the class's tree in three columns of nodes with their lines, the node
details with the buy button, the reset and its confirmation, and the lock cover."""

import copy

from .. import talents as trees
from . import heroes
from .widgets import button, image, label, node, rect, stretch

# Screen labels of the talent page: 6550-6599.
TITLE, RESET, RESET_ASK, CONFIRM, CANCEL, MAX, SKILL_POINTS, UPGRADE = range(6550, 6558)
ROOT = "UI/Pages/Talent"
NODES_PER_COLUMN = 3
COLUMN_X = {1: -300, 2: 0, 3: 300}
ROW_Y = [520, 250, -20]
BACKGROUNDS = ["talent_bg_warrior", "talent_bg_ranger", "talent_bg_mage", "talent_bg_priest"]


def _node(column, row):
    path = f"Tree/Col{column}/Node{row + 1}"
    fields = {
        "m_ImageSkill": {"path": f"{path}/Icon"}, "m_TextPoint": {"path": f"{path}/Points"},
        "m_TextMaxPoint": {"path": f"{path}/Max"}, "m_BlackPanel": {"path": f"{path}/Black"},
        "m_LockedPanel": {"path": f"{path}/Locked"}, "m_SelectedBorder": {"path": f"{path}/Selected"},
        "m_ButtonSelect": {"path": path},
    }
    return node(f"Node{row + 1}", [rect((0, ROW_Y[row]), (170, 170)), {"type": "Image", "fields": {"sprite": "talent_frame"}},
                                   {"type": "Button"}, {"type": "UISkill", "fields": fields}], [
        image("Icon", (0, 10), (130, 130)),
        node("Black", [rect((0, 0), (170, 170)), {"type": "Image", "fields": {"color": "#00000080", "raycastTarget": False}}]),
        node("Locked", [rect((0, 0), (170, 170)), {"type": "Image", "fields": {"sprite": "talent_lock", "raycastTarget": False}}]),
        image("Selected", (0, 0), (190, 190), "talent_selected"),
        label("Points", (-20, -70), (80, 40), font=28), label("Max", (30, -70), (80, 40), font=28)])


def _tree():
    columns = [node(f"Col{c}", [rect((COLUMN_X[c], 0), (200, 900))], [_node(c, r) for r in range(NODES_PER_COLUMN)])
               for c in (1, 2, 3)]
    lines = [image(f"Line{k}", (x, y), size, "talent_line") for k, (x, y, size) in enumerate([
        (-150, 520, (300, 8)), (150, 520, (300, 8)), (-300, 385, (8, 270)), (0, 385, (8, 270)), (300, 385, (8, 270)),
        (0, 115, (8, 270)), (-150, -20, (300, 8)), (150, -20, (300, 8))], start=1)]
    return node("Tree", [rect((0, 180), (1000, 1000))], lines + columns)


def _details():
    path = "Details"
    fields = {name: {"path": f"{path}/{part}"} for name, part in [
        ("m_ImageSkill", "Icon"), ("m_TextSkillName", "Name"), ("m_TextSkillPoint", "Points"),
        ("m_TextMaxSkillPoint", "Max"), ("m_TextSPPrice", "Cost/SkillPoints"), ("m_TextGoldPrice", "Cost/Gold"),
        ("m_TextValueName1", "Value1Name"), ("m_TextValue1", "Value1"), ("m_TextValueName2", "Value2Name"),
        ("m_TextValue2", "Value2"), ("m_TextUnlockSkillRequire", "Require/Text"), ("m_TextSkillDescription", "Description"),
        ("m_ButtonUpgrade", "ButtonUpgrade"), ("m_BlackPanel", "Black"), ("m_LockedPanel", "Locked"),
        ("m_MaxStemp", "MaxStamp"), ("m_PanelRequireLevel", "Require"), ("m_PanelCost", "Cost")]}
    return node("Details", [rect((0, -560), (1000, 520)), {"type": "Image", "fields": {"sprite": "panel_frame"}},
                            {"type": "UISkillDetails", "fields": fields}], [
        image("Icon", (-400, 150), (140, 140)),
        node("Black", [rect((-400, 150), (140, 140)), {"type": "Image", "fields": {"color": "#00000080", "raycastTarget": False}}]),
        node("Locked", [rect((-400, 150), (140, 140)), {"type": "Image", "fields": {"sprite": "talent_lock", "raycastTarget": False}}]),
        label("Name", (40, 210), (700, 60), font=40), label("Points", (-430, 50), (80, 50), font=34),
        label("Max", (-360, 50), (80, 50), font=34), label("Description", (40, 130), (700, 100), font=30),
        label("Value1Name", (-100, 30), (500, 50), font=30), label("Value1", (300, 30), (200, 50), font=30),
        label("Value2Name", (-100, -20), (500, 50), font=30), label("Value2", (300, -20), (200, 50), font=30),
        node("Require", [rect((0, -90), (900, 60))], [label("Text", (0, 0), (900, 60), font=30)], active=False),
        node("Cost", [rect((-250, -190), (460, 90))], [
            label("SkillPointsLabel", (-150, 20), (160, 40), SKILL_POINTS, font=24), label("SkillPoints", (-150, -20), (160, 50), font=34),
            image("GoldIcon", (40, 0), (50, 50), "icon_gold"), label("Gold", (150, 0), (160, 50), font=34)]),
        button("ButtonUpgrade", (250, -190), (360, 110), "button_green", UPGRADE),
        node("MaxStamp", [rect((250, -190), (360, 110))], [label("Label", (0, 0), (360, 110), MAX, upper=True)], active=False),
    ])


def _reset():
    return node("ResetConfirm", [stretch(), {"type": "Image", "fields": {"color": "#000000A0"}}], [
        node("Panel", [rect((0, 0), (860, 520)), {"type": "Image", "fields": {"sprite": "popup_frame"}}], [
            label("Ask", (0, 100), (780, 200), RESET_ASK),
            button("ButtonConfirm", (-200, -160), (340, 120), "button_green", CONFIRM),
            button("ButtonCancel", (200, -160), (340, 120), "button_grey", CANCEL)])], active=False)


def _class_buttons():
    buttons = [heroes.class_button(k, (-330 + 220 * k, 0), (190, 120), (100, 100)) for k in range(len(heroes.CLASSES))]
    return node("Classes", [rect((0, -40), (900, 130))], buttons)


def _embedded(template, name, position):
    """A widget template placed on the page as the child `name`: its object paths and event
    targets lead from the page."""
    def under(path):
        return f"{name}/{path}" if path else name

    def rebase(value):
        if isinstance(value, dict):
            if set(value) == {"path"}:
                return {"path": under(value["path"])}
            return {k: under(v) if k == "target" else rebase(v) for k, v in value.items()}
        if isinstance(value, list):
            return [rebase(v) for v in value]
        return value

    root = rebase(copy.deepcopy(template["root"]))
    for component in root["components"]:
        if component.get("type") == "RectTransform":
            component["fields"]["anchoredPosition"] = list(position)
    return {"name": name, **root}


def build():
    """Template name -> template."""
    sprites = [trees.sprite(c, n) for c in trees.TABLES for n in range(1, 10)]
    fields = {
        "m_ImageBG": {"path": f"Background"}, "m_SpriteBGs": BACKGROUNDS,
        "m_TextClassName": {"path": f"ClassName"}, "m_ImageClassSkillIcon": {"path": f"ClassIcon"},
        "m_TextUnlockRequire": {"path": f"Lock/Text"}, "m_PanelLock": {"path": f"Lock"},
        "m_ButtonReset": {"path": f"ButtonReset"}, "m_UIResetSkill": {"path": f"ResetConfirm"},
        "m_ButtonConfirmReset": {"path": f"ResetConfirm/Panel/ButtonConfirm"},
        "m_ButtonCancelReset": {"path": f"ResetConfirm/Panel/ButtonCancel"},
        "m_SpriteSkills": sprites, "m_SkillLines": [{"path": f"Tree/Line{k}"} for k in range(1, 9)],
        "m_UISkillDetails": {"path": f"Details"},
        "m_ButtonClasses": [{"path": f"Classes/Button{k + 1}"} for k in range(4)],
        "m_UISkillPoint": {"path": "SkillPoints"}, "m_UILevelExperience": {"path": "LevelExperience"},
        "m_UIQuestLevelSkillPoint": {"path": "SkillPointQuest"},
    }
    for c in (1, 2, 3):
        fields[f"m_UISkillCol_{c}"] = [{"path": f"Tree/Col{c}/Node{r + 1}"} for r in range(NODES_PER_COLUMN)]
    root = {"components": [stretch(), {"type": "UIPanelSkillTree", "fields": fields}], "children": [
        image("Background", (0, 0), (1080, 1920), BACKGROUNDS[0]),
        label("Title", (0, 860), (900, 90), TITLE, upper=True, font=56),
        image("ClassIcon", (-300, 750), (90, 90)), label("ClassName", (60, 750), (500, 80), font=48),
        node("SkillPoints", [rect((300, 860), (300, 80)), {"type": "UISkillPoint"}]),
        _embedded(heroes._level_experience(), "LevelExperience", (330, 860)),
        _class_buttons(),
        _tree(), _details(),
        _embedded(heroes._skill_point_quest(), "SkillPointQuest", (0, -200)),
        button("ButtonReset", (380, 750), (220, 90), "button_grey", RESET),
        _reset(),
        node("Lock", [stretch(), {"type": "Image", "fields": {"color": "#000000D0"}}],
             [label("Text", (0, 0), (900, 200), font=48)]),
    ]}
    return {ROOT: {"name": ROOT, "root": root}}
