"""The mission popup's two panels, daily quests and achievements, with their rows. The popup's
shell (tabs and dots) embeds the panels through daily_quest_panel() and achievement_panel(); the
stand-alone templates "UI/Missions/PanelDailyQuest" and "UI/Missions/PanelAchievement" hold the
same panels on their own."""

from .system import REWARD_CARD
from .widgets import button, image, label, node, rect

DAILY_ROW = "UI/UIDailyQuest"
ACHIEVEMENT_ROW = "UI/UIAchievement"
DAILY_PANEL = "UI/Missions/PanelDailyQuest"
ACHIEVEMENT_PANEL = "UI/Missions/PanelAchievement"


def _bar(name, position, size, path):
    return node(name, [rect(position, size), {"type": "UIProgressBar", "fields": {
        "m_FullProgressBar": {"path": path}, "m_ProgressBar": {"path": f"{path}/Fill"},
        "m_TextProgress": {"path": f"{path}/Text"}}}, {"type": "Image", "fields": {"sprite": "bar_back"}}],
        [node("Fill", [rect((0, 0), size, anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5]),
                       {"type": "Image", "fields": {"sprite": "bar_fill", "raycastTarget": False}}]),
         label("Text", (0, 0), size, font=26)])


def _reward():
    return node("Reward", [rect((-380, 0), (140, 140)), {"type": "UIItem", "fields": {
        "m_ImageItem": {"path": "Reward/Icon"}, "m_ImagePiece": {"path": "Reward/Piece"},
        "m_Content": {"path": "Reward"}, "m_TextAmount": {"path": "Reward/Amount"}}}], [
        image("Piece", (0, 0), (140, 140), "frame_piece"), image("Icon", (0, 10), (110, 110)),
        label("Amount", (0, -55), (140, 40), font=28)])


def _daily_row():
    stars = node("Stars", [rect((-60, 50), (200, 30)), {"type": "UIStars", "fields": {
        "m_Stars": [{"path": f"Stars/S{i}"} for i in range(5)], "m_StarSprites": ["star", "star_red"]}}],
        [image(f"S{i}", (-80 + 40 * i, 0), (30, 30), "star") for i in range(5)])
    root = {"components": [rect((0, 0), (960, 170)), {"type": "UIDailyQuest", "fields": {
        "m_UIItem": {"path": "Reward"}, "m_ButtonClaim": {"path": "ButtonClaim"}, "m_ButtonGo": {"path": "ButtonGo"},
        "m_ButtonWatch": {"path": "ButtonWatch"}, "m_UIProgressBar": {"path": "Progress"},
        "m_TextQuestDescription": {"path": "Description"}, "m_DoneTicked": {"path": "Done"},
        "m_UIStars": {"path": "Stars"}}}, {"type": "Image", "fields": {"sprite": "row_frame"}}],
        "children": [
            _reward(), stars, label("Description", (-20, 0), (480, 60), font=30),
            _bar("Progress", (-20, -50), (440, 36), "Progress"),
            button("ButtonClaim", (360, 0), (200, 100), "button_green", 6803),
            button("ButtonGo", (360, 0), (200, 100), "button_blue", 6813),
            button("ButtonWatch", (360, 0), (200, 100), "button_yellow", 6809),
            image("Done", (360, 0), (90, 90), "ico-tick"),
        ]}
    return {"name": DAILY_ROW, "root": root}


def _achievement_row():
    root = {"components": [rect((0, 0), (960, 170)), {"type": "UIAchievement", "fields": {
        "m_UIItem": {"path": "Reward"}, "m_ButtonClaim": {"path": "ButtonClaim"}, "m_ButtonGo": {"path": "ButtonGo"},
        "m_UIProgressBar": {"path": "Progress"}, "m_TextAchievementDescription": {"path": "Description"},
        "m_DoneTicked": {"path": "Done"}}}, {"type": "Image", "fields": {"sprite": "row_frame"}}],
        "children": [
            _reward(), label("Description", (-20, 20), (480, 60), font=30),
            _bar("Progress", (-20, -40), (440, 36), "Progress"),
            button("ButtonClaim", (360, 0), (200, 100), "button_green", 6803),
            button("ButtonGo", (360, 0), (200, 100), "button_blue", 6813),
            image("Done", (360, 0), (90, 90), "ico-tick"),
        ]}
    return {"name": ACHIEVEMENT_ROW, "root": root}


def _under(path, rest):
    return f"{path}/{rest}" if path else rest


def _list(path_name):
    return node(path_name, [rect((0, -100), (960, 1200)), {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}}])


def daily_quest_panel(name="PanelDailyQuest", prefix=""):
    """The daily-quest panel; prefix is its path from the template's root ("Panel/Tabs/" inside a popup)."""
    path = f"{prefix}{name}"
    streak = node("Streak", [rect((0, 560), (900, 110))], [
        label("Title", (-300, 20), (300, 50), 6815, upper=True, font=34),
        _bar("Bar", (100, 20), (500, 40), _under(path, "Streak/Bar")),
        label("NextDay", (0, -35), (800, 40), font=28),
    ])
    return node(name, [rect((0, 0), (960, 1300)), {"type": "UIPanelDailyQuest", "fields": {
        "m_TextTimeToNextDay": {"path": _under(path, "Streak/NextDay")},
        "m_CompletedQuestStreak": {"path": _under(path, "Streak/Bar")},
        "m_UIDailyQuestTemplate": {"template": DAILY_ROW}, "m_UIDailyQuestParent": {"path": _under(path, "List")}}}],
        [streak, _list("List")])


def achievement_panel(name="PanelAchievement", prefix=""):
    path = f"{prefix}{name}"
    return node(name, [rect((0, 0), (960, 1300)), {"type": "UIPanelAchievement", "fields": {
        "m_UIAchievementTemplate": {"template": ACHIEVEMENT_ROW}, "m_UIAchievemenParent": {"path": _under(path, "List")}}}],
        [label("Title", (0, 560), (800, 80), 6816, upper=True, font=40), _list("List")])


def _standalone(template_name, panel):
    """A panel as a template's root: its paths start at the root itself."""
    root = dict(panel)
    root.pop("name")
    return {"name": template_name, "root": root}


def build():
    """Template name -> template."""
    templates = [_daily_row(), _achievement_row(),
                 _standalone(DAILY_PANEL, daily_quest_panel("", "")),
                 _standalone(ACHIEVEMENT_PANEL, achievement_panel("", ""))]
    return {template["name"]: template for template in templates}
