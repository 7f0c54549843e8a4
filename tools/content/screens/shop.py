"""The SHOP page: its four sub-tabs (the daily sale, the free video gems, the ad-watch offers and
quests, and the box list of the reward screens, embedded under the BOX tab)."""

from . import rewards
from .widgets import button, image, label, node, rect, stretch

PAGE = "UI/Pages/Shop"
LADDER = "UI/Shop/PanelAdsPackage"
SALE_ROWS = 4
LADDER_STEPS = 6
# The page is laid out about the centre of its cell: the panel shows 1080 by 1387 of it when full,
# the middle 1080 by 619 when half open.
ROW_SIZE, ROW_CARD, ROW_BUTTON, ROW_BUTTON_SIZE = (960, 145), (130, 140), (330, 0), (240, 100)

# Screen labels: 6950-6999 (tools/texts/shop.json).
HOT, GEMS, VIDEOS, BOXES, DAILY_SALE, BOUGHT, FREE_GEMS, NEXT_FREE_GEMS = 6950, 6951, 6952, 6953, 6954, 6955, 6956, 6957
GOLD_OFFER, ESSENCE_OFFER, ITEM_OFFER, SPIN_OFFER, NEXT_VIDEO, DONE_TODAY = 6958, 6959, 6960, 6961, 6962, 6963
WATCH_VIDEO, CLAIM, NORMAL_BOX, EPIC_BOX = 206, 127, rewards.NORMAL_BOX, rewards.EPIC_BOX

# Ladder name, its field, its title, its placement.
OFFERS = [("Gold", "m_UIAdsPackage_Gold", GOLD_OFFER, "SHOP_GOLD"),
          ("Essence", "m_UIAdsPackage_Essence", ESSENCE_OFFER, "SHOP_GOLD"),
          ("Item", "m_UIAdsPackage_Item", ITEM_OFFER, "SHOP_GOLD"),
          ("Spin", "m_UIAdsPackage_Spin", SPIN_OFFER, "SPIN")]
QUESTS = [("QuestGem", "m_UIAdsQuestGem", GEMS, "SHOP_GEM"),
          ("QuestNormalBox", "m_UIAdsQuestNormalBox", NORMAL_BOX, "FREE_BOX"),
          ("QuestEpicBox", "m_UIAdsQuestEpicBox", EPIC_BOX, "FREE_BOX")]


def _reroot(value, at):
    """A standalone template's paths and click targets made to start at `at` inside another one."""
    if isinstance(value, dict):
        result = {}
        for key, item in value.items():
            if key in ("path", "target") and isinstance(item, str):
                result[key] = f"{at}/{item}" if item else at
            else:
                result[key] = _reroot(item, at)
        return result
    if isinstance(value, list):
        return [_reroot(item, at) for item in value]
    return value


def _embedded(template_name, name, parent):
    """The root of another family's template as the child `name` of `parent` (a path)."""
    root = rewards.build()[template_name]["root"]
    return dict(_reroot(root, f"{parent}/{name}"), name=name)


def _card(name, position, path, size=(200, 240)):
    """A reward card in the reward card's own form; `path` is its own path from the page's root."""
    w, h = size
    return node(name, [rect(position, size), {"type": "UIItem", "fields": {
        "m_ImageItem": {"path": f"{path}/Icon"}, "m_TextAmount": {"path": f"{path}/Amount"},
        "m_ImagePiece": {"path": f"{path}/Piece"}, "m_PanelClass": {"path": f"{path}/Class"},
        "m_ImageClass": {"path": f"{path}/Class/Icon"}}}],
        [image("Piece", (0, 0), size, "frame_piece"), image("Icon", (0, h // 12), (w * 3 // 4, w * 3 // 4)),
         label("Amount", (0, -h * 2 // 5), (w, h // 4), font=h // 7),
         node("Class", [rect((-w * 7 // 20, h * 3 // 8), (w // 4, w // 4))], [image("Icon", (0, 0), (w // 4, w // 4))])])


def _sale_row(index):
    path = f"Panels/Hot/Sale/Rows/Sale{index}"
    return node(f"Sale{index}", [rect((-345 + 230 * index, 0), (220, 480)), {"type": "UISalePackage", "fields": {
        "m_ButtonBuy": {"path": f"{path}/ButtonBuy"}, "m_UIItem": {"path": f"{path}/Card"},
        "m_BoughtTicket": {"path": f"{path}/Bought"}, "m_ImageCurrency": {"path": f"{path}/ButtonBuy/Currency"},
        "m_TextPrice": {"path": f"{path}/ButtonBuy/Price"}}}],
        [_card("Card", (0, 80), f"{path}/Card"),
         node("ButtonBuy", [rect((0, -150), (210, 100)), {"type": "Image", "fields": {"sprite": "button_green"}},
                            {"type": "Button", "fields": {"onClick": [{"target": path, "method": "OnBuy"}]}}],
              [image("Currency", (-70, 0), (50, 50)), label("Price", (25, 0), (150, 80), font=34)]),
         node("Bought", [rect((0, -150), (210, 100))],
              [image("Tick", (-70, 0), (60, 60), "tick"), label("Label", (25, 0), (150, 80), BOUGHT, upper=True, font=30)],
              active=False)])


def _hot():
    sale = node("Sale", [rect((0, 0), (960, 1200)), {"type": "UIPanelDailySale", "fields": {
        "m_TextResetTime": {"path": "Panels/Hot/Sale/ResetTime"},
        "m_UISalePackages": [{"path": f"Panels/Hot/Sale/Rows/Sale{i}"} for i in range(SALE_ROWS)]}}],
        [label("Title", (0, 480), (900, 90), DAILY_SALE, upper=True, font=52),
         label("ResetTime", (0, 410), (900, 60), font=34),
         node("Rows", [rect((0, 40), (960, 480))], [_sale_row(i) for i in range(SALE_ROWS)])])
    return node("Hot", [stretch()], [sale])


def _gem():
    watch = node("ButtonWatch", [rect((0, -250), (460, 130)), {"type": "Image", "fields": {"sprite": "button_video"}},
                                 {"type": "Button"}], [label("Label", (0, 0), (460, 130), WATCH_VIDEO, upper=True)])
    waiting = node("Waiting", [rect((0, -250), (460, 130)), {"type": "Image", "fields": {
        "color": "#000000C0", "raycastTarget": True}}],
        [label("Label", (0, 30), (460, 50), NEXT_FREE_GEMS, font=30), label("Time", (0, -25), (460, 60), font=40)],
        active=False)
    free = node("FreeGems", [rect((0, 0), (700, 900)), {"type": "Image", "fields": {"sprite": "popup_frame"}}],
                [label("Title", (0, 320), (600, 90), FREE_GEMS, upper=True, font=52),
                 image("Icon", (0, 100), (220, 220), "icon_gem"), label("Amount", (0, -40), (300, 70), text="25", font=52),
                 watch, waiting])
    return node("Gem", [stretch()], [free], active=False)


def _watch_parts(path, waiting_text):
    """The watch button, the waiting panel with its countdown, and the tick of a row at `path`."""
    return [
        node("ButtonWatch", [rect(ROW_BUTTON, ROW_BUTTON_SIZE), {"type": "Image", "fields": {"sprite": "button_video"}},
                             {"type": "Button"}], [label("Label", (0, 0), ROW_BUTTON_SIZE, WATCH_VIDEO, upper=True, font=28)]),
        node("Waiting", [rect(ROW_BUTTON, ROW_BUTTON_SIZE), {"type": "Image", "fields": {"sprite": "button_grey"}}],
             [label("Label", (0, 22), (240, 36), NEXT_VIDEO, font=22), label("Time", (0, -20), (240, 46), font=32)],
             active=False),
        node("Ticked", [rect(ROW_BUTTON, ROW_BUTTON_SIZE)],
             [image("Tick", (-85, 0), (56, 56), "tick"), label("Label", (30, 0), (180, 80), waiting_text, font=24)],
             active=False),
    ]


def _offer_row(name, title, placement, y):
    path = f"Panels/Ads/Offers/{name}"
    fields = {
        "m_AdsType": placement, "m_UIItemReward": {"path": f"{path}/Card"},
        "m_TextDescription": {"path": f"{path}/Description"}, "m_TextTimeToNextDay": {"path": f"{path}/ResetTime"},
        "m_TextCooldownTime": {"path": f"{path}/Waiting/Time"}, "m_TextLimit": {"path": f"{path}/Limit"},
        "m_ButtonWatch": {"path": f"{path}/ButtonWatch"}, "m_PanelWaiting": {"path": f"{path}/Waiting"},
        "m_PanelTicked": {"path": f"{path}/Ticked"}}
    return node(name, [rect((0, y), ROW_SIZE), {"type": "UIAdsPackage2", "fields": fields},
                       {"type": "Image", "fields": {"sprite": "frame_row", "raycastTarget": False}}],
                [_card("Card", (-400, 0), f"{path}/Card", ROW_CARD),
                 label("Title", (-90, 45), (420, 40), title, upper=True, font=30),
                 label("Description", (-90, 12), (420, 30), font=22),
                 label("Limit", (-90, -20), (420, 30), font=22), label("ResetTime", (-90, -50), (420, 30), font=20),
                 *_watch_parts(path, DONE_TODAY)])


def _quest_row(name, title, placement, y):
    path = f"Panels/Ads/Quests/{name}"
    bar = node("Progress", [rect((-90, -22), (380, 30)), {"type": "UIProgressBar", "fields": {
        "m_FullProgressBar": {"path": f"{path}/Progress"}, "m_ProgressBar": {"path": f"{path}/Progress/Fill"},
        "m_TextProgress": {"path": f"{path}/Progress/Text"}}}, {"type": "Image", "fields": {"sprite": "bar_back"}}],
        [node("Fill", [rect((0, 0), (380, 30), anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5]),
                       {"type": "Image", "fields": {"sprite": "bar_fill", "raycastTarget": False}}]),
         label("Text", (0, 0), (380, 30), font=22)])
    fields = {
        "m_AdsType": placement, "m_UIItemReward": {"path": f"{path}/Card"},
        "m_TextWaitingTime": {"path": f"{path}/Waiting/Time"}, "m_TextLimit": {"path": f"{path}/Limit"},
        "m_TextDescription": {"path": f"{path}/Description"}, "m_UIProgressBar": {"path": f"{path}/Progress"},
        "m_PanelWaiting": {"path": f"{path}/Waiting"}, "m_Ticked": {"path": f"{path}/Ticked"},
        "m_ButtonWatch": {"path": f"{path}/ButtonWatch"}, "m_ButtonClaim": {"path": f"{path}/ButtonClaim"}}
    claim = button("ButtonClaim", ROW_BUTTON, ROW_BUTTON_SIZE, "button_green", CLAIM)
    claim["active"] = False
    return node(name, [rect((0, y), ROW_SIZE), {"type": "UIAdsQuest", "fields": fields},
                       {"type": "Image", "fields": {"sprite": "frame_row", "raycastTarget": False}}],
                [_card("Card", (-400, 0), f"{path}/Card", ROW_CARD),
                 label("Title", (-90, 45), (420, 40), title, upper=True, font=30),
                 label("Description", (-90, 12), (420, 30), font=22), bar,
                 label("Limit", (-90, -52), (420, 30), font=22),
                 *_watch_parts(path, DONE_TODAY), claim])


def _ads():
    offers = node("Offers", [rect((0, 230), (960, 600))],
                  [_offer_row(name, title, placement, 225 - 150 * i)
                   for i, (name, _, title, placement) in enumerate(OFFERS)])
    quests = node("Quests", [rect((0, -385), (960, 450))],
                  [_quest_row(name, title, placement, 150 - 150 * i)
                   for i, (name, _, title, placement) in enumerate(QUESTS)])
    return node("Ads", [stretch(), {"type": "UIPanelAdsPackages", "fields": {
        "m_TextResetTime": {"path": "Panels/Ads/ResetTime"},
        **{field: {"path": f"Panels/Ads/Offers/{name}"} for name, field, _, _ in OFFERS},
        **{field: {"path": f"Panels/Ads/Quests/{name}"} for name, field, _, _ in QUESTS}}}],
        [label("ResetTime", (0, 580), (900, 50), font=30), offers, quests], active=False)


def _box():
    """The box list, its rows drawn closer so that it and its video button fit under the tabs."""
    box = _embedded("UI/PanelBox", "Box", "Panels")
    box["active"] = False
    for child in box["children"]:
        if child["name"] == "Rows":
            for i, row in enumerate(child["children"]):
                _place(row, (0, 450 - 250 * i), (960, 240))
        if child["name"] in ("ButtonVideo", "VideoCountdown"):
            _place(child, (0, -520))
    return box


def _place(tree, position, size=None):
    for component in tree["components"]:
        if component["type"] == "RectTransform":
            component["fields"]["anchoredPosition"] = list(position)
            if size:
                component["fields"]["sizeDelta"] = list(size)


def _tab(name, x, text_id):
    return button(name, (x, 0), (250, 100), "button_tab", text_id)


def _page():
    ads_tab = _tab("ButtonAds", 130, VIDEOS)
    ads_tab["children"].append(image("Dot", (105, 35), (36, 36), "dot_red"))
    box = _box()
    panels = node("Panels", [rect((0, -60), (1040, 1260))], [_hot(), _gem(), _ads(), box])
    root = {"components": [stretch(), {"type": "UIPanelShop", "fields": {
        "m_TextRemainingAdsBoxTime": {"path": "Panels/Gem/FreeGems/Waiting/Time"},
        "m_PanelWaiting": {"path": "Panels/Gem/FreeGems/Waiting"}, "m_AdsPackNotify": {"path": "Tabs/ButtonAds/Dot"},
        "m_UIPanelDailySale": {"path": "Panels/Hot/Sale"}, "m_UIPanelAdsPackages": {"path": "Panels/Ads"},
        "m_UIPanelBox": {"path": "Panels/Box"}, "m_ButtonWatch": {"path": "Panels/Gem/FreeGems/ButtonWatch"},
        "m_ButtonHot": {"path": "Tabs/ButtonHot"}, "m_ButtonGem": {"path": "Tabs/ButtonGem"},
        "m_ButtonAds": {"path": "Tabs/ButtonAds"}, "m_ButtonBox": {"path": "Tabs/ButtonBox"},
        "m_PanelHots": [{"path": "Panels/Hot"}], "m_PanelGems": [{"path": "Panels/Gem"}],
        "m_PanelBoxes": [{"path": "Panels/Box"}]}}],
        "children": [
            node("Tabs", [rect((0, 630), (1040, 100))], [_tab("ButtonHot", -390, HOT), _tab("ButtonGem", -130, GEMS),
                                                       ads_tab, _tab("ButtonBox", 390, BOXES)]),
            panels,
        ]}
    return {"name": PAGE, "root": root}


def _ladder_step(index):
    name = f"Step{index}"
    path = f"Steps/{name}"
    buy = node("ButtonBuy", [rect(ROW_BUTTON, ROW_BUTTON_SIZE), {"type": "Image", "fields": {"sprite": "button_green"}},
                             {"type": "Button"}],
               [image("Currency", (-70, 0), (50, 50)), label("Price", (25, 0), (150, 80), font=30)])
    return node(name, [rect((0, 450 - 150 * index), ROW_SIZE), {"type": "UIAdsPackage", "fields": {
        "m_AdsType": "SHOP_GOLD", "m_UIItem": {"path": f"{path}/Card"}, "m_ButtonBuy": {"path": f"{path}/ButtonBuy"},
        "m_ImageCurrency": {"path": f"{path}/ButtonBuy/Currency"}, "m_TextPrice": {"path": f"{path}/ButtonBuy/Price"},
        "m_ButtonWatch": {"path": f"{path}/ButtonWatch"}, "m_PanelTicked": {"path": f"{path}/Ticked"},
        "m_PanelWaiting": {"path": f"{path}/Waiting"}, "m_TextWaitingTime": {"path": f"{path}/Waiting/Time"},
        "m_PanelLocked": {"path": f"{path}/Locked"}}},
        {"type": "Image", "fields": {"sprite": "frame_row", "raycastTarget": False}}],
        [_card("Card", (-400, 0), f"{path}/Card", ROW_CARD), buy, *_watch_parts(path, BOUGHT),
         node("Locked", [rect((0, 0), ROW_SIZE), {"type": "Image", "fields": {"color": "#00000080",
                                                                             "raycastTarget": True}}], active=False)])


def _step_ladder():
    """The step-ladder view of one ad offer; no screen shows it."""
    root = {"components": [stretch(), {"type": "UIPanelAdsPackage", "fields": {
        "m_UIAdsPackages": [{"path": f"Steps/Step{i}"} for i in range(LADDER_STEPS)]}}],
        "children": [node("Steps", [rect((0, 0), (960, 1200))], [_ladder_step(i) for i in range(LADDER_STEPS)])]}
    return {"name": LADDER, "root": root}


def build():
    """Template name -> template."""
    templates = [_page(), _step_ladder()]
    return {template["name"]: template for template in templates}
