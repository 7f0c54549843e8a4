"""The mission popup's shell: its two tabs with their dots and the two panel slots (the daily quests'
and the achievements' panels are made from their own templates into the slots)."""

from .hudpanels import ref
from .widgets import blocker, button, image, node, popup, rect

# Labels (from the HUD panels' range 6200-6299).
DAILY, ACHIEVEMENTS = 6207, 6208

def _tab_button(name, x, text_id, method, dot):
    result = button(name, (x, 600), (380, 120), "button_tab", text_id, method)
    result["children"].append(image(dot, (170, 50), (40, 40), "notify_dot"))
    result["children"][-1]["active"] = False
    return result


def _mission():
    return popup("UI/PopupMission", "PopupMission", {
        "m_UIPanelDailyQuest": ref("Panel/DailyQuests"), "m_UIPanelAchievement": ref("Panel/Achievements"),
        "m_ButtonDailyQuest": ref("Panel/ButtonDailyQuest"), "m_ButtonAchievement": ref("Panel/ButtonAchievement"),
        "m_NotifyDailyQuest": ref("Panel/ButtonDailyQuest/Dot"), "m_NotifyAchievement": ref("Panel/ButtonAchievement/Dot")},
        [blocker(), node("Panel", [rect((0, 0), (960, 1500)), {"type": "Image", "fields": {"sprite": "popup_frame"}}],
                         [_tab_button("ButtonDailyQuest", -200, DAILY, None, "Dot"),
                          _tab_button("ButtonAchievement", 200, ACHIEVEMENTS, None, "Dot"),
                          node("DailyQuests", [rect((0, -80), (900, 1200))]),
                          node("Achievements", [rect((0, -80), (900, 1200))]),
                          button("ButtonClose", (420, 700), (110, 110), "button_close", 6013, "OnClose")])],
        [("m_ButtonClose", "Panel/ButtonClose")])


def build():
    """Template name -> template."""
    template = _mission()
    return {template["name"]: template}
