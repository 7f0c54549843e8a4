"""The equipment screens: the equipment popup with its fuse panel and grid, the upgrade popup, the
inventory with its three tabs, their card, row and icon templates, and the inventory's opener that
the main canvas carries."""

from .widgets import blocker, button, image, label, node, popup, rect

EQUIP_CARD = "UI/Equipment/EquipCard"
HERO_PIECE_ROW = "UI/Equipment/HeroPieceRow"
MISC_ICON = "UI/Equipment/MiscIcon"
CELL = (170, 190)
CLASS_NAMES = [7, 8, 9, 10]
RACE_NAMES = [247, 248, 249, 250]
FILTER_SPRITES = ["filter_off", "filter_on"]


FX_CONTROLLER = "EquipmentFx"


def documents():
    """The controller of the upgrade's effects: a level up, a level down and the result's showing."""
    triggers = ["LevelUp", "LevelDown", "Show"]
    clips = [{"name": "idle", "length": 1, "loop": True}] + [
        {"name": name.lower(), "length": 0.6 if name != "Show" else 1.5, "loop": False} for name in triggers]
    states = [{"name": "Idle", "clip": "idle"}] + [
        {"name": name, "clip": name.lower(), "next": "Idle"} for name in triggers]
    controller = {"name": FX_CONTROLLER, "defaultState": "Idle",
                  "parameters": [{"name": name, "type": "Trigger"} for name in triggers],
                  "clips": clips, "states": states,
                  "transitions": [{"to": name, "trigger": name} for name in triggers]}
    return {f"animators/{FX_CONTROLLER}": {"controller": controller}}


def _fx(name, position, size=CELL, children=None, active=True):
    return node(name, [rect(position, size), {"type": "Animator", "fields": {"controller": FX_CONTROLLER}}], children,
                active=active)


def _fields(prefix, names):
    return {field: {"path": prefix + path} for field, path in names.items()}


def _stars(prefix, size=24):
    stars = [image(f"Star{k}", (-2 * size + (k - 1) * size, 0), (size, size), "star") for k in range(1, 6)]
    return node("Stars", [rect((0, -70), (5 * size, size)), {"type": "UIStars", "fields": {
        "m_Stars": [{"path": f"{prefix}Content/Stars/Star{k}"} for k in range(1, 6)],
        "m_StarSprites": ["star", "star_red"]}}], stars)


def card(name, position, path, clickable=True):
    """An equipment card at `path` inside its template ("" for the card's own template)."""
    prefix = path + "/" if path else ""
    content = node("Content", [rect((0, 0), CELL)], [
        image("Border", (0, 0), CELL), image("Center", (0, 0), (150, 170)), image("Item", (0, 10), (120, 120)),
        image("Class", (-60, 70), (40, 40)), _stars(prefix),
        label("Level", (50, 70), (80, 40), font=28),
        node("InventoryID", [rect((0, 0), (10, 10)), {"type": "Text", "fields": {"text": "", "raycastTarget": False}}],
             active=False),
        image("Flash", (0, 0), CELL, "card_flash"), image("StarEffect", (0, -70), (130, 30), "star_glow"),
    ])
    fields = _fields(prefix, {
        "m_ImageItem": "Content/Item", "m_ImageBorder": "Content/Border", "m_ImageCenter": "Content/Center",
        "m_ImageClass": "Content/Class", "m_UIStars": "Content/Stars", "m_TextLevel": "Content/Level",
        "m_TextInventoryID": "Content/InventoryID", "m_Content": "Content", "m_FlashEffect": "Content/Flash",
        "m_StarEffect": "Content/StarEffect", "m_SelectedTicker": "Selected", "m_PanelLock": "Lock"})
    components = [rect(position, CELL), {"type": "Image", "fields": {"sprite": "card_back"}}]
    if clickable:
        components.append({"type": "Button", "fields": {"onClick": [{"target": path, "method": "OnClick"}]}})
    components.append({"type": "UIEquipItem", "fields": fields})
    children = [content, image("Selected", (55, 65), (50, 50), "tick", ), image("Lock", (0, 0), CELL, "card_lock")]
    children[1]["active"] = False
    children[2]["active"] = False
    return node(name, components, children)


def _card_template():
    root = card("EquipCard", (0, 0), "")
    return {"name": EQUIP_CARD, "root": {"components": root["components"], "children": root["children"]}}


def _filter_row(name, y, path, method, names, width):
    buttons = []
    for k, text_id in enumerate(names, start=1):
        b = button(f"{name}{k}", (-1.5 * 230 + (k - 1) * 230, 0), (220, 80), FILTER_SPRITES[0], text_id, method, path)
        b["components"][2]["fields"]["onClick"][0]["argument"] = k
        buttons.append(b)
    return node(name, [rect((0, y), (width, 90))], buttons)


def _scroll(path, size, columns, cell=CELL):
    """A vertical scroll view whose content is a grid; its borders mark the window the cards show in."""
    w, h = size
    content = node("Content", [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "sizeDelta": [0, h]}},
        {"type": "GridLayoutGroup", "fields": {"cellSize": list(cell), "cellSpacing": [12, 12], "constraintCount": columns,
                                               "fitContent": True, "padding": {"left": 12, "top": 12, "bottom": 12}}}])
    scroll = node("Scroll", [rect((0, 0), size), {"type": "Image", "fields": {"color": "#00000040"}},
                             {"type": "Mask"},
                             {"type": "ScrollRect", "fields": {"content": {"path": path + "Scroll/Content"}}}],
                  [content])
    half = cell[1] // 2
    top = node("TopBorder", [rect((0, h // 2 + half), (10, 10))])
    bottom = node("BottomBorder", [rect((0, -h // 2 - half), (10, 10))])
    return scroll, top, bottom


def grid(name, position, size, path):
    """The filterable equipment grid at `path` (the popup's and the fuse panel's)."""
    prefix = path + "/"
    scroll, top, bottom = _scroll(prefix, (size[0], size[1] - 200), 5)
    scroll["components"][0]["fields"]["anchoredPosition"] = [0, -100]
    top["components"][0]["fields"]["anchoredPosition"][1] -= 100
    bottom["components"][0]["fields"]["anchoredPosition"][1] -= 100
    children = [
        _filter_row("Classes", size[1] // 2 - 45, path, "OnSelectClass", CLASS_NAMES, size[0]),
        _filter_row("Races", size[1] // 2 - 140, path, "OnSelectRace", RACE_NAMES, size[0]),
        scroll, top, bottom,
        node("Empty", [rect((0, -100), (700, 80))], [label("Label", (0, 0), (700, 80), 6624)], active=False),
    ]
    fields = _fields(prefix, {"m_PanelItem": "Scroll/Content", "m_TopBorder": "TopBorder",
                              "m_BottomBorder": "BottomBorder", "m_TextEmpty": "Empty", "m_ScrollRect": "Scroll"})
    fields.update({
        "m_ItemTemplate": {"template": EQUIP_CARD},
        "m_ButtonSelectClasses": [{"path": f"{prefix}Classes/Classes{k}"} for k in range(1, 5)],
        "m_ButtonSelectRaces": [{"path": f"{prefix}Races/Races{k}"} for k in range(1, 5)],
        "m_BGClassSprites": FILTER_SPRITES, "m_BGRaceSprites": FILTER_SPRITES})
    return node(name, [rect(position, size), {"type": "UIEquipItemInventory", "fields": fields}], children)


def _panel(children, size=(1000, 1760)):
    return node("Panel", [rect((0, 0), size), {"type": "Image", "fields": {"sprite": "popup_frame"}}], children)


def _close():
    return button("ButtonClose", (440, 820), (110, 110), "button_close", 6013, "OnClose")


def _stat_row(name, y):
    children = [label("Type", (-250, 0), (360, 60), font=34), label("Value", (0, 0), (200, 60), font=34)]
    return node(name, [rect((60, y), (700, 60))], children)


def _equip_popup():
    # The next-rank values sit beside the stat rows; their panel switches them.
    next_rank = node("NextRank", [rect((300, 80), (180, 40))], [
        label("Label", (0, 0), (180, 40), 6611, font=26), label("Inc1", (0, -30), (180, 60), font=34),
        label("Inc2", (0, -90), (180, 60), font=34)], active=False)
    info = node("Info", [rect((0, 560), (960, 560))], [
        card("Card", (-360, 150), "Panel/Info/Card", clickable=False),
        label("Type", (100, 240), (500, 70), font=48),
        image("Class", (-160, 160), (60, 60)), image("Race", (-90, 160), (60, 60)),
        label("Rarity", (150, 160), (400, 60)),
        _stat_row("Stat1", 110), _stat_row("Stat2", 50), next_rank,
        image("RaceBonusIcon", (-420, -30), (50, 50)), label("RaceBonus", (40, -30), (840, 50), font=30),
        label("Bonus5", (0, -90), (900, 50), 6600, font=30), label("Bonus10", (0, -140), (900, 50), 6601, font=30),
        label("Bonus15", (0, -190), (900, 50), 6602, font=30),
        node("MaxStamp", [rect((-360, 20), (160, 70)), {"type": "Image", "fields": {"sprite": "stamp_max"}}],
             [label("Label", (0, 0), (160, 70), 6603, upper=True)], active=False),
    ])
    empty = node("Empty", [rect((0, 560), (900, 400))], [label("Label", (0, 0), (900, 200), 6604)], active=False)
    buttons = node("Buttons", [rect((0, 210), (960, 130))], [
        button("ButtonUpgrade", (-345, 0), (220, 110), "button_green", 6605),
        button("ButtonEquip", (-115, 0), (220, 110), "button_green", 6606),
        button("ButtonUnEquip", (115, 0), (220, 110), "button_grey", 6607),
        button("ButtonEnhance", (345, 0), (220, 110), "button_blue", 6608)])
    bar = node("Progress", [rect((0, 0), (560, 50)), {"type": "UIProgressBar", "fields": {
        "m_FullProgressBar": {"path": "Panel/Enhance/Progress"}, "m_ProgressBar": {"path": "Panel/Enhance/Progress/Bar"},
        "m_TextProgress": {"path": "Panel/Enhance/Progress/Text"}}}], [
        node("Bar", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                                          "sizeDelta": [560, 0]}},
                     {"type": "Image", "fields": {"sprite": "bar_fill"}}]),
        label("Text", (0, 0), (560, 50), font=30)])
    enhance = node("Enhance", [rect((0, 250), (960, 220)), {"type": "UIEquipItemEnhance", "fields": {
        "m_UIProgressFuseValue": {"path": "Panel/Enhance/Progress"},
        "m_ButtonFuse": {"path": "Panel/Enhance/ButtonFuse"}, "m_ButtonAutoSelect": {"path": "Panel/Enhance/ButtonAuto"},
        "m_UIEquipItem": {"path": "Panel/Info/Card"}, "m_UIEquipItemInventory": {"path": "Panel/Grid"},
        "m_PanelIncreaseValues": {"path": "Panel/Enhance/Increase"},
        "m_PanelNextRankInfo": {"path": "Panel/Enhance/NextRankInfo"}}}], [
        bar,
        button("ButtonAuto", (-240, -90), (260, 100), "button_blue", 6609),
        button("ButtonFuse", (40, -90), (260, 100), "button_green", 6608),
        button("ButtonBack", (320, -90), (220, 100), "button_grey", 6612),
        node("Increase", [rect((0, 60), (560, 50))], [label("Label", (0, 0), (560, 50), 6610, font=30)], active=False),
        node("NextRankInfo", [rect((-380, 0), (180, 50))], [label("Label", (0, 0), (180, 50), 6611, font=28)]),
    ], active=False)
    fields = _fields("Panel/", {
        "m_UIEquipItem": "Info/Card", "m_TextEquipmentType": "Info/Type", "m_ImageClass": "Info/Class",
        "m_ImageRace": "Info/Race", "m_ImageRaceBonus": "Info/RaceBonusIcon", "m_TextRarity": "Info/Rarity",
        "m_TextBonusRace": "Info/RaceBonus", "m_TextBonusLevel5": "Info/Bonus5", "m_TextBonusLevel10": "Info/Bonus10",
        "m_TextBonusLevel15": "Info/Bonus15", "m_TextStatType1": "Info/Stat1/Type", "m_TextStatValue1": "Info/Stat1/Value",
        "m_TextStatType2": "Info/Stat2/Type", "m_TextStatValue2": "Info/Stat2/Value", "m_TextStatInc1": "Info/NextRank/Inc1",
        "m_TextStatInc2": "Info/NextRank/Inc2", "m_PanelEquipItemInfo": "Info", "m_PanelEquipItemEmpty": "Empty",
        "m_PanelNextRankStats": "Info/NextRank", "m_PanelButton": "Buttons", "m_MaxStamp": "Info/MaxStamp",
        "m_ButtonUpgrade": "Buttons/ButtonUpgrade", "m_ButtonEquip": "Buttons/ButtonEquip",
        "m_ButtonUnEquip": "Buttons/ButtonUnEquip", "m_ButtonEnhance": "Buttons/ButtonEnhance",
        "m_ButtonBackToNormal": "Enhance/ButtonBack", "m_UIEquipItemInventory": "Grid", "m_UIEquipItemEnhance": "Enhance"})
    fields["m_UIStats"] = [{"path": "Panel/Info/Stat1"}, {"path": "Panel/Info/Stat2"}]
    fields["m_BonusStatusColors"] = ["#8A8A8A", "#3CE05A"]
    objects = [("m_ButtonUpgrade", "Panel/Buttons/ButtonUpgrade"), ("m_ButtonEquip", "Panel/Buttons/ButtonEquip"),
               ("m_ButtonUnEquip", "Panel/Buttons/ButtonUnEquip"), ("m_ButtonEnhance", "Panel/Buttons/ButtonEnhance"),
               ("m_ButtonBackToNormal", "Panel/Enhance/ButtonBack"), ("m_ButtonFuse", "Panel/Enhance/ButtonFuse"),
               ("m_ButtonAutoSelect", "Panel/Enhance/ButtonAuto"), ("m_ButtonClose", "Panel/ButtonClose"),
               ("m_Grid", "Panel/Grid")]
    return popup("UI/PopupEquipItem", "PopupEquipItem", fields,
                 [blocker(), _panel([info, empty, buttons, enhance, grid("Grid", (0, -420), (960, 860), "Panel/Grid"),
                                     _close()])], objects)


def _stats2(name, position):
    return node(name, [rect(position, (400, 50)), {"type": "UIStats2", "fields": {}}],
                [label("Stat", (-90, 0), (220, 50), font=30), label("Value", (120, 0), (160, 50), font=30)])


def _stat_rows(prefix, x):
    rows = [_stats2(f"{prefix}{k}", (x, 250 - 60 * k)) for k in range(2)]
    for k, row in enumerate(rows):
        row["components"][1]["fields"] = {"m_TextStat": {"path": f"Panel/{prefix}{k}/Stat"},
                                          "m_TextValue": {"path": f"Panel/{prefix}{k}/Value"}}
    return rows


def _price(name, y, text_id):
    return node(name, [rect((0, y), (900, 60))], [label("Label", (-200, 0), (500, 60), text_id, font=32),
                                                  label("Value", (300, 0), (280, 60), font=32)])


def _upgrade_popup():
    result = _fx("Result", (0, -520), (800, 80), [label("Text", (0, 0), (800, 80), font=44)], active=False)
    children = [
        label("Title", (0, 760), (800, 90), 6623, upper=True, font=52),
        card("Current", (-220, 520), "Panel/Current", clickable=False), card("Next", (220, 520), "Panel/Next", clickable=False),
        _fx("LevelUpFx", (220, 520)), _fx("BorderFx", (220, 520)),
        *_stat_rows("Current", -220), *_stat_rows("Next", 220),
        _price("Success", -20, 6613), _price("Down", -80, 6614), _price("Essence", -160, 6615),
        _price("Gold", -220, 6616), _price("Stone", -300, 6617),
        button("ButtonStone", (-380, -300), (90, 90), "button_blue", None),
        image("Tick", (-380, -300), (60, 60), "tick"),
        button("ButtonUpgrade", (0, -420), (360, 120), "button_green", 6605),
        result, _close(),
    ]
    children[-1]["components"][0]["fields"]["anchoredPosition"] = [440, 760]
    fields = _fields("Panel/", {
        "m_UICurrentEquipItemLevel": "Current", "m_UINextEquipItemLevel": "Next",
        "m_TextEssencePrice": "Essence/Value", "m_TextGoldPrice": "Gold/Value", "m_TextLuckyStonePrice": "Stone/Value",
        "m_TextSuccessChance": "Success/Value", "m_TextDownChance": "Down/Value", "m_TextUpgradeResult": "Result/Text",
        "m_SuccessRate": "Success", "m_DownRate": "Down", "m_TickLuckyStone": "Tick",
        "m_ButtonUseLuckyStone": "ButtonStone", "m_ButtonUpgrade": "ButtonUpgrade", "m_LevelUpFx": "LevelUpFx",
        "m_LevelUpBorderFx": "BorderFx", "m_UpgradeResult": "Result"})
    fields["m_CurrentStats"] = [{"path": f"Panel/Current{k}"} for k in range(2)]
    fields["m_NextStats"] = [{"path": f"Panel/Next{k}"} for k in range(2)]
    objects = [("m_ButtonUpgrade", "Panel/ButtonUpgrade"), ("m_ButtonUseLuckyStone", "Panel/ButtonStone"),
               ("m_ButtonClose", "Panel/ButtonClose")]
    return popup("UI/PopupUpgradeItem", "PopupUpgradeItem", fields, [blocker(), _panel(children, (1000, 1700))], objects)


def _hero_piece_row():
    stars = [image(f"Star{k}", (-48 + (k - 1) * 24, 0), (24, 24), "star") for k in range(1, 6)]
    icon = node("Icon", [rect((-300, 0), (150, 150)), {"type": "UIHeroIcon", "fields": _fields("Icon/", {
        "m_ImageHero": "Hero", "m_ImageBorder": "Border", "m_ImageCenter": "Center", "m_ImageClassIcon": "Class",
        "m_TextLevel": "Level", "m_PanelSlot": "Slot", "m_TextSlot": "Slot/Text", "m_PanelStar": "Stars",
        "m_UIStars": "Stars"})}], [
        image("Center", (0, 0), (150, 150)), image("Hero", (0, 0), (130, 130)), image("Border", (0, 0), (150, 150)),
        image("Class", (-55, 55), (40, 40)), label("Level", (40, 55), (70, 36), font=26),
        node("Slot", [rect((50, -50), (40, 40))], [label("Text", (0, 0), (40, 40), font=24)], active=False),
        node("Stars", [rect((0, -60), (120, 24)), {"type": "UIStars", "fields": {
            "m_Stars": [{"path": f"Icon/Stars/Star{k}"} for k in range(1, 6)], "m_StarSprites": ["star", "star_red"]}}],
             stars)])
    icon["components"][1]["fields"]["m_UIStars"] = {"path": "Icon/Stars"}
    bar = node("Pieces", [rect((90, 0), (500, 50)), {"type": "UIProgressBar", "fields": {
        "m_FullProgressBar": {"path": "Pieces"}, "m_ProgressBar": {"path": "Pieces/Bar"},
        "m_TextProgress": {"path": "Pieces/Text"}}}], [
        node("Bar", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                                          "sizeDelta": [500, 0]}},
                     {"type": "Image", "fields": {"sprite": "bar_fill"}}]),
        label("Text", (0, 0), (500, 50), font=28)])
    root = {"components": [rect((0, 0), (900, 170)), {"type": "UIHeroPiece", "fields": {
        "m_UIHeroIcon": {"path": "Icon"}, "m_UIProgressPiece": {"path": "Pieces"}}}], "children": [icon, bar]}
    return {"name": HERO_PIECE_ROW, "root": root}


def _misc_icon():
    root = {"components": [rect((0, 0), CELL), {"type": "UIItem", "fields": {
        "m_ImageItem": {"path": "Content/Icon"}, "m_Content": {"path": "Content"},
        "m_TextAmount": {"path": "Content/Amount"}}}],
        "children": [node("Content", [rect((0, 0), CELL)], [image("Icon", (0, 20), (130, 130)),
                                                            label("Amount", (0, -70), CELL, font=32)])]}
    return {"name": MISC_ICON, "root": root}


def _list_panel(name, component, fields, size, columns, cell, extra=()):
    prefix = f"Panel/{name}/"
    scroll, _, _ = _scroll(prefix, size, columns, cell)
    return node(name, [rect((0, -120), size), {"type": component, "fields": fields(prefix)}], [scroll, *extra],
                active=False)


def _inventory():
    equip_size = (960, 1280)
    equip = _list_panel("Equip", "UIPanelEquipInventory", lambda p: {
        "m_UIEquipItemTemplate": {"template": EQUIP_CARD}, "m_UIEquipItemContent": {"path": p + "Scroll/Content"},
        "m_ButtonSelectClasses": [{"path": f"{p}Classes/Classes{k}"} for k in range(1, 5)],
        "m_ButtonSelectRaces": [{"path": f"{p}Races/Races{k}"} for k in range(1, 5)],
        "m_BGClassSprites": FILTER_SPRITES, "m_BGRaceSprites": FILTER_SPRITES, "m_TextEmpty": {"path": p + "Empty"}},
        (equip_size[0], equip_size[1] - 200), 5, CELL, [
            _filter_row("Classes", 730, "Panel/Equip", "OnSelectClass", CLASS_NAMES, 960),
            _filter_row("Races", 630, "Panel/Equip", "OnSelectRace", RACE_NAMES, 960),
            node("Empty", [rect((0, 0), (700, 80))], [label("Label", (0, 0), (700, 80), 6622)], active=False)])
    equip["components"][0]["fields"]["anchoredPosition"] = [0, -220]
    pieces = _list_panel("Pieces", "UIPanelHeroPiece", lambda p: {
        "m_UIHeroPieceTemplate": {"template": HERO_PIECE_ROW}, "m_UIHeroPieceParent": {"path": p + "Scroll/Content"}},
        (960, 1300), 1, (900, 170))
    misc = _list_panel("Misc", "UIPanelMisc", lambda p: {
        "m_UIItemTemplate": {"template": MISC_ICON}, "m_UIItemParent": {"path": p + "Scroll/Content"}},
        (960, 1300), 5, CELL)
    tabs = [button("TabEquip", (-310, 640), (290, 100), "button_tab", 6619),
            button("TabPieces", (0, 640), (290, 100), "button_tab", 6620),
            button("TabMisc", (310, 640), (290, 100), "button_tab", 6621)]
    children = [label("Title", (0, 780), (700, 90), 6618, upper=True, font=52), *tabs, equip, pieces, misc, _close()]
    fields = _fields("Panel/", {"m_ButtonEquipItem": "TabEquip", "m_ButtonHeroPiece": "TabPieces", "m_ButtonMisc": "TabMisc",
                                "m_UIPanelEquipItem": "Equip", "m_UIPanelHeroPiece": "Pieces", "m_UIPanelMisc": "Misc"})
    objects = [("m_ButtonEquipItem", "Panel/TabEquip"), ("m_ButtonHeroPiece", "Panel/TabPieces"),
               ("m_ButtonMisc", "Panel/TabMisc"), ("m_ButtonClose", "Panel/ButtonClose")]
    return popup("UI/PopupInventory", "PopupInventory", fields, [blocker(), _panel(children)], objects)


def build():
    """Template name -> template."""
    templates = [_card_template(), _hero_piece_row(), _misc_icon(), _equip_popup(), _upgrade_popup(), _inventory()]
    return {template["name"]: template for template in templates}
