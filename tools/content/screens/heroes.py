"""The hero screens: the HERO page with its rows, class buttons and class list, the hero icons, the hero
details (skills and equipment slots inside), the rank-up, the new-hero showcase and the new-skill popup,
and the skill-point widgets of the talent page."""

from .widgets import blocker, button, image, label, node, popup, rect, stretch

PAGE = "UI/Pages/Hero"
ROW = "UI/HeroRow"
ICON = "UI/HeroIcon"
PIECE = "UI/HeroPiece"
CLASS_OPTION = "UI/HeroClassOption"
SKILL_POINT_QUEST = "UI/QuestLevelSkillPoint"
LEVEL_EXPERIENCE = "UI/LevelExperience"

CLASSES = ["warrior", "ranger", "mage", "priest"]

# Labels of the hero screens (texts in tools/texts/heroes.json).
UNLOCK, LEVEL_UP, INFO, MAX, RANK_UP, AUTO_EQUIP, NOT_ENOUGH, NEW_HERO, NEW_SKILL, UPGRADE, CLAIM, SKILL_POINTS, \
    MAX_RANK, SKILLS, EQUIPMENT, INVENTORY, CLOSE, LOCKED = range(6400, 6418)


def _panel(children, size):
    return node("Panel", [rect((0, 0), size), {"type": "Image", "fields": {"sprite": "popup_frame"}}], children)


def _bar(name, position, size, path):
    """A progress bar (UIProgressBar) with its frame, fill and label; path is its own path in the template."""
    return node(name, [rect(position, size), {"type": "Image", "fields": {"sprite": "bar_frame", "raycastTarget": False}},
                       {"type": "UIProgressBar", "fields": {
                           "m_FullProgressBar": {"path": path}, "m_ProgressBar": {"path": f"{path}/Fill"},
                           "m_TextProgress": {"path": f"{path}/Text"}}}],
                [node("Fill", [rect((0, 0), size, anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5]),
                               {"type": "Image", "fields": {"sprite": "bar_fill", "raycastTarget": False}}]),
                 label("Text", (0, 0), size, font=32)])


def _stars(name, position, path, count=5, size=44):
    stars = [image(f"Star{i + 1}", ((i - (count - 1) / 2) * size, 0), (size, size), "star_on") for i in range(count)]
    return node(name, [rect(position, (size * count, size)), {"type": "UIStars", "fields": {
        "m_Stars": [{"path": f"{path}/Star{i + 1}"} for i in range(count)], "m_StarSprites": ["star_on", "star_red"]}}],
        stars)


def hero_icon(name="HeroIcon", position=(0, 0), size=200, prefix="", events=False):
    """The hero portrait (UIHeroIcon): frame, centre, picture, class badge, level, slot badge, stars. Paths of its
    fields start at prefix (the icon's own path in the template)."""
    here = prefix
    def at(path):
        return {"path": f"{here}/{path}" if here else path}
    components = [rect(position, (size, size)),
                  {"type": "Image", "fields": {"sprite": "hero_border_1", "raycastTarget": events}},
                  {"type": "UIHeroIcon", "fields": {
                      "m_ImageBorder": {"path": here}, "m_ImageCenter": at("Center"), "m_ImageHero": at("Hero"),
                      "m_ImageClassIcon": at("Class"), "m_TextLevel": at("Level"), "m_PanelSlot": at("Slot"),
                      "m_TextSlot": at("Slot/Text"), "m_PanelStar": at("Stars"), "m_UIStars": at("Stars")}}]
    if events:
        components.append({"type": "EventTrigger", "fields": {
            "pointerClick": [{"target": here, "method": "OnSelect"}],
            "beginDrag": [{"target": here, "method": "OnStartDrag"}],
            "endDrag": [{"target": here, "method": "OnEndDrag"}]}})
    half = size / 2
    return node(name, components, [
        image("Center", (0, 0), (size * 0.9, size * 0.9), "hero_center_1"),
        image("Hero", (0, 0), (size * 0.8, size * 0.8)),
        image("Class", (-half + 28, half - 28), (52, 52)),
        label("Level", (half - 40, -half + 24), (80, 44), font=30),
        node("Slot", [rect((half - 28, half - 28), (52, 52)), {"type": "Image", "fields": {
            "sprite": "badge_slot", "raycastTarget": False}}], [label("Text", (0, 0), (52, 52), font=30)],
             active=False),
        _stars("Stars", (0, -half - 10), at("Stars")["path"], size=size // 6),
    ])


def _icon_template():
    icon = hero_icon("HeroIcon", (0, 0), 200, events=True)
    return {"name": ICON, "root": {"components": icon["components"], "children": icon["children"]}}


def _piece_template():
    icon = hero_icon("Icon", (0, 30), 200, prefix="Icon")
    return {"name": PIECE, "root": {"components": [rect((0, 0), (220, 300)), {"type": "UIHeroPiece", "fields": {
        "m_UIHeroIcon": {"path": "Icon"}, "m_UIProgressPiece": {"path": "Pieces"}}}],
        "children": [icon, _bar("Pieces", (0, -110), (200, 40), "Pieces")]}}


def _class_option():
    return {"name": CLASS_OPTION, "root": {
        "components": [rect((0, 0), (320, 90)), {"type": "Image", "fields": {"sprite": "dropdown_item"}},
                       {"type": "Button"}, {"type": "Text", "fields": {"text": "", "fontSize": 36}},
                       {"type": "UIClassDropdownOpt", "fields": {"m_ImageClass": {"path": "Icon"}}}],
        "children": [image("Icon", (-120, 0), (60, 60))]}}


def _button(name, position, size, sprite, text_id, extra=None, active=True):
    """A button whose label sits above its centre when it also shows a price."""
    children = [label("Label", (0, 18 if extra else 0), size, text_id=text_id, upper=True, font=36)]
    children += extra or []
    result = node(name, [rect(position, size), {"type": "Image", "fields": {"sprite": sprite}},
                         {"type": "Button"}], children, active=active)
    return result


def _row():
    price = [label("Price", (0, -26), (260, 50), font=32)]
    children = [
        hero_icon("Hero", (-390, 0), 190, prefix="Hero"),
        image("ClassIcon", (-240, 60), (56, 56)),
        image("RaceIcon", (-180, 60), (56, 56)),
        label("Name", (20, 60), (340, 60), font=40),
        label("Level", (-200, 0), (140, 50), font=32),
        image("DamageIcon", (-240, -60), (44, 44), "stat_atk"), label("Damage", (-150, -60), (140, 50), font=32),
        image("HpIcon", (-40, -60), (44, 44), "stat_hp"), label("Hp", (50, -60), (140, 50), font=32),
        _bar("LevelBar", (40, 0), (320, 36), "LevelBar"),
        _bar("PieceBar", (40, 0), (320, 36), "PieceBar"),
        _button("ButtonUnlock", (360, 0), (260, 130), "button_green", UNLOCK, active=False),
        _button("ButtonUpgrade", (360, 0), (260, 130), "button_green", LEVEL_UP, price),
        _button("ButtonInfo", (-390, 0), (190, 190), "button_clear", INFO),
        node("PanelMax", [rect((360, 0), (260, 130)), {"type": "Image", "fields": {"sprite": "stamp_max"}}],
             [label("Label", (0, 0), (260, 130), MAX, upper=True, font=44)], active=False),
        node("PanelLock", [rect((360, 0), (260, 130)), {"type": "Image", "fields": {"sprite": "panel_lock"}}],
             [label("Label", (0, 0), (260, 130), LOCKED, upper=True, font=36)]),
        image("Notify", (470, 60), (40, 40), "dot_red"),
    ]
    children[-1]["active"] = False
    fields = {
        "m_UIHero": {"path": "Hero"}, "m_ImageBG": {"path": ""}, "m_BGSprites": ["row_hero", "row_hero_lineup"],
        "m_ImageClassIcon": {"path": "ClassIcon"}, "m_ImageRaceIcon": {"path": "RaceIcon"},
        "m_TextName": {"path": "Name"}, "m_TextLevel": {"path": "Level"}, "m_TextDamge": {"path": "Damage"},
        "m_TextHP": {"path": "Hp"}, "m_TextUpgradePrice": {"path": "ButtonUpgrade/Price"},
        "m_ButtonUnlock": {"path": "ButtonUnlock"}, "m_ButtonUpgrade": {"path": "ButtonUpgrade"},
        "m_ButtonInfo": {"path": "ButtonInfo"}, "m_PanelMax": {"path": "PanelMax"}, "m_PanelLock": {"path": "PanelLock"},
        "m_Notify": {"path": "Notify"}, "m_UIProgressUnlockPiece": {"path": "PieceBar"},
        "m_UIProgressLevel": {"path": "LevelBar"}}
    root = {"components": [rect((0, 0), (1000, 230)), {"type": "Image", "fields": {"sprite": "row_hero"}},
                           {"type": "LayoutElement", "fields": {"preferredHeight": 230}},
                           {"type": "UIHeroInfo", "fields": fields},
                           {"type": "ObjectFields", "fields": {"fields": [
                               {"name": name, "object": {"path": path}} for name, path in [
                                   ("m_ButtonUnlock", "ButtonUnlock"), ("m_ButtonUpgrade", "ButtonUpgrade"),
                                   ("m_ButtonInfo", "ButtonInfo"), ("m_TextUpgradePrice", "ButtonUpgrade/Price")]]}}],
            "children": children}
    return {"name": ROW, "root": root}


def class_button(k, position, size, icon_size, extra=()):
    """Class button k (from 0) of a page's "Classes" row, for the hero and talent pages."""
    name = CLASSES[k]
    path = f"Classes/Button{k + 1}"
    return node(f"Button{k + 1}", [
        rect(position, size), {"type": "Image", "fields": {"sprite": "button_class"}},
        {"type": "Button"}, {"type": "UIButtonClass", "fields": {
            "m_Button": {"path": path}, "m_ImageClass": {"path": f"{path}/Icon"},
            "m_Sprites": [f"class_{name}_on", f"class_{name}_off"]}}],
        [image("Icon", (0, 7), icon_size, f"class_{name}_off"), *extra])


def _page():
    buttons = [class_button(k, (-300 + 200 * k, 0), (180, 140), (110, 110), [node("Dot", [rect((70, 50), (40, 40)), {
        "type": "Image", "fields": {"sprite": "dot_red", "raycastTarget": False}}], active=False)])
        for k in range(len(CLASSES))]
    dropdown = node("Dropdown", [rect((380, 700), (300, 100)), {"type": "Image", "fields": {"sprite": "dropdown"}},
                                 {"type": "Dropdown", "fields": {
                                     "captionText": {"path": "Dropdown/Caption"}, "itemTemplate": CLASS_OPTION,
                                     "listContent": {"path": "Dropdown/List"},
                                     "onValueChanged": [{"target": "", "method": "OnDropdownValueChange"}]}}],
                    [label("Caption", (0, 0), (300, 100), font=36),
                     node("List", [rect((0, -280), (320, 460)), {"type": "Image", "fields": {"sprite": "dropdown_list"}},
                                   {"type": "VerticalLayoutGroup", "fields": {"spacing": 4}}], active=False)],
                    active=False)
    content = node("Content", [rect((0, 0), (1000, 0), anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1]),
                               {"type": "VerticalLayoutGroup", "fields": {"spacing": 12, "fitContent": True}}],
                   [node("Trailer", [rect((0, 0), (1000, 60)), {"type": "LayoutElement", "fields": {"preferredHeight": 60}}]),
                    node("Offset", [rect((0, 0), (1000, 200)), {"type": "LayoutElement", "fields": {"preferredHeight": 200}}])])
    scroll = node("Scroll", [rect((0, -120), (1040, 1400)), {"type": "Image", "fields": {"color": "#00000000"}},
                             {"type": "Mask"},
                             {"type": "ScrollRect", "fields": {"content": {"path": "Scroll/Content"},
                                                               "viewport": {"path": "Scroll"}, "horizontal": False}}],
                  [content])
    fields = {
        "m_ButtonClasses": [{"path": f"Classes/Button{k + 1}"} for k in range(4)],
        "m_NotifyNodes": [{"path": f"Classes/Button{k + 1}/Dot"} for k in range(4)],
        "m_SelectMapDropDown": {"path": "Dropdown"}, "m_UIHeroInfoTemplate": {"template": ROW},
        "m_UIHeroInfoContent": {"path": "Scroll/Content"}, "m_TrailerHeroes": [{"path": "Scroll/Content/Trailer"}],
        "m_Offset": {"path": "Scroll/Content/Offset"}}
    root = {"components": [stretch(), {"type": "UIPanelHero", "fields": fields},
                           {"type": "ObjectFields", "fields": {"fields": [
                               {"name": "m_HeroRows", "object": {"path": "Scroll/Content"}},
                               {"name": "m_Classes", "object": {"path": "Classes"}}]}}],
            "children": [node("Classes", [rect((0, 760), (1000, 160))], buttons), dropdown, scroll]}
    return {"name": PAGE, "root": root}


def _stat_row(name, y, icon):
    return node(name, [rect((-180, y), (460, 60))], [
        image("Icon", (-200, 0), (50, 50), icon), label("Stat", (-120, 0), (100, 60), font=34),
        label("Value", (20, 0), (180, 60), font=36), label("Split", (230, 0), (260, 60), font=28)])


def _skills(prefix):
    icons = []
    for i in range(5):
        icons.append(node(f"Skill{i + 1}", [
            rect((-320 + 160 * i, 90), (130, 130)), {"type": "Image", "fields": {"sprite": "skill_frame"}},
            {"type": "Button", "fields": {"onClick": [{"target": prefix, "method": "SelectSkill", "argument": i + 1}]}},
            {"type": "UIHeroSkill", "fields": {"m_ImageSkill": {"path": f"{prefix}/Skill{i + 1}"},
                                                "m_ImageLock": {"path": f"{prefix}/Skill{i + 1}/Lock"},
                                                "m_TextSkillPoint": {"path": f"{prefix}/Skill{i + 1}/Point"}}}],
            [image("Lock", (0, 0), (70, 70), "icon_lock"), label("Point", (0, -50), (130, 40), font=28)]))
    price = [label("Price", (0, -26), (240, 50), font=32)]
    upgrade = _button("ButtonUpgradeSkill", (280, -150), (240, 120), "button_green", UPGRADE, price)
    upgrade["components"].append({"type": "UITutorialPoint", "fields": {"m_TutorialStep": "UNLOCK_HERO_SKILL"}})
    children = icons + [
        image("Selected", (-320, 90), (150, 150), "skill_selected"),
        label("Name", (-120, -40), (560, 60), font=38),
        label("Description", (-120, -140), (560, 140), font=28),
        node("Required", [rect((280, -150), (240, 120)), {"type": "Image", "fields": {"sprite": "panel_lock"}}],
             [label("Text", (0, 0), (240, 120), font=30)], active=False),
        node("Max", [rect((280, -150), (240, 120)), {"type": "Image", "fields": {"sprite": "stamp_max"}}],
             [label("Label", (0, 0), (240, 120), MAX, upper=True, font=40)], active=False),
        upgrade,
        label("Title", (-300, 190), (300, 50), SKILLS, upper=True, font=34),
    ]
    fields = {
        "m_PanelRequired": {"path": f"{prefix}/Required"}, "m_PanelMax": {"path": f"{prefix}/Max"},
        "m_SelectedPoint": {"path": f"{prefix}/Selected"}, "m_TextSkillName": {"path": f"{prefix}/Name"},
        "m_TextSkillDescription": {"path": f"{prefix}/Description"},
        "m_TextPrice": {"path": f"{prefix}/ButtonUpgradeSkill/Price"}, "m_TextRequire": {"path": f"{prefix}/Required/Text"},
        "m_ButtonUpgradeSkill": {"path": f"{prefix}/ButtonUpgradeSkill"},
        "m_UIHeroSkills": [{"path": f"{prefix}/Skill{i + 1}"} for i in range(5)]}
    return node("Skills", [rect((0, -300), (860, 420)), {"type": "UIPanelHeroSkill", "fields": fields}], children)


def _equip_slot(name, position, prefix):
    path = f"{prefix}/{name}"
    card = node("Card", [rect((0, 0), (150, 150)), {"type": "Image", "fields": {"sprite": "item_border_1", "raycastTarget": False}},
                         {"type": "UIEquipItem", "fields": {"m_ImageBorder": {"path": f"{path}/Card"},
                                                            "m_ImageItem": {"path": f"{path}/Card/Item"},
                                                            "m_TextLevel": {"path": f"{path}/Card/Level"}}}],
                [image("Item", (0, 0), (120, 120)), label("Level", (40, -55), (80, 40), font=28)], active=False)
    return node(name, [rect(position, (160, 160)), {"type": "Image", "fields": {"sprite": f"slot_{name.lower()}"}},
                       {"type": "Button", "fields": {"onClick": [{"target": path, "method": "OnClick"}]}},
                       {"type": "UIEquipItemSlot", "fields": {"m_UIEquipItem": {"path": f"{path}/Card"},
                                                              "m_PanelLocked": {"path": f"{path}/Locked"}}}],
                [card, image("Locked", (0, 0), (160, 160), "slot_locked")])


def _equipment(prefix):
    slots = [("Weapon", (-330, 0)), ("Helmet", (-110, 0)), ("Armor", (110, 0)), ("Boots", (330, 0))]
    fields = {f"m_{name}": {"path": f"{prefix}/{name}"} for name, _ in slots}
    return node("Equipment", [rect((0, -640), (860, 200)), {"type": "UIPanelEquipItem", "fields": fields}],
                [_equip_slot(name, position, prefix) for name, position in slots]
                + [label("Title", (-300, 120), (300, 50), EQUIPMENT, upper=True, font=34)])


def _hero_info():
    p = "Panel"
    price = [label("Price", (0, -26), (260, 50), font=32)]
    rank_dot = [node("Dot", [rect((110, 50), (40, 40)), {"type": "Image", "fields": {"sprite": "dot_red",
                                                                                      "raycastTarget": False}}],
                     active=False)]
    inventory = node("Inventory", [rect((0, -300), (860, 800)), {"type": "Image", "fields": {"sprite": "popup_frame"}},
                                   {"type": "UIPanelHeroInventory", "fields": {"m_UIPanelInventory": {"path": f"{p}/Inventory/Grid"}}}],
                     [node("Grid", [rect((0, 0), (820, 760))])], active=False)
    children = [
        label("Name", (0, 900), (800, 80), font=56),
        image("ClassIcon", (-380, 800), (70, 70)), label("ClassName", (-220, 800), (240, 60), font=34),
        image("RaceIcon", (40, 800), (70, 70)), label("RaceName", (200, 800), (240, 60), font=34),
        image("Portrait", (-330, 620), (180, 180)),
        node("HeroPosition", [rect((200, 420), (10, 10))]),
        _stars("Stars", (-330, 500), f"{p}/Stars"),
        _bar("PieceBar", (-330, 440), (260, 40), f"{p}/PieceBar"),
        _button("ButtonRankUp", (-330, 360), (260, 100), "button_yellow", RANK_UP, rank_dot),
        node("MaxStarStamp", [rect((-330, 360), (260, 100)), {"type": "Image", "fields": {"sprite": "stamp_max"}}],
             [label("Label", (0, 0), (260, 100), MAX_RANK, upper=True, font=34)], active=False),
        label("Level", (-180, 250), (500, 60), font=40),
        _bar("LevelBar", (-180, 190), (500, 40), f"{p}/LevelBar"),
        _stat_row("Hp", 110, "stat_hp"), _stat_row("Attack", 40, "stat_atk"), _stat_row("Speed", -30, "stat_as"),
        _button("ButtonUpgrade", (300, 220), (260, 130), "button_green", LEVEL_UP, price),
        node("MaxStamp", [rect((300, 220), (260, 130)), {"type": "Image", "fields": {"sprite": "stamp_max"}}],
             [label("Label", (0, 0), (260, 130), MAX, upper=True, font=44)], active=False),
        _button("ButtonUnlock", (300, 220), (260, 130), "button_green", UNLOCK, active=False),
        _button("ButtonAutoEquip", (300, -520), (260, 90), "button_blue", AUTO_EQUIP),
        button("ButtonInventory", (-300, -520), (260, 90), "button_blue", INVENTORY, "OnOpenInventory", ""),
        _skills(f"{p}/Skills"),
        _equipment(f"{p}/Equipment"),
        inventory,
        button("ButtonClose", (400, 900), (110, 110), "button_close", CLOSE, "OnClose", ""),
    ]
    fields = {
        "m_ImageHeroIcon": {"path": f"{p}/Portrait"}, "m_ImageHeroClass": {"path": f"{p}/ClassIcon"},
        "m_ImageHeroRace": {"path": f"{p}/RaceIcon"}, "m_TextHeroName": {"path": f"{p}/Name"},
        "m_TextHeroClassName": {"path": f"{p}/ClassName"}, "m_TextHeroRaceName": {"path": f"{p}/RaceName"},
        "m_TextHeroLevel": {"path": f"{p}/Level"},
        "m_TextHeroHPStat": {"path": f"{p}/Hp/Stat"}, "m_TextHeroAttackStat": {"path": f"{p}/Attack/Stat"},
        "m_TextHeroAttackSpeedStat": {"path": f"{p}/Speed/Stat"},
        "m_TextHeroHp": {"path": f"{p}/Hp/Value"}, "m_TextHeroAttack": {"path": f"{p}/Attack/Value"},
        "m_TextHeroAttackSpeed": {"path": f"{p}/Speed/Value"},
        "m_TextHeroHpFromOther": {"path": f"{p}/Hp/Split"}, "m_TextHeroAttackFromOther": {"path": f"{p}/Attack/Split"},
        "m_TextHeroAttackSpeedFromOther": {"path": f"{p}/Speed/Split"},
        "m_TextUpgradePrice": {"path": f"{p}/ButtonUpgrade/Price"},
        "m_ButtonUnlock": {"path": f"{p}/ButtonUnlock"}, "m_ButtonUpgrade": {"path": f"{p}/ButtonUpgrade"},
        "m_ButtonRankUp": {"path": f"{p}/ButtonRankUp"}, "m_ButtonAutoEquip": {"path": f"{p}/ButtonAutoEquip"},
        "m_MaxStamp": {"path": f"{p}/MaxStamp"}, "m_MaxStarStamp": {"path": f"{p}/MaxStarStamp"},
        "m_RankUpNotify": {"path": f"{p}/ButtonRankUp/Dot"}, "m_HeroPosition": {"path": f"{p}/HeroPosition"},
        "m_UIPieceProgress": {"path": f"{p}/PieceBar"}, "m_UILevelProgress": {"path": f"{p}/LevelBar"},
        "m_UIStars": {"path": f"{p}/Stars"}, "m_UIPanelHeroSkill": {"path": f"{p}/Skills"},
        "m_UIPanelEquipItems": {"path": f"{p}/Equipment"}, "m_UIPanelInventory": {"path": f"{p}/Inventory"}}
    object_fields = [(name, f"{p}/{path}") for name, path in [
        ("m_ButtonUnlock", "ButtonUnlock"), ("m_ButtonUpgrade", "ButtonUpgrade"), ("m_ButtonRankUp", "ButtonRankUp"),
        ("m_ButtonAutoEquip", "ButtonAutoEquip"), ("m_ButtonClose", "ButtonClose"),
        ("m_ButtonInventory", "ButtonInventory"), ("m_TextUpgradePrice", "ButtonUpgrade/Price"),
        ("m_TextHeroLevel", "Level"), ("m_TextHeroAttackSpeed", "Speed/Value"),
        ("m_TextHeroAttackSpeedFromOther", "Speed/Split"), ("m_Skills", "Skills"),
        ("m_ButtonUpgradeSkill", "Skills/ButtonUpgradeSkill"), ("m_Equipment", "Equipment"),
        ("m_Weapon", "Equipment/Weapon")]]
    return popup("UI/PopupHeroInfo", "PopupHeroInfo", fields, [blocker(), _panel(children, (1000, 1900))], object_fields)


def _rank_up():
    p = "Panel"
    stat = lambda name, y, icon: node(name, [rect((0, y), (500, 70)), {"type": "UIStats", "fields": {
        "m_ImageStat": {"path": f"{p}/{name}/Icon"}, "m_TextValue": {"path": f"{p}/{name}/Value"}}}],
        [image("Icon", (-180, 0), (60, 60), icon), label("Value", (60, 0), (300, 70), font=40)])
    children = [
        hero_icon("Icon", (-260, 420), 200, prefix=f"{p}/Icon"),
        label("Name", (80, 480), (500, 70), font=48),
        image("ClassIcon", (20, 400), (70, 70)), image("RaceIcon", (110, 400), (70, 70)),
        _stars("Stars", (0, 300), f"{p}/Stars"),
        node("HeroRoot", [rect((0, 120), (10, 10))]),
        stat("StatHp", -60, "stat_hp"), stat("StatAttack", -140, "stat_atk"),
        label("MaxLevel", (0, -220), (600, 60), font=38),
        _bar("PieceBar", (0, -300), (500, 50), f"{p}/PieceBar"),
        node("NotEnough", [rect((0, -370), (600, 60))], [label("Label", (0, 0), (600, 60), NOT_ENOUGH, font=32)],
             active=False),
        _button("ButtonUpgrade", (0, -470), (320, 130), "button_yellow", RANK_UP),
        button("ButtonClose", (360, 560), (110, 110), "button_close", CLOSE),
        node("LevelUpEffect", [rect((0, 120), (10, 10)), {"type": "ParticleSystem"}]),
    ]
    fields = {
        "m_UIHeroIcon": {"path": f"{p}/Icon"}, "m_UIPieceProgressBar": {"path": f"{p}/PieceBar"},
        "m_UIStars": {"path": f"{p}/Stars"}, "m_UIStatHP": {"path": f"{p}/StatHp"},
        "m_UIStatAttack": {"path": f"{p}/StatAttack"}, "m_ImageClass": {"path": f"{p}/ClassIcon"},
        "m_ImageRace": {"path": f"{p}/RaceIcon"}, "m_TextMaxLevel": {"path": f"{p}/MaxLevel"},
        "m_TextHeroName": {"path": f"{p}/Name"}, "m_HeroRoot": {"path": f"{p}/HeroRoot"},
        "m_PanelNotEnoughPiece": {"path": f"{p}/NotEnough"}, "m_ButtonUpgrade": {"path": f"{p}/ButtonUpgrade"},
        "m_ButtonClose": {"path": f"{p}/ButtonClose"}, "m_LevelUpEffect": {"path": f"{p}/LevelUpEffect"}}
    return popup("UI/PopupHeroRankUp", "PopupHeroRankUp", fields, [blocker(), _panel(children, (900, 1300))],
                 [("m_ButtonUpgrade", f"{p}/ButtonUpgrade"), ("m_ButtonClose", f"{p}/ButtonClose"),
                  ("m_TextMaxLevel", f"{p}/MaxLevel"), ("m_PieceBar", f"{p}/PieceBar")])


def _unlock_hero():
    p = "Panel"
    children = [
        label("Title", (0, 560), (800, 90), NEW_HERO, upper=True, font=60),
        hero_icon("Icon", (-280, 360), 180, prefix=f"{p}/Icon"),
        label("Name", (60, 400), (500, 70), font=48),
        image("ClassIcon", (60, 300), (110, 110)), image("RaceIcon", (200, 300), (70, 70)),
        node("HeroRoot", [rect((0, 80), (10, 10))]),
        _stat_row("Hp", -80, "stat_hp"), _stat_row("Attack", -150, "stat_atk"), _stat_row("Speed", -220, "stat_as"),
        image("SkillIcon", (-300, -340), (120, 120)),
        label("SkillDetail", (80, -340), (600, 160), font=28),
        button("ButtonClose", (0, -520), (320, 120), "button_green", CLOSE, "OnClose", ""),
    ]
    fields = {
        "m_UIHeroIcon": {"path": f"{p}/Icon"}, "m_TextHeroName": {"path": f"{p}/Name"},
        "m_TextHeroHP": {"path": f"{p}/Hp/Value"}, "m_TextHeroAttack": {"path": f"{p}/Attack/Value"},
        "m_TextHeroAttackSpeed": {"path": f"{p}/Speed/Value"}, "m_TextSkillDetail": {"path": f"{p}/SkillDetail"},
        "m_ImageClass": {"path": f"{p}/ClassIcon"}, "m_ImageRace": {"path": f"{p}/RaceIcon"},
        "m_ImageSkillIcon": {"path": f"{p}/SkillIcon"}, "m_HeroRoot": {"path": f"{p}/HeroRoot"}}
    return popup("UI/PopupHeroUnlock", "PopupUnlockNewHero", fields, [blocker(), _panel(children, (900, 1300))],
                 [("m_ButtonClose", f"{p}/ButtonClose"), ("m_TextHeroAttackSpeed", f"{p}/Speed/Value")])


def _unlock_skill():
    p = "Panel"
    children = [label("Title", (0, 300), (700, 90), NEW_SKILL, upper=True, font=56),
                image("Skill", (0, 120), (180, 180)),
                label("Description", (0, -80), (700, 200), font=32),
                button("ButtonClose", (0, -300), (320, 120), "button_green", CLOSE, "OnClose", "")]
    return popup("UI/PopupUnlockNewSkill", "PopupUnlockNewSkill", {
        "m_ImageSkill": {"path": f"{p}/Skill"}, "m_TextDescription": {"path": f"{p}/Description"}},
        [blocker(), _panel(children, (800, 800))], [("m_ButtonClose", f"{p}/ButtonClose")])


def _skill_point_quest():
    root = {"components": [rect((0, 0), (900, 200)), {"type": "Image", "fields": {"sprite": "panel_quest"}},
                           {"type": "UIQuestLevelSkillPoint", "fields": {
                               "m_SkillPointPos": {"path": "SkillPointPos"}, "m_TextQuestDescription": {"path": "Description"},
                               "m_TextRewardAmount": {"path": "Reward/Amount"}, "m_ButtonClaim": {"path": "ButtonClaim"},
                               "m_UIProgress": {"path": "Progress"}}},
                           {"type": "ObjectFields", "fields": {"fields": [
                               {"name": "m_ButtonClaim", "object": {"path": "ButtonClaim"}}]}}],
            "children": [label("Description", (-140, 50), (560, 60), font=32), _bar("Progress", (-140, -30), (560, 44), "Progress"),
                         node("Reward", [rect((220, 0), (120, 120))], [
                             image("Icon", (0, 10), (90, 90), "item_skill_point"),
                             label("Amount", (0, -50), (120, 40), font=28)]),
                         button("ButtonClaim", (370, 0), (180, 110), "button_green", CLAIM),
                         node("SkillPointPos", [rect((-380, 120), (10, 10))])]}
    return {"name": SKILL_POINT_QUEST, "root": root}


def _level_experience():
    root = {"components": [rect((0, 0), (300, 90)), {"type": "Image", "fields": {"sprite": "panel_balance"}},
                           {"type": "UILevelExperience", "fields": {"m_TextEXP": {"path": "Text"},
                                                                    "m_ButtonAdd": {"path": "ButtonAdd"}}}],
            "children": [image("Icon", (-110, 0), (70, 70), "item_skill_point"), label("Text", (30, 0), (200, 80), font=36),
                         node("ButtonAdd", [rect((170, 0), (60, 60)), {"type": "Image", "fields": {"sprite": "button_plus"}},
                                            {"type": "Button", "fields": {"onClick": [{"target": "", "method": "AddEXP"}]}}],
                              active=False)]}
    return {"name": LEVEL_EXPERIENCE, "root": root}


def build():
    """Template name -> template."""
    templates = [_icon_template(), _piece_template(), _class_option(), _row(), _page(), _hero_info(), _rank_up(),
                 _unlock_hero(), _unlock_skill(), _skill_point_quest(), _level_experience()]
    return {template["name"]: template for template in templates}
