"""The level results, the boss fight's popups and the boosters."""

from .widgets import blocker, button, image, label, node, popup, rect

REWARD_CARD = "UI/RewardCard"
CLOSE, OK, REWARDS = 6013, 6005, 6004
BOOST_SECONDS = 900
# (row, booster, description text)
BOOSTERS = [("Gold", "DOUBLE_GOLD", 6322), ("AutoTap", "AUTO_TAP", 6325),
            ("Attack", "ATTACK", 6323), ("Armor", "ARMOR", 6324)]


def _panel(children, size=(900, 1100)):
    return node("Panel", [rect((0, 0), size), {"type": "Image", "fields": {"sprite": "popup_frame"}}], children)


def _title(text_id, y=460):
    return label("Title", (0, y), (800, 100), text_id, upper=True, font=56)


def _bar(name, position, size=(700, 50), parent="Panel"):
    """A progress bar under `parent` (its path): its frame, the fill and the label on top."""
    fill = node("Fill", [rect((0, 0), size, pivot=[0, 0.5], anchorMin=[0, 0.5], anchorMax=[0, 0.5]),
                         {"type": "Image", "fields": {"sprite": "bar_fill", "raycastTarget": False}}])
    bar = node(name, [rect(position, size), {"type": "Image", "fields": {"sprite": "bar_frame", "raycastTarget": False}}],
               [fill, label("Text", (0, 0), size)])
    base = f"{parent}/{name}"
    bar["components"].append({"type": "UIProgressBar", "fields": {
        "m_FullProgressBar": {"path": base}, "m_ProgressBar": {"path": f"{base}/Fill"},
        "m_TextProgress": {"path": f"{base}/Text"}}})
    return bar


def _rewards(y):
    return node("Rewards", [rect((0, y), (820, 260)), {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20}}])


def _campaign_quit():
    return popup("UI/PopupCampaignQuit", "PopupCampaignQuit", {},
                 [blocker(), _panel([_title(6300, 300), label("Message", (0, 80), (800, 240), 6301),
                                     button("ButtonQuit", (-200, -300), (340, 130), "button_red", 6302, "OnQuit"),
                                     button("ButtonClose", (200, -300), (340, 130), "button_grey", 6303, "OnClose")],
                                    (900, 800))],
                 [("m_ButtonQuit", "Panel/ButtonQuit"), ("m_ButtonClose", "Panel/ButtonClose")])


def _lose_level():
    return popup("UI/PopupLoseLevel", "PopupLoseLevel", {
        "m_UIWinStreakProgressBar": {"path": "Panel/WinStreak"}, "m_UIProgressNextMatch": {"path": "Panel/NextMatch"},
        "m_ButtonClose": {"path": "Panel/ButtonClose"}},
        [blocker(), _panel([_title(6305), label("StreakLabel", (0, 200), (700, 70), 6308),
                            _bar("WinStreak", (0, 120)), _bar("NextMatch", (-0, -260), (600, 30)),
                            button("ButtonClose", (0, -400), (360, 130), "button_green", CLOSE)])],
        [("m_ButtonClose", "Panel/ButtonClose")])


def _win_level():
    points = [node(f"Point{i}", [rect((-262 + 175 * i, 0), (60, 60)),
                                 {"type": "Image", "fields": {"sprite": "streak_point", "raycastTarget": False}}])
              for i in range(4)]
    streak = _bar("WinStreak", (0, 60))
    streak["children"].append(node("Points", [rect((0, 0), (700, 60))], points))
    lock = node("LockWinStreak", [rect((0, 60), (740, 120)), {"type": "Image", "fields": {"color": "#000000C0"}}],
                [label("Text", (0, 0), (740, 120), 6309)])
    return popup("UI/PopupWinLevel", "PopupWinLevel", {
        "m_TextGoldEarn": {"path": "Panel/Gold/Text"}, "m_TextEXPEarn": {"path": "Panel/EXP/Text"},
        "m_ButtonNextWave": {"path": "Panel/ButtonNext"}, "m_ButtonWatchVideo": {"path": "Panel/ButtonWatchVideo"},
        "m_PanelLockWinStreak": {"path": "Panel/LockWinStreak"},
        "m_WinStreakPoints": [{"path": f"Panel/WinStreak/Points/Point{i}"} for i in range(4)],
        "m_UIProgressWinStreak": {"path": "Panel/WinStreak"}, "m_UIProgressNextMatch": {"path": "Panel/NextMatch"}},
        [blocker(), _panel([
            _title(6304), label("StreakLabel", (0, 150), (700, 70), 6308), streak, lock,
            node("Gold", [rect((-200, 300), (360, 90))], [image("Icon", (-130, 0), (80, 80), "icon_gold"),
                                                           label("Text", (40, 0), (260, 90))]),
            node("EXP", [rect((200, 300), (360, 90))], [image("Icon", (-130, 0), (80, 80), "icon_exp"),
                                                         label("Text", (40, 0), (260, 90))]),
            _bar("NextMatch", (0, -150), (600, 30)),
            button("ButtonWatchVideo", (0, -280), (420, 130), "button_video", 6307),
            button("ButtonNext", (0, -430), (360, 130), "button_green", 6306)])],
        [("m_ButtonNextWave", "Panel/ButtonNext"), ("m_ButtonWatchVideo", "Panel/ButtonWatchVideo")])


def _boss_challenge():
    # Its one label is the price, set by the code (red when the player cannot pay).
    gem = button("ButtonGemFight", (220, -330), (340, 130), "button_green", None)
    gem["children"] = [label("Label", (0, 0), (340, 130))]
    hp = image("HP", (0, 110), (700, 50), "bar_fill")
    hp["components"][1]["fields"]["fillAmount"] = 1.0
    return popup("UI/PopupBossChallenge", "PopupBossChallenge", {
        "m_TextBossName": {"path": "Panel/BossName"}, "m_TextFightTime": {"path": "Panel/FightTime"},
        "m_TextHP": {"path": "Panel/HPText"}, "m_TextGemPrice": {"path": "Panel/ButtonGemFight/Label"},
        "m_ButtonAcceptFight": {"path": "Panel/ButtonAccept"}, "m_ButtonWatch": {"path": "Panel/ButtonWatch"},
        "m_ButtonGemFight": {"path": "Panel/ButtonGemFight"}, "m_ButtonFreeFight": {"path": "Panel/ButtonFreeFight"},
        "m_ButtonClaim": {"path": "Panel/ButtonClaim"}, "m_ButtonClose": {"path": "Panel/ButtonClose"},
        "m_ImageBoss": {"path": "Panel/Boss"}, "m_CurrentHPProgress": {"path": "Panel/HP"},
        "m_PanelRewards": {"path": "Panel/Rewards"}, "m_ItemTemplate": {"template": REWARD_CARD}},
        [blocker(), _panel([
            _title(6310), image("Boss", (0, 300), (220, 220)), label("BossName", (0, 170), (700, 70), font=48), hp,
            label("HPText", (0, 110), (700, 50)), label("FightTime", (0, 50), (700, 60)),
            label("RewardsLabel", (0, -10), (700, 60), REWARDS, upper=True), _rewards(-150),
            button("ButtonAccept", (0, -330), (400, 130), "button_green", 6311),
            button("ButtonFreeFight", (0, -330), (400, 130), "button_green", 6314),
            button("ButtonWatch", (-220, -330), (340, 130), "button_video", 6312), gem,
            button("ButtonClaim", (0, -330), (400, 130), "button_green", 6315),
            button("ButtonClose", (380, 490), (120, 120), "button_close", CLOSE)])],
        [("m_ButtonAccept", "Panel/ButtonAccept"), ("m_ButtonFreeFight", "Panel/ButtonFreeFight"),
         ("m_ButtonWatch", "Panel/ButtonWatch"), ("m_ButtonGemFight", "Panel/ButtonGemFight"),
         ("m_ButtonClaim", "Panel/ButtonClaim"), ("m_ButtonClose", "Panel/ButtonClose")])


def _boss_result(name, screen, title_id, close_id, rewards):
    rows = [node(f"Row{i}", [rect((0, 60 - 80 * i), (760, 70))],
                 [image("Icon", (-330, 0), (70, 70)), label("Damage", (250, 0), (220, 70)), _row_bar(i)])
            for i in range(5)]
    fields = {"m_TextTitle": {"path": "Panel/Title"}, "m_TextBossName": {"path": "Panel/BossName"},
              "m_TextHP": {"path": "Panel/HPBar/Text"}, "m_UIHPProgress": {"path": "Panel/HPBar"},
              "m_ImageBossAvatar": {"path": "Panel/Boss"},
              "m_UIHeroDamaged": [{"path": f"Panel/Damage/Row{i}"} for i in range(5)]}
    children = [_title(title_id), image("Boss", (-300, 330), (160, 160)),
                label("BossName", (80, 360), (500, 70), font=48), _bar("HPBar", (80, 290), (500, 50)),
                label("DamageLabel", (0, 200), (700, 60), 6328, upper=True),
                node("Damage", [rect((0, 0), (760, 400))], rows),
                button("ButtonClose", (0, -470), (360, 130), "button_green", close_id, "OnClose")]
    if rewards:
        fields.update({"m_PanelRewards": {"path": "Panel/Rewards"}, "m_ItemTemplate": {"template": REWARD_CARD}})
        children.append(_rewards(-300))
    return popup(name, screen, fields, [blocker(), _panel(children, (900, 1200))],
                 [("m_ButtonClose", "Panel/ButtonClose")])


def _row_bar(i):
    fill = node("Fill", [rect((0, 0), (300, 30), pivot=[0, 0.5], anchorMin=[0, 0.5], anchorMax=[0, 0.5]),
                         {"type": "Image", "fields": {"sprite": "bar_fill", "raycastTarget": False}}])
    return node("Bar", [rect((-60, 0), (300, 30)), {"type": "Image", "fields": {"sprite": "bar_frame",
                                                                                "raycastTarget": False}}], [fill])


def _boss_wait():
    return popup("UI/PopupBossChallengeWait", "PopupBossChallengeWait", {"m_TextRemainingTime": {"path": "Panel/Time"}},
                 [blocker(), _panel([_title(6316, 250), label("Time", (0, 40), (600, 120), font=72),
                                     button("ButtonClose", (0, -250), (360, 130), "button_green", CLOSE, "OnClose")],
                                    (900, 700))],
                 [("m_ButtonClose", "Panel/ButtonClose")])


def _boss_lock():
    return popup("UI/PopupBossLock", "PopupBossLock", {"m_TextUnlockRequire": {"path": "Panel/Require"}},
                 [blocker(), _panel([_title(6317, 250), label("Require", (0, 40), (800, 160)),
                                     button("ButtonClose", (0, -250), (360, 130), "button_green", OK, "OnClose")],
                                    (900, 700))],
                 [("m_ButtonClose", "Panel/ButtonClose")])


def _boss_quit():
    return popup("UI/PopupBossChallengeQuit", "PopupBossChallengeQuit", {},
                 [blocker(), _panel([_title(6318, 250),
                                     button("ButtonQuit", (-200, -250), (340, 130), "button_red", 6302, "OnQuit"),
                                     button("ButtonClose", (200, -250), (340, 130), "button_grey", 6303, "OnClose")],
                                    (900, 700))],
                 [("m_ButtonQuit", "Panel/ButtonQuit"), ("m_ButtonClose", "Panel/ButtonClose")])


def _booster_row(name, booster, text_id, y):
    base = f"Panel/{name}"
    bar = _bar("Time", (40, -40), (380, 40), base)
    watch = button("ButtonWatch", (300, 0), (200, 110), "button_video", 6312, "OnWatch", base)
    row = node(name, [rect((0, y), (820, 200)), {"type": "Image", "fields": {"sprite": "row_frame"}}], [
        image("Border", (0, 0), (840, 220), "row_border_using"), image("Icon", (-330, 0), (140, 140), f"booster_{name}"),
        label("Description", (40, 40), (380, 60)), label("BoostTime", (-330, -80), (160, 40)), bar, watch,
        label("Using", (300, 0), (200, 110), 6321, upper=True)])
    row["components"].append({"type": "UIBooster", "fields": {
        "m_BoosterType": booster, "m_TextDescription": {"path": f"{base}/Description"},
        "m_TextBoostTime": {"path": f"{base}/BoostTime"}, "m_UIProgressTime": {"path": f"{base}/Time"},
        "m_ButtonWatch": {"path": f"{base}/ButtonWatch"}, "m_TextUsing": {"path": f"{base}/Using"},
        "m_BorderUsing": {"path": f"{base}/Border"}, "m_TextDesID": text_id, "m_BoostTime": BOOST_SECONDS}})
    return row


def _boosters():
    rows = [_booster_row(name, booster, text_id, 300 - 220 * i) for i, (name, booster, text_id) in enumerate(BOOSTERS)]
    fields = {f"m_UIBooster{name}": {"path": f"Panel/{name}"} for name, _, _ in BOOSTERS}
    return popup("UI/PopupBooster", "PopupBooster", fields,
                 [blocker(), _panel([_title(6319, 500)] + rows + [
                     button("ButtonClose", (380, 530), (120, 120), "button_close", CLOSE, "OnClose")], (900, 1200))],
                 [(f"m_ButtonWatch{name}", f"Panel/{name}/ButtonWatch") for name, _, _ in BOOSTERS] +
                 [("m_ButtonClose", "Panel/ButtonClose")])


def _attack_booster():
    return popup("UI/PopupAttackBooster", "PopupAttackBooster", {
        "m_TextAttackBooster": {"path": "Panel/Text"}, "m_ButtonWatch": {"path": "Panel/ButtonWatch"},
        "m_ButtonSkip": {"path": "Panel/ButtonSkip"}},
        [blocker(), _panel([_title(6326, 250), image("Icon", (0, 90), (160, 160), "booster_Attack"),
                            label("Text", (0, -40), (800, 120)),
                            button("ButtonWatch", (-200, -250), (340, 130), "button_video", 6312),
                            button("ButtonSkip", (200, -250), (340, 130), "button_grey", 6327)], (900, 700))],
        [("m_ButtonWatch", "Panel/ButtonWatch"), ("m_ButtonSkip", "Panel/ButtonSkip")])


def build():
    """Template name -> template."""
    templates = [_campaign_quit(), _lose_level(), _win_level(), _boss_challenge(),
                 _boss_result("UI/PopupWinBossFight", "PopupWinBossFight", 6304, 6315, True),
                 _boss_result("UI/PopupLoseBossFight", "PopupLoseBossFight", 6305, CLOSE, False),
                 _boss_wait(), _boss_lock(), _boss_quit(), _boosters(), _attack_booster()]
    return {template["name"]: template for template in templates}
