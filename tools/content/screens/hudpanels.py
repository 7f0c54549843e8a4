"""The HUD's panels (level, boss, boss button, damage list, attack booster, quest bar), the bottom tab
bar with its sliding page panel and the campaign level list."""

from .widgets import blocker, button, image, label, node, popup, rect, stretch

# Screen labels of these screens: 6200-6299.
TAB_TITLES = [6200, 6201, 6202, 6203, 6204]
GO, CLAIM, LEVELS, DAMAGE = 6205, 6206, 6209, 6210
WAVE_TEXT = 143

HUD = "PanelIngame"
LEVEL_ROWS = 25
DAMAGE_ROWS = 5
WAVE_DOTS = 4
TAB_HEIGHT = 182.8


def ref(path):
    return {"path": path}


def _progress(name, position, size, path, with_text=True):
    """A bar at the template path `path`: its frame, its fill (from the left) and an optional label."""
    fill = node("Fill", [rect((-size[0] / 2, 0), (0, size[1]), pivot=[0, 0.5]),
                         {"type": "Image", "fields": {"sprite": "bar_fill", "raycastTarget": False}}])
    children = [fill] + ([label("Text", (0, 0), size, font=30)] if with_text else [])
    fields = {"m_FullProgressBar": ref(path), "m_ProgressBar": ref(f"{path}/Fill")}
    if with_text:
        fields["m_TextProgress"] = ref(f"{path}/Text")
    return node(name, [rect(position, size), {"type": "Image", "fields": {"sprite": "bar_frame", "raycastTarget": False}},
                       {"type": "UIProgressBar", "fields": fields}], children)


def _level_panel(base):
    dots = [image(f"Dot{i}", (-60 + 40 * i, 0), (30, 30), "wave_dot") for i in range(WAVE_DOTS)]
    lit = [image(f"Lit{i}", (-60 + 40 * i, 0), (30, 30), "wave_dot_active") for i in range(WAVE_DOTS)]
    wave = node("Waves", [rect((0, -50), (200, 40)), {"type": "UIPanelWave", "fields": {
        "m_WavePoints": [ref(f"{base}/Waves/Dot{i}") for i in range(WAVE_DOTS)],
        "m_WaveActivePoints": [ref(f"{base}/Waves/Lit{i}") for i in range(WAVE_DOTS)]}}], dots + lit)
    return node("LevelPanel", [rect((0, 760), (600, 180)), {"type": "Image", "fields": {"sprite": "level_frame"}},
                               {"type": "Button", "fields": {"onClick": [{"target": base, "method": "OnOpenCampaignProgress"}]}},
                               {"type": "UIPanelLevel", "fields": {
                                   "m_TextLevel": ref(f"{base}/Level"), "m_TextNextLevel": ref(f"{base}/NextLevel"),
                                   "m_TextWave": ref(f"{base}/Wave"), "m_UIPanelWave": ref(f"{base}/Waves")}}],
                [label("Level", (-220, 20), (120, 80), font=56), label("NextLevel", (220, 20), (120, 80), font=56),
                 label("Wave", (0, 40), (300, 60)), wave])


def _boss_panel(base):
    bar = node("HPBar", [rect((0, -20), (560, 50))], [
        image("Frame", (0, 0), (560, 50), "bar_frame"),
        node("Fill", [rect((0, 0), (560, 50)), {"type": "Image", "fields": {"sprite": "bar_boss", "raycastTarget": False}}]),
        label("HP", (0, 0), (560, 50), font=32)])
    return node("BossPanel", [rect((0, 760), (600, 220)), {"type": "UIPanelBossFight", "fields": {
        "m_TextBossName": ref(f"{base}/Name"), "m_TextBossHP": ref(f"{base}/HPBar/HP"),
        "m_TextFightingTime": ref(f"{base}/Time"), "m_TextBossStatus": ref(f"{base}/Status"),
        "m_PanelBossHPBar": ref(f"{base}/HPBar"), "m_UIBossHPBar": ref(f"{base}/HPBar/Fill"),
        "m_UIBossCreepTimeProgressBar": ref(f"{base}/CreepTime")}}],
        [label("Name", (0, 70), (560, 60), font=48), bar, label("Time", (0, -70), (200, 50)),
         label("Status", (0, 100), (560, 40)), _progress("CreepTime", (0, -100), (400, 20), f"{base}/CreepTime", with_text=False)],
        active=False)


def _boss_button(base):
    return node("BossButton", [rect((440, 240), (170, 170)), {"type": "UIButtonBossFight", "fields": {
        "m_PanelBossFighting": ref(f"{base}/Fighting"), "m_PanelBossActive": ref(f"{base}/Active"),
        "m_PanelBossEnd": ref(f"{base}/End"), "m_ButtonOpenBossFight": ref(f"{base}/Icon"),
        "m_PanelTime": ref(f"{base}/Time"), "m_TextRemainingTime": ref(f"{base}/Time/Text"),
        "m_TextBossStatus": ref(f"{base}/Status"), "m_ImageBossIcon": ref(f"{base}/Icon"),
        "m_SpriteBossIcons": ["boss_icon_idle", "boss_icon_active"]}}],
        [node("Icon", [rect((0, 0), (150, 150)), {"type": "Image", "fields": {"sprite": "boss_icon_idle"}},
                       {"type": "Button"}]),
         image("Fighting", (0, 60), (60, 60), "boss_fighting"), image("Active", (0, 60), (60, 60), "boss_active"),
         image("End", (0, 60), (60, 60), "boss_end"),
         node("Time", [rect((0, -100), (170, 40))], [label("Text", (0, 0), (170, 40))], active=False),
         label("Status", (0, -100), (300, 40), font=28)])


def _damage_row(base, i):
    path = f"{base}/Rows/Row{i}"
    icon = node("Icon", [rect((-150, 0), (80, 80)), {"type": "Image", "fields": {"raycastTarget": False}},
                         {"type": "UIHeroIcon", "fields": {"m_ImageHero": ref(f"{path}/Icon")}}])
    return node(f"Row{i}", [rect((0, 120 - 90 * i), (400, 80)), {"type": "UIHeroDamaged", "fields": {
        "m_UIHeroIcon": ref(f"{path}/Icon"), "m_TextDamage": ref(f"{path}/Damage"),
        "m_UIProgress": ref(f"{path}/Bar")}}],
        [icon, label("Damage", (60, 20), (260, 40), font=30), _progress("Bar", (60, -20), (260, 20), f"{path}/Bar", with_text=False)],
        active=False)


def _damage_panel(base):
    rows = node("Rows", [rect((0, -60), (420, 460))], [_damage_row(base, i) for i in range(DAMAGE_ROWS)], active=False)
    return node("DamagePanel", [rect((-330, 240), (420, 560)), {"type": "UIPanelHeroDamage", "fields": {
        "m_UIHeroDamaged": [ref(f"{base}/Rows/Row{i}") for i in range(DAMAGE_ROWS)],
        "m_PanelHeroDamages": ref(f"{base}/Rows"), "m_ButtonShowHide": ref(f"{base}/ShowHide")}}],
        [label("Title", (40, 240), (300, 50), DAMAGE, upper=True),
         node("ShowHide", [rect((-170, 240), (80, 80)), {"type": "Image", "fields": {"sprite": "arrow"}},
                           {"type": "Button", "fields": {"onClick": [{"target": base, "method": "OnShowHide"}]}}]),
         rows])


def _attack_booster(base):
    # Inside the roll's panel, which shows it from level 10 on; it sits at the HUD's top left.
    return node("AttackBooster", [rect((-440, 360), (140, 140)), {"type": "UIPanelAttackBooster", "fields": {
        "m_ButtonAttackBooster": ref(f"{base}/Icon"), "m_ImageAttack": ref(f"{base}/Icon"),
        "m_AttackSprites": ["attack_booster_idle", "attack_booster_active"],
        "m_TextTime": ref(f"{base}/Time/Text"), "m_PanelTime": ref(f"{base}/Time")}}],
        [node("Icon", [rect((0, 0), (140, 140)), {"type": "Image", "fields": {"sprite": "attack_booster_idle"}},
                       {"type": "Button", "fields": {"onClick": [{"target": base, "method": "OnOpenAttackBoosterOffer"}]}}]),
         node("Time", [rect((0, -90), (160, 40))], [label("Text", (0, 0), (160, 40))], active=False)],
        active=False)


def _reward(path):
    return node("Reward", [rect((190, 0), (110, 110)), {"type": "UIItem", "fields": {
        "m_ImageItem": ref(f"{path}/Icon"), "m_TextAmount": ref(f"{path}/Amount")}}],
        [image("Icon", (0, 10), (90, 90)), label("Amount", (0, -40), (110, 40), font=28)])


def _quest_bar(base):
    """Between the battlefield and the half-open tab panel, so taps on the field reach the enemies."""
    claim = button("ButtonClaim", (0, 0), (200, 100), "button_green", CLAIM)
    claim["components"].append({"type": "UITutorialPoint", "fields": {"m_TutorialStep": "COMPLETE_QUEST_1"}})
    buttons = node("Buttons", [rect((370, 0), (200, 100))], [claim, button("ButtonGo", (0, 0), (200, 100), "button_blue", GO)])
    return node("QuestBar", [rect((0, -82), (1000, 150)), {"type": "Image", "fields": {"sprite": "quest_frame"}},
                             {"type": "UIPanelQuest", "fields": {
                                 "m_TextDescription": ref(f"{base}/Description"), "m_UIProgress": ref(f"{base}/Progress"),
                                 "m_UIReward": ref(f"{base}/Reward"), "m_ContenQuest": ref(f"{base}/Description"),
                                 "m_CompletedTick": ref(f"{base}/Tick"), "m_ButtonClaim": ref(f"{base}/Buttons/ButtonClaim"),
                                 "m_ButtonGo": ref(f"{base}/Buttons/ButtonGo")}}],
        [label("Description", (-170, 35), (560, 60)), _progress("Progress", (-170, -30), (560, 36), f"{base}/Progress"),
         _reward(f"{base}/Reward"), image("Tick", (-470, 35), (50, 50), "tick"), buttons])


def _tab(bar, pages, i):
    path = f"{bar}/Tab{i}"
    children = [node("Icon", [rect((0, 0), (120, 120)), {"type": "Image", "fields": {"sprite": f"tab_{i}"}}]),
                label("Title", (0, -60), (200, 50), TAB_TITLES[i], upper=True, font=30),
                image("Lock", (0, 0), (100, 100), "tab_lock", raycast=True)]
    children[-1]["active"] = False
    if i == 3:
        children.append(image("NotifyMines", (60, 60), (40, 40), "notify_dot"))
    if i == 4:
        children.append(image("NotifyAds", (60, 60), (40, 40), "notify_dot"))
    for child in children[3:]:
        child["active"] = False
    return node(f"Tab{i}", [rect((0, 0), (192, TAB_HEIGHT)), {"type": "Image", "fields": {"sprite": "tab_bg"}},
                            {"type": "Button"}, {"type": "BottomTabItem", "fields": {
                                "id": i, "target1": ref(bar), "scroll": ref(pages),
                                "imgIcon": ref(f"{path}/Icon"), "m_ImageButton": ref(path),
                                "m_ButtonSprites": [f"tab_{i}", f"tab_{i}_selected"],
                                "m_ButtonBGSprites": ["tab_bg", "tab_bg_selected"],
                                "txtTextTitle": ref(f"{path}/Title"), "m_PanelLock": ref(f"{path}/Lock")}}],
                children)


def _tab_bar(base, pages):
    return node("TabBar", [rect((0, TAB_HEIGHT / 2), (0, TAB_HEIGHT), anchorMin=[0, 0], anchorMax=[1, 0]),
                           {"type": "HorizontalLayoutGroup"},
                           {"type": "BottomTabController", "fields": {
                               "itemTabs": [ref(f"{base}/Tab{i}") for i in range(5)], "target1": ref(base),
                               "scroll": ref(pages), "ex": ref(pages), "horizontalLayout": ref(base),
                               "m_NotifyMines": ref(f"{base}/Tab3/NotifyMines"),
                               "m_NotifyAdsQuest": ref(f"{base}/Tab4/NotifyAds")}}],
                [_tab(base, pages, i) for i in range(5)])


def _tab_panel(base):
    """The sliding panel of the pages (top edge 350 below the canvas top when full, 1118 when half)."""
    pages = f"{base}/Pages"
    cells = [node(f"Page{i}", [stretch(), {"type": "LayoutFixCellSize"}], active=(i == 2)) for i in range(5)]
    view = node("Pages", [rect((0, TAB_HEIGHT / 2), (0, -TAB_HEIGHT), anchorMin=[0, 0], anchorMax=[1, 1]),
                          {"type": "Image", "fields": {"color": "#00000000"}},
                          # The pages show, and take taps, only inside the panel.
                          {"type": "Mask"},
                          {"type": "ScrollRectEx", "fields": {"content": ref(f"{pages}/Content"), "viewport": ref(pages),
                                                              "horizontal": True, "vertical": False}},
                          {"type": "ScrollSnap", "fields": {"targetViewport": ref(pages), "sre": ref(pages),
                                                            "items": [ref(f"{pages}/Content/Page{i}") for i in range(5)]}}],
                [node("Content", [stretch()], cells)])
    collapse = node("ButtonCollapse", [rect((0, 40), (120, 80), anchorMin=[0.5, 1], anchorMax=[0.5, 1]),
                                       {"type": "Image", "fields": {"sprite": "tab_handle"}}, {"type": "Button"}],
                    [image("Arrow", (0, 0), (60, 40), "arrow")])
    return node("TabPanel", [rect((0, -175), (0, -350), anchorMin=[0, 0], anchorMax=[1, 1]),
                             {"type": "UIPanelController", "fields": {
                                 "m_Rect": ref(base), "m_ButtonCollapse": ref(f"{base}/ButtonCollapse"),
                                 "m_Blocker": ref(f"{base}/Blocker"), "m_PanelBlack": ref(f"{base}/Black"),
                                 "m_ImageNarrow": ref(f"{base}/ButtonCollapse/Arrow")}},
                             {"type": "MenuController", "fields": {"PanelBlocklAll": ref(f"{base}/BlockAll"),
                                                                   "m_ScrollRect": ref(pages)}}],
                [node("Black", [rect((0, 0), (0, 4000), anchorMin=[0, 1], anchorMax=[1, 1]),
                                {"type": "Image", "fields": {"color": "#00000080", "raycastTarget": False}}], active=False),
                 node("Back", [stretch(), {"type": "Image", "fields": {"sprite": "tab_panel"}}]),
                 view, _tab_bar(f"{base}/TabBar", pages), collapse,
                 node("Blocker", [stretch(), {"type": "Image", "fields": {"color": "#00000000"}}], active=False),
                 node("BlockAll", [stretch(), {"type": "Image", "fields": {"color": "#00000000"}}], active=False)])


def attach_hud_panels(hud, root="PanelIngame"):
    """Puts the panels and the tab bar on the HUD and links the HUD to them."""
    panels = [_level_panel(f"{root}/LevelPanel"), _boss_panel(f"{root}/BossPanel"), _boss_button(f"{root}/BossButton"),
              _damage_panel(f"{root}/DamagePanel"), _quest_bar(f"{root}/QuestBar"), _tab_panel(f"{root}/TabPanel")]
    hud.setdefault("children", []).extend(panels)
    roll = next(child for child in hud["children"] if child["name"] == "RollPower")
    roll["children"] = [_attack_booster(f"{root}/RollPower/AttackBooster") if child["name"] == "AttackBooster" else child
                        for child in roll["children"]]
    for component in hud["components"]:
        if component["type"] == "PanelIngame":
            component.setdefault("fields", {}).update({
                "m_UIPanelLevel": ref(f"{root}/LevelPanel"), "m_UIPanelBossFight": ref(f"{root}/BossPanel"),
                "m_UIPanelController": ref(f"{root}/TabPanel"), "m_UIPanelQuest": ref(f"{root}/QuestBar"),
                "m_UIPanelHeroDamage": ref(f"{root}/DamagePanel"),
                "m_BottomTabController": ref(f"{root}/TabPanel/TabBar"),
                "m_UIButtonBossFight": ref(f"{root}/BossButton")})
    return hud


def _level_row(i):
    path = f"Panel/List/Row{i}"
    enemies = [node(f"Enemy{j}", [rect((-40 + 90 * j, 0), (80, 80)), {"type": "UIEnemy", "fields": {
        "m_ImageEnemy": ref(f"{path}/Enemy{j}/Icon"), "m_TextAmount": ref(f"{path}/Enemy{j}/Amount"),
        "m_ImageBGs": [ref(f"{path}/Enemy{j}/Frame"), ref(f"{path}/Enemy{j}/BossFrame")]}}],
        [image("Frame", (0, 0), (80, 80), "enemy_frame"), image("BossFrame", (0, 0), (80, 80), "enemy_frame_boss"),
         image("Icon", (0, 0), (70, 70)), label("Amount", (25, -25), (40, 30), font=24)]) for j in range(4)]
    return node(f"Row{i}", [rect((0, 0), (800, 100)), {"type": "UILevelEnemy", "fields": {
        "m_PanelReward": ref(f"{path}/Reward"), "m_PanelClear": ref(f"{path}/Clear"),
        "m_TextLevel": ref(f"{path}/Level"), "m_TextRewardAmount": ref(f"{path}/Reward/Amount"),
        "m_ImageStamp": ref(f"{path}/Stamp"), "m_StampSprites": ["stamp_cleared", "stamp_current", "stamp_ahead"],
        "m_EnemyList": [ref(f"{path}/Enemy{j}") for j in range(4)]}}],
        [label("Level", (-340, 0), (100, 80), font=48), image("Stamp", (-250, 0), (70, 70)),
         node("Reward", [rect((300, 0), (160, 80))], [image("Gold", (-50, 0), (50, 50), "icon_gold"),
                                                     label("Amount", (30, 0), (110, 60))]),
         image("Clear", (300, 0), (120, 60), "level_cleared")] + enemies)


def _campaign_process():
    rows = [_level_row(i) for i in range(LEVEL_ROWS)]
    view = node("List", [rect((0, -40), (820, 1300)), {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}}], rows)
    return popup("UI/PopupCampaignProcess", "PopupCampaignProcess", {
        "m_UILevelEnemies": [ref(f"Panel/List/Row{i}") for i in range(LEVEL_ROWS)]},
        [blocker(), node("Panel", [rect((0, 0), (900, 1500)), {"type": "Image", "fields": {"sprite": "popup_frame"}}],
                         [label("Title", (0, 700), (800, 90), LEVELS, upper=True, font=56), view,
                          button("ButtonClose", (380, 700), (110, 110), "button_close", 6013, "OnClose")])],
        [("m_ButtonClose", "Panel/ButtonClose")])


def build():
    """Template name -> template."""
    templates = [_campaign_process()]
    return {template["name"]: template for template in templates}
