"""The stones: the stone card, the stone inventory with its crafting, the stone info popup, and a
hero's stone slots with the stacks they are dragged from (a component no screen hosts yet)."""

from ..templates import LAYERS
from .widgets import blocker, button, image, label, node, popup, rect, stretch

# Screen labels of the stone screens: 7000-7099 (tools/texts/stones.json).
TITLE, CRAFT, MAX_LEVEL, EMPTY, COST, NEW, SLOTS_TITLE, DRAG_HINT, NEXT_LEVEL = range(7000, 7009)

CARD = "UI/StoneCard"
DRAG_CARD = "UI/StoneDragCard"
HERO_STONES = "UI/PanelHeroStone"
# The stone slots are drop targets of the interface as the line-up's slots are; they touch nothing.
SLOT_LAYER = LAYERS["LineUpSlot"]
CARD_SIZE = (150, 170)
SLOTS = 5  # a hero's rank opens one slot per rank, up to five
STARS = 5
DECOS = 3


def _stars(prefix):
    """The stone's level as stars under its picture; prefix is the path of the stars' parent."""
    return node("Stars", [rect((0, -62), (140, 26)), {"type": "UIStars", "fields": {
        "m_Stars": [{"path": f"{prefix}Stars/S{k}"} for k in range(STARS)], "m_StarSprites": ["star", "star_red"]}}],
        [image(f"S{k}", (-52 + 26 * k, 0), (24, 24), "star") for k in range(STARS)])


def _card_children(prefix=""):
    stars = _stars(prefix)
    new = node("New", [rect((45, 65), (80, 36)), {"type": "Image", "fields": {"sprite": "badge", "raycastTarget": False}}],
               [label("Label", (0, 0), (80, 36), NEW, upper=True, font=22)], active=False)
    return [image("BG", (0, 0), CARD_SIZE, "item_center_1"), image("Stone", (0, 8), (110, 110)),
            image("Border", (0, 0), CARD_SIZE, "item_border_1"), stars,
            label("Amount", (40, -30), (80, 40), font=28), new]


def _card_fields(prefix=""):
    return {"m_ImageBG": {"path": f"{prefix}BG"}, "m_ImageBorder": {"path": f"{prefix}Border"},
            "m_ImageStone": {"path": f"{prefix}Stone"}, "m_TextAmount": {"path": f"{prefix}Amount"},
            "m_NewTitle": {"path": f"{prefix}New"}, "m_UIStars": {"path": f"{prefix}Stars"},
            "m_BgSprites": ["item_center_1", "item_center_2", "item_center_3", "item_center_4", "item_center_5"]}


def _card_template(name, drag):
    """A card of a list: a tap calls its click; in the socket panel it is dragged too."""
    events = {"pointerClick": [{"target": "", "method": "OnClick"}]}
    if drag:
        events["beginDrag"] = [{"target": "", "method": "OnBeginDrag"}]
        events["endDrag"] = [{"target": "", "method": "OnEndDrag"}]
    root = {"components": [rect((0, 0), CARD_SIZE), {"type": "Image", "fields": {"color": "#00000001"}},
                           {"type": "UIStone", "fields": _card_fields()}, {"type": "EventTrigger", "fields": events}],
            "children": _card_children()}
    return {"name": name, "root": root}


def _card(name, position, path):
    """A card shown in place (the crafting pair, the info popup): not tapped."""
    return node(name, [rect(position, CARD_SIZE), {"type": "UIStone", "fields": _card_fields(f"{path}/")}],
                _card_children(f"{path}/"))


def _grid(path, position, size, columns, extra=()):
    """A vertical scroll of cards; extra children (the selection frame) sit in its content."""
    w, h = size
    content = node("Content", [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "sizeDelta": [0, h]}},
        {"type": "GridLayoutGroup", "fields": {"cellSize": list(CARD_SIZE), "cellSpacing": [16, 16],
                                               "constraintCount": columns, "fitContent": True,
                                               "padding": {"left": 16, "top": 16, "bottom": 16}}}], list(extra))
    return node("Scroll", [rect(position, size), {"type": "Image", "fields": {"color": "#00000040"}}, {"type": "Mask"},
                           {"type": "ScrollRect", "fields": {"content": {"path": f"{path}/Scroll/Content"}}}],
                [content])


def _panel(children, size):
    return node("Panel", [rect((0, 0), size), {"type": "Image", "fields": {"sprite": "popup_frame"}}], children)


def _close(position, target=""):
    return button("ButtonClose", position, (110, 110), "button_close", None, "OnClose", target)


def _deco(index):
    return node(f"Deco{index}", [rect((-380 + 380 * index, 700), (40, 40)),
                                 {"type": "Image", "fields": {"sprite": "dot_deco", "raycastTarget": False}},
                                 {"type": "TweenAnimation", "fields": {
                                     "kind": "Scale", "endValue": [1.4, 1.4, 1], "duration": 0.3, "loops": 2,
                                     "loopType": "Yoyo", "autoPlay": False}}])


def _stone_inventory():
    frame = node("Selected", [rect((0, 0), (170, 190)), {"type": "Image", "fields": {"sprite": "frame_select",
                                                                                       "raycastTarget": False}},
                              {"type": "LayoutElement", "fields": {"ignoreLayout": True}}], active=False)
    crafting = node("Crafting", [rect((0, -420), (900, 560))], [
        _card("CraftingStone", (-250, 120), "Panel/Crafting/CraftingStone"),
        image("Arrow", (0, 120), (90, 60), "arrow_right"),
        _card("NextLevelStone", (250, 120), "Panel/Crafting/NextLevelStone"),
        label("NextLevelTitle", (250, 240), (300, 44), NEXT_LEVEL, upper=True, font=28),
        label("Description", (0, -10), (800, 50), font=34),
        node("Resource", [rect((0, -80), (500, 60))], [
            label("Label", (-150, 0), (180, 60), COST, upper=True, font=30),
            image("Icon", (-30, 0), (56, 56), "ico-gold"),
            label("Gold", (110, 0), (200, 60), font=34)]),
        node("Control", [rect((0, -190), (900, 130))], [
            button("ButtonSubtract", (-330, 0), (100, 100), "button_minus", None),
            label("Amount", (-220, 0), (110, 90), font=44),
            button("ButtonAdd", (-110, 0), (100, 100), "button_plus", None),
            button("ButtonCraft", (220, 0), (320, 120), "button_green", CRAFT)]),
        node("MaxLevel", [rect((0, -140), (600, 100))], [label("Label", (0, 0), (600, 100), MAX_LEVEL, upper=True,
                                                                  font=44)], active=False),
    ])
    return popup("UI/PopupStoneInventory", "PopupStoneInventory", {
        "m_NextLevelStone": {"path": "Panel/Crafting/NextLevelStone"},
        "m_UICraftingStone": {"path": "Panel/Crafting/CraftingStone"},
        "m_TextRequiredGold": {"path": "Panel/Crafting/Resource/Gold"},
        "m_TextCraftingAmount": {"path": "Panel/Crafting/Control/Amount"},
        "m_TextNextLevelDescription": {"path": "Panel/Crafting/Description"},
        "m_ButtonCraft": {"path": "Panel/Crafting/Control/ButtonCraft"},
        "m_ButtonAdd": {"path": "Panel/Crafting/Control/ButtonAdd"},
        "m_ButtonSubtract": {"path": "Panel/Crafting/Control/ButtonSubtract"},
        "m_SelectedTicket": {"path": "Panel/Scroll/Content/Selected"},
        "m_PanelCraftingControl": {"path": "Panel/Crafting/Control"},
        "m_PanelResource": {"path": "Panel/Crafting/Resource"},
        "m_PanelMaxLevel": {"path": "Panel/Crafting/MaxLevel"},
        "m_UIStoneTemplate": {"template": CARD}, "m_UIStoneParent": {"path": "Panel/Scroll/Content"},
        "m_DotDecos": [{"path": f"Panel/Deco{k}"} for k in range(DECOS)]},
        [blocker(), _panel([
            label("Title", (0, 760), (700, 90), TITLE, upper=True, font=56),
            _close((440, 760)),
            *[_deco(k) for k in range(DECOS)],
            _grid("Panel", (0, 260), (960, 820), 5, [frame]),
            crafting,
        ], (1040, 1700))],
        [("m_ButtonCraft", "Panel/Crafting/Control/ButtonCraft"), ("m_ButtonAdd", "Panel/Crafting/Control/ButtonAdd"),
         ("m_ButtonSubtract", "Panel/Crafting/Control/ButtonSubtract"), ("m_ButtonClose", "Panel/ButtonClose")])


def _item_info():
    return popup("UI/PopupItemInfo", "PopupItemInfo", {
        "m_UIStone": {"path": "Panel/Stone"}, "m_TextName": {"path": "Panel/Name"},
        "m_TextDes": {"path": "Panel/Description"}},
        [blocker(), _panel([
            _card("Stone", (0, 130), "Panel/Stone"),
            label("Name", (0, -20), (700, 70), font=44),
            label("Description", (0, -100), (700, 60), font=36),
            _close((330, 260)),
        ], (800, 640))],
        [("m_ButtonClose", "Panel/ButtonClose")])


def _slot(index):
    path = f"Slots/Slot{index}"
    stone = node("Stone", [rect((0, 0), (110, 110)), {"type": "Image", "fields": {"raycastTarget": False}}], [
        _stars(f"{path}/Stone/")])
    children = [
        image("Add", (0, 0), (70, 70), "ico-plus"), stone,
        node("Lock", [rect((0, 0), (150, 150)), {"type": "Image", "fields": {"sprite": "slot_lock", "raycastTarget": False}}],
             active=False),
        button("ButtonRemove", (58, 58), (56, 56), "button_remove", None),
    ]
    result = node(f"Slot{index}", [
        rect((-360 + 180 * index, 0), (150, 150)), {"type": "Image", "fields": {"sprite": "frame_slot"}},
        {"type": "Button"}, {"type": "BoxCollider2D", "fields": {"size": [150, 150], "isTrigger": True}},
        {"type": "UIHeroStoneSlot", "fields": {
            "m_SlotID": index, "m_ButtonClick": {"path": path}, "m_ButtonRemove": {"path": f"{path}/ButtonRemove"},
            "m_ImageStone": {"path": f"{path}/Stone"}, "m_ImageAdd": {"path": f"{path}/Add"},
            "m_PanelLock": {"path": f"{path}/Lock"}, "m_UIStars": {"path": f"{path}/Stone/Stars"}}}], children)
    result["layer"] = SLOT_LAYER
    return result


def _hero_stones():
    """A hero's slots above the stacks they are filled from; the stacks show on a slot's tap."""
    inventory = node("Stacks", [rect((0, -120), (960, 560)), {"type": "UIStoneInventory", "fields": {
        "m_TextEmpty": {"path": "StoneToEquip/Stacks/Empty"}, "m_UIStoneTemplate": {"template": DRAG_CARD},
        "m_UIStoneParent": {"path": "StoneToEquip/Stacks/Scroll/Content"}}}], [
        _grid("StoneToEquip/Stacks", (0, 0), (960, 560), 5),
        label("Empty", (0, 0), (800, 80), EMPTY, font=36)])
    to_equip = node("StoneToEquip", [rect((0, -480), (1000, 800)), {"type": "Image", "fields": {"sprite": "popup_frame"}},
                                     {"type": "UIPanelStoneToEquip", "fields": {
                                         "m_UIStoneInventory": {"path": "StoneToEquip/Stacks"},
                                         "m_ImageDraggingStone": {"path": "StoneToEquip/Dragging"},
                                         "m_SlotCastLayerMask": [SLOT_LAYER]}}], [
        label("Hint", (0, 330), (800, 60), DRAG_HINT, font=32),
        inventory,
        _close((440, 340), "StoneToEquip"),
        image("Dragging", (0, 0), (110, 110)),
    ], active=False)
    root = {"components": [stretch(), {"type": "UIPanelHeroStone", "fields": {
        "m_UIPanelStoneToEquip": {"path": "StoneToEquip"},
        "m_UIHeroStoneSlot": [{"path": f"Slots/Slot{k}"} for k in range(SLOTS)]}}],
        "children": [
            label("Title", (0, 330), (800, 70), SLOTS_TITLE, upper=True, font=44),
            node("Slots", [rect((0, 180), (960, 180))], [_slot(k) for k in range(SLOTS)]),
            to_equip,
        ]}
    return {"name": HERO_STONES, "root": root}


def build():
    """Template name -> template."""
    templates = [_card_template(CARD, False), _card_template(DRAG_CARD, True), _stone_inventory(), _item_info(),
                 _hero_stones()]
    return {template["name"]: template for template in templates}
