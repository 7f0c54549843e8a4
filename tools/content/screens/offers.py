"""The offer screens: the HUD's gift spider and win bonus box, the spider's offer popup, the win box
popup, the offline-gold popup and the daily gift ladder.

The spider and the win bonus box stand in for the HUD's placeholders of the same names, so the HUD's
references to them hold; the spider's object stays active (its clock runs from the HUD's start)."""

from .system import REWARD_CARD
from .widgets import blocker, button, image, label, node, popup, rect, stretch

# Screen labels: 6900-6949 (tools/texts/offers.json).
GIFT_BOX, GET_X5, MYSTERY_BOX, TOP_PRIZE, WELCOME_BACK, EARNED_AWAY = 6900, 6901, 6902, 6903, 6904, 6905
DAILY_GIFT, CLAIMED, WIN_BOX, NO_THANKS, BONUS_BOX, FREE_GIFT = 6906, 6907, 6908, 6909, 6910, 6911
CLAIM, WATCH_VIDEO, CLOSE = 127, 206, 6013

SPIDER_CONTROLLER = "VideoBoxSpider"
DAILY_GIFT_DAYS = 7


def spider_controller():
    return {"controller": {
        "name": SPIDER_CONTROLLER, "defaultState": "Idle",
        "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
        "clips": [{"name": "idle", "length": 1.0, "loop": True}, {"name": "hide", "length": 1.0, "loop": True}],
        "states": [{"name": "Idle", "clip": "idle"}, {"name": "Hide", "clip": "hide"}],
        "transitions": [{"to": "Idle", "trigger": "Idle"}, {"to": "Hide", "trigger": "Hide"}],
    }}


def documents():
    """Other documents of the family, by asset path."""
    return {f"animators/{SPIDER_CONTROLLER}": spider_controller()}


def _text(name, position, size, text="", font=48):
    return label(name, position, size, text=text, font=font)


def _card(name, position, parent):
    """A reward card inside a screen, in the reward card's own form; `parent` is its parent's path."""
    path = f"{parent}/{name}" if parent else name
    return node(name, [rect(position, (220, 260)), {"type": "UIItem", "fields": {
        "m_ImageItem": {"path": f"{path}/Content/Icon"}, "m_ImagePiece": {"path": f"{path}/Piece"},
        "m_Content": {"path": f"{path}/Content"}, "m_PanelClass": {"path": f"{path}/Class"},
        "m_TextAmount": {"path": f"{path}/Content/Amount"}, "m_ImageClass": {"path": f"{path}/Class/Icon"}}}],
        [image("Piece", (0, 0), (220, 260), "frame_piece"),
         node("Content", [rect((0, 0), (220, 260))], [image("Icon", (0, 20), (160, 160)), label("Amount", (0, -100), (220, 60))]),
         node("Class", [rect((-80, 100), (60, 60))], [image("Icon", (0, 0), (60, 60))])])


def _spider(hud):
    base = f"{hud}/VideoBoxSpider"
    box = node("ButtonOpenBox", [rect((0, -90), (160, 160)), {"type": "Image", "fields": {"sprite": "box_video"}},
                                 {"type": "Button"}], [label("Label", (0, -100), (200, 50), FREE_GIFT, font=30)])
    spider = node("Spider", [rect((0, 3000), (120, 120)), {"type": "Image", "fields": {"sprite": "spider", "raycastTarget": False}},
                             {"type": "Animator", "fields": {"controller": SPIDER_CONTROLLER}}], [box])
    markers = [node(name, [rect(position, (10, 10))]) for name, position in
               (("LeftPos", (-400, 0)), ("RightPos", (400, 0)), ("BottomPos", (0, -500)))]
    # The top edge of the screen: the spider comes down from above it.
    return node("VideoBoxSpider", [rect((0, 960), (1080, 10)), {"type": "UIVideoBoxSpider", "fields": {
        "m_Spider": {"path": f"{base}/Spider"}, "m_Animator": {"path": f"{base}/Spider"},
        "m_LeftPos": {"path": f"{base}/LeftPos"}, "m_RightPos": {"path": f"{base}/RightPos"},
        "m_BottomPos": {"path": f"{base}/BottomPos"}, "m_ButtonOpenBox": {"path": f"{base}/Spider/ButtonOpenBox"}}}],
        markers + [spider])


def _win_bonus_box(hud):
    base = f"{hud}/WinBonusBox"
    fill = node("Fill", [rect((-100, 0), (0, 20), pivot=[0, 0.5]),
                         {"type": "Image", "fields": {"sprite": "bar_fill", "raycastTarget": False}}])
    bar = node("Progress", [rect((0, -85), (200, 20)), {"type": "Image", "fields": {"sprite": "bar_frame", "raycastTarget": False}},
                            {"type": "UIProgressBar", "fields": {"m_FullProgressBar": {"path": f"{base}/Progress"},
                                                                 "m_ProgressBar": {"path": f"{base}/Progress/Fill"}}}], [fill])
    watch = node("ButtonWatch", [rect((0, 10), (160, 160)), {"type": "Image", "fields": {"sprite": "box_video"}},
                                 {"type": "Button", "fields": {"onClick": [{"target": base, "method": "OnWatchVideoOpenBox"}]}}],
                 [label("Label", (0, 0), (200, 60), BONUS_BOX, upper=True, font=30)])
    return node("WinBonusBox", [rect((-400, 290), (200, 200)), {"type": "UIWinBonusBox", "fields": {
        "m_UIProgress": {"path": f"{base}/Progress"}, "m_ButtonWatch": {"path": f"{base}/ButtonWatch"}}}],
        [watch, bar])


def attach_offer_widgets(hud, root="PanelIngame"):
    """Puts the spider and the win bonus box on the HUD in place of its placeholders."""
    made = {"VideoBoxSpider": _spider(root), "WinBonusBox": _win_bonus_box(root)}
    hud["children"] = [made.get(child["name"], child) for child in hud["children"]]
    return hud


def _offer_box():
    gold = node("PanelGold", [rect((0, 0), (900, 900))], [
        image("Gold", (0, 160), (300, 300), "icon_gold"), _text("GoldEarn", (0, -40), (700, 100), "0", font=72),
        button("ButtonWatchGold", (0, -220), (460, 130), "button_video", GET_X5),
        button("ButtonClaimGold", (0, -380), (360, 110), "button_green", CLAIM)], active=False)
    mystery = node("PanelMysteryBox", [rect((0, 0), (900, 900))], [
        label("TopPrize", (0, 300), (700, 80), TOP_PRIZE, upper=True), image("Hero", (0, 80), (300, 300)),
        button("ButtonWatch", (0, -220), (460, 130), "button_video", WATCH_VIDEO),
        label("Title", (0, -340), (700, 80), MYSTERY_BOX, upper=True)], active=False)
    panel = node("Panel", [rect((0, 0), (960, 1100)), {"type": "Image", "fields": {"sprite": "popup_frame"}}],
                 [label("Title", (0, 460), (800, 100), GIFT_BOX, upper=True, font=64), gold, mystery,
                  button("ButtonClose", (420, 500), (110, 110), "button_close", CLOSE)])
    fields = [("m_ButtonWatch", "Panel/PanelMysteryBox/ButtonWatch"), ("m_ButtonWatchGold", "Panel/PanelGold/ButtonWatchGold"),
              ("m_ButtonClose", "Panel/ButtonClose"), ("m_ButtonClaimGold", "Panel/PanelGold/ButtonClaimGold"),
              ("m_TextGoldEarn", "Panel/PanelGold/GoldEarn")]
    return popup("UI/PopupOfferVideo", "PopupOfferBox", {
        **{field: {"path": path} for field, path in fields},
        "m_ImageTopPrize": {"path": "Panel/PanelMysteryBox/Hero"},
        "m_PanelGold": {"path": "Panel/PanelGold"}, "m_PanelMysteryBox": {"path": "Panel/PanelMysteryBox"}},
        [blocker(), panel], fields)


def _offline_gold():
    gem = node("ButtonGemX3", [rect((-220, -260), (380, 150)), {"type": "Image", "fields": {"sprite": "button_gem"}},
                               {"type": "Button"}],
               [_text("GetX5", (0, 25), (380, 70), font=40), _text("Price", (20, -35), (300, 60), "20", font=36)])
    video = node("ButtonWatchX2", [rect((220, -260), (380, 150)), {"type": "Image", "fields": {"sprite": "button_video"}},
                                   {"type": "Button"}], [_text("GetX3", (0, 0), (380, 70), font=40)])
    panel = node("Panel", [rect((0, 0), (960, 1000)), {"type": "Image", "fields": {"sprite": "popup_frame"}}],
                 [label("Title", (0, 400), (800, 100), WELCOME_BACK, upper=True, font=64),
                  label("Earned", (0, 240), (800, 80), EARNED_AWAY),
                  image("Gold", (0, 80), (200, 200), "icon_gold"), _text("BaseIncome", (0, -60), (700, 100), "0", font=72),
                  gem, video, button("ButtonClose", (0, -420), (300, 110), "button_grey", CLOSE)])
    fields = [("m_TextBaseIncome", "Panel/BaseIncome"), ("m_TextGetX5", "Panel/ButtonGemX3/GetX5"),
              ("m_TextGetX3", "Panel/ButtonWatchX2/GetX3"), ("m_TextGemPrice", "Panel/ButtonGemX3/Price"),
              ("m_ButtonWatchX2", "Panel/ButtonWatchX2"), ("m_ButtonGemX3", "Panel/ButtonGemX3"),
              ("m_ButtonClose", "Panel/ButtonClose")]
    return popup("UI/PopupOfflineGold", "PopupOfflineGold", {field: {"path": path} for field, path in fields},
                 [blocker(), panel], fields)


def _daily_entry(i):
    name = f"Day{i + 1}"
    path = f"Panel/Days/{name}"
    row, column = divmod(i, 4)
    position = (-345 + 230 * column, 250 - 400 * row) if i < 4 else (-230 + 230 * column, 250 - 400 * row)
    glow = image("Glow", (0, 0), (230, 380), "glow", raycast=False)
    glow["components"].append({"type": "TweenAnimation", "fields": {
        "kind": "Scale", "endValue": [1.05, 1.05, 1], "duration": 0.6, "loops": -1, "loopType": "Yoyo", "autoPlay": False}})
    claimed = node("Claimed", [rect((0, 0), (220, 360)), {"type": "Image", "fields": {"color": "#00000080", "raycastTarget": False}}],
                   [image("Tick", (0, 20), (100, 100), "tick"), label("Label", (0, -80), (220, 60), CLAIMED, font=32)],
                   active=False)
    return node(name, [rect(position, (220, 360)), {"type": "UIDailyGift", "fields": {
        "m_UIItem": {"path": f"{path}/Card"}, "m_ButtonClaim": {"path": f"{path}/ButtonClaim"},
        "m_TextDay": {"path": f"{path}/Day"}, "m_ImageBG": {"path": f"{path}/BG"},
        "m_ActiveAnimation": {"path": f"{path}/Glow"}, "m_PanelClaimed": {"path": f"{path}/Claimed"},
        "m_PanelActiveGlow": {"path": f"{path}/Glow"},
        "m_BGSprites": ["daily_bg_common", "daily_bg_box", "daily_bg_rare"]}}],
        [glow, image("BG", (0, 0), (220, 360), "daily_bg_common"), _text("Day", (0, 150), (220, 50), font=32),
         _card("Card", (0, 10), path), button("ButtonClaim", (0, -140), (200, 70), "button_green", CLAIM), claimed])


def _daily_gift():
    entries = [_daily_entry(i) for i in range(DAILY_GIFT_DAYS)]
    panel = node("Panel", [rect((0, 0), (1000, 1300)), {"type": "Image", "fields": {"sprite": "popup_frame"}}],
                 [label("Title", (0, 560), (800, 100), DAILY_GIFT, upper=True, font=64),
                  node("Days", [rect((0, 0), (1000, 900))], entries),
                  _text("TimeToNextDay", (0, -520), (800, 70), font=40),
                  button("ButtonClose", (440, 600), (110, 110), "button_close", CLOSE, "OnClose")])
    return popup("UI/PopupDailyGift", "PopupDailyGift", {
        "m_TextTimeToNextDay": {"path": "Panel/TimeToNextDay"},
        "m_UIDailyGift": [{"path": f"Panel/Days/Day{i + 1}"} for i in range(DAILY_GIFT_DAYS)]},
        [blocker(), panel], [("m_ButtonClose", "Panel/ButtonClose")])


def _win_box():
    panel = node("Panel", [rect((0, 0), (960, 1000)), {"type": "Image", "fields": {"sprite": "popup_frame"}}],
                 [label("Title", (0, 400), (800, 100), WIN_BOX, upper=True, font=64),
                  node("Rewards", [rect((0, 60), (900, 300)), {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20}}]),
                  button("ButtonWatch", (0, -220), (460, 130), "button_video", WATCH_VIDEO),
                  button("ButtonClaim", (0, -220), (360, 130), "button_green", CLAIM),
                  button("ButtonSkip", (0, -380), (360, 100), "button_grey", NO_THANKS)])
    fields = [("m_ButtonWatch", "Panel/ButtonWatch"), ("m_ButtonClaim", "Panel/ButtonClaim"), ("m_ButtonSkip", "Panel/ButtonSkip")]
    return popup("UI/PopupOfferWinBox", "PopupOfferWinBox", {
        **{field: {"path": path} for field, path in fields},
        "m_UIRewardTemplate": {"template": REWARD_CARD}, "m_UIRewardParent": {"path": "Panel/Rewards"}},
        [blocker(), panel], fields + [("m_UIRewardParent", "Panel/Rewards")])


def build():
    """Template name -> template."""
    templates = [_offer_box(), _offline_gold(), _daily_gift(), _win_box()]
    return {template["name"]: template for template in templates}
