"""The mines: the MINES page with its ten floor rows and ticket bar, the hero-choice card, and the
six mine popups."""

from .system import REWARD_CARD
from .widgets import blocker, button, image, label, node, popup, rect, stretch

# Screen labels of the mine and mission screens: 6800-6899 (tools/texts/mine_screens.json).

PAGE = "UI/Pages/Mines"
HERO_CARD = "UI/MineHeroCard"
FLOORS = 10
GUARDS = 5
WORKERS = 3
BACKGROUNDS = ["bg-mine-01", "bg-mine-02", "bg-mine-03", "bg-mine-04", "bg-mine-05"]
STATUS_SPRITES = ["ico-mine-locked", "ico-mine-bag", "ico-mine-digging"]
ROW_HEIGHT = 175
HEADER = 210  # the ticket bar and the list's buttons, above the floors
FLOOR_ROWS = "FloorList/Floors"


def hero_icon(name, position, size=(120, 120)):
    """A hero portrait with its level and stars, as every mine list shows it."""
    stars = node("Stars", [rect((0, -50), (120, 24)), {"type": "UIStars", "fields": {
        "m_Stars": [{"path": f"{{root}}/S{i}"} for i in range(5)], "m_StarSprites": ["star", "star_red"]}}],
        [image(f"S{i}", (-48 + 24 * i, 0), (22, 22), "star") for i in range(5)])
    return node(name, [rect(position, size), {"type": "UIHeroIcon", "fields": {
        "m_ImageHero": {"path": "{root}/Hero"}, "m_ImageBorder": {"path": "{root}"},
        "m_TextLevel": {"path": "{root}/Level"}, "m_PanelStar": {"path": "{root}/Stars"},
        "m_UIStars": {"path": "{root}/Stars"}}},
        {"type": "Image", "fields": {"sprite": "frame_hero", "raycastTarget": False}}],
        [image("Hero", (0, 0), (100, 100)), label("Level", (0, 40), (120, 36), font=26), stars])


def _paths(value, root):
    """Fills "{root}" in the paths of a subtree's fields, so a widget can sit anywhere."""
    if isinstance(value, dict):
        return {k: (v.replace("{root}", root) if k == "path" and isinstance(v, str) else _paths(v, root))
                for k, v in value.items()}
    if isinstance(value, list):
        return [_paths(v, root) for v in value]
    return value


def _rooted(tree, root):
    """The subtree's "{root}" paths made relative to the template's root."""
    result = dict(tree)
    result["components"] = [_paths(c, root) for c in tree["components"]]
    if "children" in tree:
        result["children"] = [_rooted(child, f"{root}/{child['name']}") for child in tree["children"]]
    return result


def _floor(index):
    row = f"{FLOOR_ROWS}/Floor{index}"
    guards = node("Enemies", [rect((120, 0), (520, 130))],
                  [image(f"Enemy{i}", (-200 + 100 * i, 0), (90, 90)) for i in range(GUARDS)])
    # The add-hero hint lies in the hero panel, so a locked floor hides it with the heroes.
    add_hero = node("AddHero", [rect((0, 0), (520, 130))], [label("Label", (0, 0), (520, 60), 6805, upper=True)])
    heroes = node("Heroes", [rect((120, 0), (520, 130))],
                  [hero_icon(f"Hero{i}", (-160 + 160 * i, 0)) for i in range(WORKERS)] + [add_hero])
    timer = node("Timer", [rect((120, -75), (420, 36)), {"type": "UIProgressBar", "fields": {
        "m_FullProgressBar": {"path": f"{row}/Timer"}, "m_ProgressBar": {"path": f"{row}/Timer/Fill"},
        "m_TextProgress": {"path": f"{row}/Timer/Text"}}}, {"type": "Image", "fields": {"sprite": "bar_back"}}],
        [node("Fill", [rect((0, 0), (420, 36), anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5]),
                       {"type": "Image", "fields": {"sprite": "bar_fill", "raycastTarget": False}}]),
         label("Text", (0, 0), (420, 36), font=26)])
    children = [
        node("Background", [rect((0, 0), (1000, 170)), {"type": "RawImage", "fields": {"raycastTarget": False}}]),
        label("Stage", (-380, 50), (220, 50), font=34),
        label("GoldPerSecond", (-380, 0), (220, 40), font=28),
        label("Essence", (-380, -40), (220, 40), font=28),
        image("Status", (-300, -10), (80, 80)),
        image("Working", (-300, -10), (80, 80), "ico-mine-working"),
        guards, heroes, timer,
        button("ButtonChangeLineUp", (400, 0), (160, 110), "button_blue", 6805),
        button("ButtonFight", (400, 0), (160, 110), "button_red", 6802),
        button("ButtonClaim", (400, 0), (160, 110), "button_green", 6803),
        button("ButtonSpeedUp", (400, 0), (160, 110), "button_yellow", 6804),
        node("Lock", [rect((0, 0), (1000, 170)), {"type": "Image", "fields": {"color": "#000000A0"}}]),
    ]
    fields = {
        "m_TextStage": {"path": f"{row}/Stage"}, "m_TextGoldPerSecond": {"path": f"{row}/GoldPerSecond"},
        "m_TextRewards": [{"path": f"{row}/Essence"}],
        "m_EnemyImages": [{"path": f"{row}/Enemies/Enemy{i}"} for i in range(GUARDS)],
        "m_UIHeroIcons": [{"path": f"{row}/Heroes/Hero{i}"} for i in range(WORKERS)],
        "m_StatusSprites": STATUS_SPRITES, "m_MineBGSprites": BACKGROUNDS,
        "m_ImageBG": {"path": f"{row}/Background"}, "m_ImageStatus": {"path": f"{row}/Status"},
        "m_PanelLock": {"path": f"{row}/Lock"}, "m_PanelEnemy": {"path": f"{row}/Enemies"},
        "m_PanelHero": {"path": f"{row}/Heroes"}, "m_PanelAddHero": {"path": f"{row}/Heroes/AddHero"},
        "m_IconWorking": {"path": f"{row}/Working"},
        "m_ButtonChangeLineUp": {"path": f"{row}/ButtonChangeLineUp"}, "m_ButtonFight": {"path": f"{row}/ButtonFight"},
        "m_ButtonClaim": {"path": f"{row}/ButtonClaim"}, "m_ButtonSpeedUp": {"path": f"{row}/ButtonSpeedUp"},
        "m_UIProgressTime": {"path": f"{row}/Timer"},
    }
    top = ROW_HEIGHT * FLOORS / 2
    tree = node(f"Floor{index}", [rect((0, top - ROW_HEIGHT * (index + 0.5)), (1000, 170)),
                                  {"type": "UIMinerFloor", "fields": fields}],
                children)
    return _rooted(tree, row)


def _at_top(tree):
    """The widget held at its distance below the page's top edge, whatever the panel's height."""
    for component in tree["components"]:
        if component["type"] == "RectTransform":
            component["fields"].update(anchorMin=[0.5, 1], anchorMax=[0.5, 1])
    return tree


def _ticket_bar():
    return node("TicketBar", [rect((-300, -85), (420, 90)), {"type": "UIMineTicketBar", "fields": {
        "m_TextCurrentAmount": {"path": "TicketBar/Amount"}, "m_TextTimeToNextAdd": {"path": "TicketBar/Time"}}}], [
        image("Icon", (-170, 0), (70, 70), "ico-mine-ticket"),
        label("Amount", (-60, 0), (140, 70), font=36),
        label("Time", (80, 0), (140, 70), font=28),
        button("ButtonShop", (180, 0), (70, 70), "button_plus", None, "OnOpenChallengeTicketShop", "TicketBar"),
    ])


def _page():
    # The floors scroll under the header: the page is as tall as the sliding panel lets it be.
    floors = node("Floors", [rect((0, 0), (1000, ROW_HEIGHT * FLOORS), anchorMin=[0.5, 1], anchorMax=[0.5, 1],
                                  pivot=[0.5, 1])], [_floor(i) for i in range(FLOORS)])
    floor_list = node("FloorList", [rect((0, -HEADER / 2), (0, -HEADER), anchorMin=[0, 0], anchorMax=[1, 1]),
                                    {"type": "Image", "fields": {"color": "#00000000"}}, {"type": "Mask"},
                                    {"type": "ScrollRect", "fields": {"content": {"path": FLOOR_ROWS},
                                                                      "viewport": {"path": "FloorList"},
                                                                      "horizontal": False}}], [floors])
    lock = node("Lock", [stretch(), {"type": "Image", "fields": {"color": "#000000E0"}}],
                [label("Text", (0, 0), (900, 200), font=48)])
    root = {"components": [stretch(), {"type": "UIPanelMiner", "fields": {
        "m_ButtonAll": {"path": "ButtonAll"}, "m_ButtonWorking": {"path": "ButtonWorking"},
        "m_ButtonStoneInventory": {"path": "ButtonStones"}, "m_ButtonNextFloor": {"path": "ButtonNext"},
        "m_ButtonPreviousFloor": {"path": "ButtonPrevious"}, "m_PanelLock": {"path": "Lock"},
        "m_TextUnlockRequire": {"path": "Lock/Text"},
        "m_UIMinerFloors": [{"path": f"{FLOOR_ROWS}/Floor{i}"} for i in range(FLOORS)]}}],
        "children": [
            _at_top(_ticket_bar()),
            _at_top(button("ButtonStones", (380, -85), (200, 90), "button_blue", 6812)),
            _at_top(button("ButtonAll", (-200, -165), (260, 80), "button_tab", 6800)),
            _at_top(button("ButtonWorking", (200, -165), (260, 80), "button_tab", 6801)),
            _at_top(button("ButtonPrevious", (-440, -165), (90, 80), "button_left", None)),
            _at_top(button("ButtonNext", (440, -165), (90, 80), "button_right", None)),
            floor_list, lock,
        ]}
    return {"name": PAGE, "root": root}


def _panel(children, size=(960, 1300)):
    return node("Panel", [rect((0, 0), size), {"type": "Image", "fields": {"sprite": "popup_frame"}}], children)


def _close():
    return button("ButtonClose", (420, 600), (110, 110), "button_close", None, "OnClose")


def _hero_card():
    root = {"components": [rect((0, 0), (150, 170)), {"type": "UIMineHero", "fields": {
        "m_UIHeroIcon": {"path": "Icon"}, "m_ImageTicked": {"path": "Ticked"}, "m_PanelLock": {"path": "Lock"},
        "m_TextMine": {"path": "Lock/Floor"}}}, {"type": "Image", "fields": {"color": "#00000001"}},
        {"type": "Button", "fields": {"onClick": [{"target": "", "method": "OnClick"}]}}],
        "children": [
            _rooted(hero_icon("Icon", (0, 10)), "Icon"),
            image("Ticked", (45, 55), (50, 50), "ico-tick"),
            node("Lock", [rect((0, 0), (150, 170)), {"type": "Image", "fields": {"color": "#000000A0", "raycastTarget": False}}],
                 [label("Floor", (0, 0), (150, 50), font=26)]),
        ]}
    return {"name": HERO_CARD, "root": root}


def _slot(index):
    name = f"Slot{index + 1}"
    path = f"Panel/Slots/{name}"
    return node(name, [rect((-220 + 220 * index, 0), (170, 170)), {"type": "UIMineSlotHero", "fields": {
        "m_SlotID": index + 1, "m_ButtonRemove": {"path": f"{path}/ButtonRemove"},
        "m_UIHeroIcon": {"path": f"{path}/Icon"}}}, {"type": "Image", "fields": {"sprite": "frame_slot"}}], [
        _rooted(hero_icon("Icon", (0, 0)), f"{path}/Icon"),
        button("ButtonRemove", (65, 65), (50, 50), "button_remove", None),
    ])


def _add_hero():
    grid = node("Heroes", [rect((0, -150), (900, 560)), {"type": "GridLayoutGroup", "fields": {
        "cellSize": [150, 170], "cellSpacing": [20, 20], "constraintCount": 5}}])
    rewards = node("Rewards", [rect((0, 170), (600, 200)), {"type": "HorizontalLayoutGroup"}])
    return popup("UI/PopupAddHeroToMine", "PopupAddHeroToMine", {
        "m_ButtonConfirm": {"path": "Panel/ButtonConfirm"}, "m_TextFloor": {"path": "Panel/Floor"},
        "m_TextTime": {"path": "Panel/Time"}, "m_TextBonusFromHeroes": {"path": "Panel/Bonus"},
        "m_UIMineHeroTemplate": {"template": HERO_CARD}, "m_UIMineHeroParent": {"path": "Panel/Heroes"},
        "m_UIMineSlotHero": [{"path": f"Panel/Slots/Slot{i + 1}"} for i in range(WORKERS)],
        "m_UIItemRewardTemplate": {"template": REWARD_CARD}, "m_UIItemRewardParent": {"path": "Panel/Rewards"}},
        [blocker(), _panel([
            label("Floor", (0, 590), (700, 80), font=52), label("Time", (0, 520), (500, 60), font=36),
            node("Slots", [rect((0, 390), (700, 180))], [_slot(i) for i in range(WORKERS)]),
            label("Bonus", (0, 280), (700, 50), font=32), rewards, grid,
            button("ButtonCancel", (-200, -560), (300, 120), "button_grey", 6807, "OnCancel"),
            button("ButtonConfirm", (200, -560), (300, 120), "button_green", 6806, "OnConfirm"),
        ])],
        [("m_ButtonCancel", "Panel/ButtonCancel")])


def _challenge():
    guards = node("Enemies", [rect((0, 200), (800, 160))],
                  [image(f"Enemy{i}", (-320 + 160 * i, 0), (140, 140)) for i in range(GUARDS)])
    return popup("UI/PopupChallengeMine", "PopupChallengeMine", {
        "m_ButtonFreeFight": {"path": "Panel/ButtonFight"}, "m_TextMineFloor": {"path": "Panel/Floor"},
        "m_TextRewardGold": {"path": "Panel/Gold/Amount"}, "m_TextRewardEssence": {"path": "Panel/Essence/Amount"},
        "m_EnemyImages": [{"path": f"Panel/Enemies/Enemy{i}"} for i in range(GUARDS)],
        "m_PanelEnemy": {"path": "Panel/Enemies"}},
        [blocker(), _panel([
            label("Floor", (0, 520), (700, 90), font=56), guards,
            node("Gold", [rect((-200, -60), (300, 120))], [image("Icon", (-90, 0), (90, 90), "ico-gold"),
                                                             label("Amount", (60, 0), (180, 80))]),
            node("Essence", [rect((200, -60), (300, 120))], [image("Icon", (-90, 0), (90, 90), "ico-essence"),
                                                               label("Amount", (60, 0), (180, 80))]),
            node("Ticket", [rect((0, -300), (300, 80))], [image("Icon", (-60, 0), (70, 70), "ico-mine-ticket"),
                                                          label("Amount", (40, 0), (100, 70), text="1")]),
            button("ButtonFight", (0, -460), (360, 130), "button_red", 6802),
            _close(),
        ], size=(960, 1240))],
        [("m_ButtonFight", "Panel/ButtonFight"), ("m_ButtonClose", "Panel/ButtonClose")])


def _rewards_list(path):
    return node("Rewards", [rect((0, 0), (700, 280)), {"type": "HorizontalLayoutGroup"}])


def _end_challenge():
    return popup("UI/PopupEndChallengeMine", "PopupEndChallengeMine", {
        "m_TextFloor": {"path": "Panel/Floor"}, "m_TextResult": {"path": "Panel/Result"},
        "m_ImageResult": {"path": "Panel/ResultImage"},
        "m_UIRewardTemplate": {"template": REWARD_CARD}, "m_UIRewardParent": {"path": "Panel/Rewards"}},
        [blocker(), _panel([
            label("Result", (0, 380), (700, 100), font=64), image("ResultImage", (0, 250), (200, 120), "ico-victory"),
            label("Floor", (0, 150), (700, 70), font=44), _rewards_list("Panel/Rewards"),
            button("ButtonNext", (0, -380), (360, 130), "button_green", 6810, "OnNext"),
        ], size=(900, 1000))],
        [("m_ButtonNext", "Panel/ButtonNext")])


def _claim():
    return popup("UI/PopupClaimMine", "PopupClaimMine", {
        "m_UIRewardTemplate": {"template": REWARD_CARD}, "m_UIRewardParent": {"path": "Panel/Rewards"}},
        [blocker(), _panel([
            label("Title", (0, 300), (700, 90), 6803, upper=True, font=56), _rewards_list("Panel/Rewards"),
            button("ButtonOk", (0, -300), (360, 130), "button_green", 6803, "OnClose"),
        ], size=(900, 860))],
        [("m_ButtonOk", "Panel/ButtonOk")])


def _speed_up():
    buttons = node("Buttons", [rect((0, -200), (800, 200))], [
        button("ButtonWatchVideo", (-200, 0), (320, 150), "button_green", 6809),
        node("ButtonGem", [rect((200, 0), (320, 150)), {"type": "Image", "fields": {"sprite": "button_blue"}},
                           {"type": "Button"}],
             [image("Icon", (-60, 0), (60, 60), "ico-gem", raycast=False), label("Price", (40, 0), (160, 80))]),
        label("VideoBenefit", (-200, 110), (320, 60), font=32),
        label("GemBenefit", (200, 110), (320, 60), font=32),
    ])
    return popup("UI/PopupMineSpeedUp", "PopupMineSpeedUp", {
        "m_TextCurrentProgressTime": {"path": "Panel/Time"},
        "m_TextVideoBenefit": {"path": "Panel/Buttons/VideoBenefit"},
        "m_TextGemBenefit": {"path": "Panel/Buttons/GemBenefit"},
        "m_TextGemPrice": {"path": "Panel/Buttons/ButtonGem/Price"},
        "m_PanelButton": {"path": "Panel/Buttons"}, "m_ButtonFree": {"path": "Panel/ButtonFree"},
        "m_ButtonWatchVideo": {"path": "Panel/Buttons/ButtonWatchVideo"},
        "m_ButtonGem": {"path": "Panel/Buttons/ButtonGem"}},
        [blocker(), _panel([
            label("Title", (0, 330), (700, 90), 6804, upper=True, font=56),
            label("Time", (0, 150), (600, 90), font=64), buttons,
            button("ButtonFree", (0, -200), (360, 150), "button_green", 6808),
            _close(),
        ], size=(960, 900))],
        [("m_ButtonFree", "Panel/ButtonFree"), ("m_ButtonWatchVideo", "Panel/Buttons/ButtonWatchVideo"),
         ("m_ButtonGem", "Panel/Buttons/ButtonGem"), ("m_ButtonClose", "Panel/ButtonClose")])


def _ticket_shop():
    return popup("UI/PopupMineTicket", "PopupMineTicketShop", {
        "m_ButtonBuy": {"path": "Panel/ButtonBuy"}, "m_ButtonWatch": {"path": "Panel/ButtonWatch"},
        "m_TextGemPrice": {"path": "Panel/ButtonBuy/Price"}},
        [blocker(), _panel([
            label("Title", (0, 330), (700, 90), 6814, upper=True, font=56),
            node("ButtonBuy", [rect((-200, -60), (340, 200)), {"type": "Image", "fields": {"sprite": "button_blue"}},
                               {"type": "Button"}],
                 [label("Label", (0, 50), (340, 80), 6811, upper=True), image("Icon", (-60, -40), (60, 60), "ico-gem"),
                  label("Price", (40, -40), (160, 80), text="100")]),
            button("ButtonWatch", (200, -60), (340, 200), "button_green", 6809),
            _close(),
        ], size=(960, 860))],
        [("m_ButtonBuy", "Panel/ButtonBuy"), ("m_ButtonWatch", "Panel/ButtonWatch"),
         ("m_ButtonClose", "Panel/ButtonClose")])


def build():
    """Template name -> template."""
    templates = [_page(), _hero_card(), _add_hero(), _challenge(), _end_challenge(), _claim(), _speed_up(),
                 _ticket_shop()]
    return {template["name"]: template for template in templates}
