"""The battle HUD's own tree under "Scenes/MainCanvas": the power roll with its markers, the result
icons and texts, the fight border, the shortcut buttons with their dots, the win-streak markers and
the developer panel (only with the developer's tools). Parts with labels are stored shown, so their
texts wake with the tree; the HUD hides what is not due at its first frame. The panels of the HUD's other
components join it from their own modules."""

from .widgets import button, image, label, node, rect, stretch

# Screen labels of the HUD: 6100-6199.
WHEEL, GIFT, MISSIONS, OFFERS, LINE_UP, INVENTORY, AUTO, VICTORY, DEFEAT, TAP_TO_FIGHT, OPTIONS, STREAK = range(6100, 6112)
DEVELOPER, UNLOCK_HEROES, SET_LEVEL, ADD_GOLD, ADD_GEMS, TIME_SCALE = 6150, 6152, 6153, 6154, 6155, 6156
CLOSE = 6013

# The bar's markers from each end inward, in canvas units from its centre.
MARKERS = [420, 300, 180, 60]
WIN_STREAK_MARKERS = 5
HUD = "PanelIngame"


def _dot(name="Dot"):
    return node(name, [rect((50, 50), (36, 36)), {"type": "Image", "fields": {"sprite": "dot_red", "raycastTarget": False}}],
                active=False)


def _shortcut(name, position, sprite, text_id):
    shortcut = button(name, position, (150, 150), sprite, text_id)
    shortcut["children"].append(_dot())
    return shortcut


def _roll():
    markers = [node(f"{side}{i}", [rect((sign * x, 0), (4, 60))])
               for side, sign in (("Left", -1), ("Right", 1)) for i, x in enumerate(MARKERS)]
    pointer = node("PickPoint", [rect((0, 0), (20, 90)), {"type": "Image", "fields": {"sprite": "roll_pointer",
                                                                                          "raycastTarget": False}}])
    line = node("PowerLine", [rect((0, 0), (900, 60)), {"type": "Image", "fields": {"sprite": "roll_bar"}},
                              {"type": "CanvasGroup"},
                              {"type": "UITutorialPoint", "fields": {"m_TutorialStep": "START_FIGHT"}}],
                markers + [pointer, label("Hint", (0, 70), (600, 60), TAP_TO_FIGHT, font=32)])
    timer = node("RollTimer", [rect((0, -60), (900, 20)), {"type": "UIProgressBar", "fields": {
        "m_FullProgressBar": {"path": f"{HUD}/RollPower/RollTimer"},
        "m_ProgressBar": {"path": f"{HUD}/RollPower/RollTimer/Fill"}}}],
        [node("Fill", [rect((0, 0), (900, 20)), {"type": "Image", "fields": {"sprite": "roll_timer"}}])])
    line_up = button("ButtonLineUp", (-380, -160), (220, 110), "button_blue", LINE_UP)
    line_up["children"].append(_dot("LineUpNotify"))
    inventory = button("ButtonInventory", (380, -160), (220, 110), "button_blue", INVENTORY)
    auto = node("PanelAutoFight", [rect((0, -160), (220, 110))], [
        node("CheckBoxAuto", [rect((-60, 0), (80, 80)), {"type": "Image", "fields": {"sprite": "checkbox"}},
                              {"type": "Toggle"}]),
        label("Label", (40, 0), (120, 80), AUTO, upper=True)])
    booster = node("AttackBooster", [rect((0, 160), (300, 100))], active=False)  # the HUD panels fill it
    hand = image("TutorialHand", (0, -40), (120, 120), "tutorial_hand")
    hand["active"] = False
    root = f"{HUD}/RollPower"
    fields = {
        "m_PickPoint": {"path": f"{root}/PowerLine/PickPoint"}, "m_Speed": 1.2,
        "m_CheckBoxAuto": {"path": f"{root}/PanelAutoFight/CheckBoxAuto"},
        "m_ButtonLineUp": {"path": f"{root}/ButtonLineUp"}, "m_ButtonInventory": {"path": f"{root}/ButtonInventory"},
        "m_PowerLine": {"path": f"{root}/PowerLine"}, "m_LineUpNotify": {"path": f"{root}/ButtonLineUp/LineUpNotify"},
        "m_PanelAutoFight": {"path": f"{root}/PanelAutoFight"}, "m_UITutorialHand": {"path": f"{root}/TutorialHand"},
        "m_UIRollTimeProgress": {"path": f"{root}/RollTimer"},
        "m_LeftPowerPoints": [{"path": f"{root}/PowerLine/Left{i}"} for i in range(4)],
        "m_RightPowerPoints": [{"path": f"{root}/PowerLine/Right{i}"} for i in range(4)],
        "m_UIPanelAttackBooster": {"path": f"{root}/AttackBooster"},
    }
    # Its buttons' row just above the quest bar, which sits on the tab panel at its half height.
    return node("RollPower", [rect((0, 200), (1000, 400)), {"type": "UIPanelPickPower", "fields": fields}],
                [line, timer, line_up, inventory, auto, booster, hand])


def _editor():
    root = f"{HUD}/EditorPanel"
    level = node("InputLevel", [rect((-150, 200), (300, 100)), {"type": "Image", "fields": {"sprite": "input"}},
                                {"type": "InputField", "fields": {"characterLimit": 6}}])
    scale = node("TimeScale", [rect((0, -260), (700, 60)), {"type": "Image", "fields": {"sprite": "slider"}},
                               {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "onValueChanged": [
                                   {"target": root, "method": "OnTimeScaleChange"}]}}],
                 [label("Label", (0, 60), (700, 60), TIME_SCALE)])
    return node("EditorPanel", [stretch(), {"type": "Image", "fields": {"color": "#000000C0"}},
                                {"type": "PanelEditor", "fields": {"m_TimeScaleSlider": {"path": f"{root}/TimeScale"},
                                                                   "m_InputLevel": {"path": f"{root}/InputLevel"}}}],
                [label("Title", (0, 600), (800, 100), DEVELOPER, upper=True, font=56), level,
                 button("ButtonChangeLevel", (200, 200), (300, 110), "button_green", SET_LEVEL, "ChangeLevel", root),
                 button("ButtonUnlockAllHero", (0, 60), (500, 110), "button_blue", UNLOCK_HEROES, "UnlockAllHero", root),
                 button("ButtonHackGold", (-200, -100), (340, 110), "button_blue", ADD_GOLD, "HackGold", root),
                 button("ButtonHackGem", (200, -100), (340, 110), "button_blue", ADD_GEMS, "HackGem", root), scale,
                 button("ButtonClose", (0, -480), (300, 110), "button_grey", CLOSE, "OnShowEditorPanel", HUD)])


def _icon(name, sprite, text_id):
    icon = image(name, (0, 200), (500, 200), sprite)
    icon["children"] = [label("Label", (0, 0), (500, 200), text_id, upper=True, font=80)]
    return icon


def _hidden_label(name, position, size, font=64):
    text = label(name, position, size, font=font)
    text["active"] = False
    return text


def children():
    """The HUD's own objects, after the anchors."""
    bonus = _hidden_label("TextBonusMultipler", (0, 320), (800, 120), font=90)
    bonus["children"] = [label("TextBonusMultiplerAttack", (0, -90), (800, 80))]
    border = image("FightBorder", (0, 0), (0, 0), "border_boss")
    border["components"][0]["fields"].update({"anchorMin": [0, 0], "anchorMax": [1, 1]})
    border["active"] = False
    streak = node("WinStreak", [rect((0, 760), (400, 60))],
                  [node(f"Marker{i}", [rect((-160 + 80 * i, 0), (60, 60)),
                                       {"type": "Image", "fields": {"sprite": "win_streak", "raycastTarget": False}}],
                        [label("Label", (0, -40), (80, 30), STREAK, font=20)])
                   for i in range(WIN_STREAK_MARKERS)])
    placeholders = [node(name, [rect(position, (200, 200))], active=False)
                    for name, position in (("WinBonusBox", (380, 0)), ("VideoBoxSpider", (-380, 200)),
                                           ("TextFight", (0, 200)))]
    currencies = [
        node("Gold", [rect((-260, 880), (240, 80)), {"type": "UIGold", "fields": {"m_TextGold": {"path": f"{HUD}/Gold/Text"}}}],
             [label("Text", (0, 0), (240, 80))]),
        node("Gem", [rect((40, 880), (200, 80)), {"type": "UIGem", "fields": {"m_TextGem": {"path": f"{HUD}/Gem/Text"}}}],
             [label("Text", (0, 0), (200, 80))]),
    ]
    editor = button("ButtonEditor", (-440, 800), (150, 150), "button_grey", DEVELOPER, "OnShowEditorPanel", HUD)
    return [
        *currencies,
        _shortcut("ButtonSpin", (-440, 600), "button_wheel", WHEEL),
        _shortcut("ButtonDailyGift", (-440, 420), "button_gift", GIFT),
        _shortcut("ButtonMission", (440, 600), "button_mission", MISSIONS),
        _shortcut("ButtonAdsPackage", (440, 420), "button_offer", OFFERS),
        _shortcut("ButtonSettings", (440, 800), "button_settings", OPTIONS),
        editor,
        _icon("WinIcon", "icon_win", VICTORY), _icon("LoseIcon", "icon_lose", DEFEAT),
        bonus, _hidden_label("TextBossFight", (0, 480), (900, 100)), _hidden_label("TextFightingCountdown", (0, 0), (300, 120)),
        border, streak, *placeholders, _roll(), _editor(),
    ]


def component():
    """The HUD's screen component with its references."""
    def at(path):
        return {"path": f"{HUD}/{path}"}
    return {"type": "PanelIngame", "fields": {
        "m_UIPanelRollPower": at("RollPower"), "m_TextBonusMultipler": at("TextBonusMultipler"),
        "m_TextBonusMultiplerAttack": at("TextBonusMultipler/TextBonusMultiplerAttack"),
        "m_TextBossFight": at("TextBossFight"), "m_TextFightingCountdown": at("TextFightingCountdown"),
        "m_DailyGiftNotify": at("ButtonDailyGift/Dot"), "m_SpinNotify": at("ButtonSpin/Dot"),
        "m_AdsNotify": at("ButtonAdsPackage/Dot"), "m_NotifyAchievement": at("ButtonMission/Dot"),
        "m_EditorPanel": at("EditorPanel"), "m_ButtonEditor": at("ButtonEditor"), "m_UIPanelWinBonusBox": at("WinBonusBox"),
        "m_UIVideoBoxSpider": at("VideoBoxSpider"), "m_AnimatorTextFight": at("TextFight"),
        "m_WinIcon": at("WinIcon"), "m_LoseIcon": at("LoseIcon"),
        "m_ButtonSpin": at("ButtonSpin"), "m_ButtonDailyGift": at("ButtonDailyGift"),
        "m_ButtonSettings": at("ButtonSettings"), "m_ButtonMission": at("ButtonMission"),
        "m_ButtonAdsPackage": at("ButtonAdsPackage"),
        "m_GoldIconPos": at("GoldIconPos"), "m_GemIconPos": at("GemIconPos"),
        "m_InventoryButtonPos": at("InventoryButtonPos"), "m_BoxButtonPos": at("BoxButtonPos"),
        "m_ImageFightBorder": at("FightBorder"), "m_FightSprites": ["border_boss", "border_mine"],
        "m_WinStreakBonuses": [at(f"WinStreak/Marker{i}") for i in range(WIN_STREAK_MARKERS)],
    }}
