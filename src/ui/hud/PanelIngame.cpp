/*
 * Runs the main game HUD: it takes calls from the battle and other screens, stores the requested
 * state in its members and passes it on to the panels the template has filled in. Awake registers
 * the screen and its two seams and attaches clicks and messages; Start then hides parts and fills
 * the rest from the profile, and Update counts down two timers. Popups are reached through
 * GUIManager by id, through a seam of their own screen family, or, for set-up, by method name.
 */
#include "ui/hud/PanelIngame.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/ItemPackage.h"
#include "host/anim/NamedMethods.h"
#include "host/coroutine/Coroutine.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/text/UpperCase.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/missions/achievements/AchievementManager.h"
#include "profile/missions/quests/QuestManager.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/boosters/PopupBooster.h"
#include "ui/boss/BossScreens.h"
#include "ui/boss/PopupLoseBossFight.h"
#include "ui/boss/PopupWinBossFight.h"
#include "ui/faces/HeroScreens.h"
#include "ui/faces/InventoryScreens.h"
#include "ui/faces/LineUpScreens.h"
#include "ui/faces/MineScreens.h"
#include "ui/faces/MissionPopupScreens.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/DeveloperTools.h"
#include "ui/hud/UIButtonBossFight.h"
#include "ui/hud/UIPanelBossFight.h"
#include "ui/hud/UIPanelHeroDamage.h"
#include "ui/hud/UIPanelLevel.h"
#include "ui/hud/UIPanelQuest.h"
#include "ui/hud/roll/UIPanelPickPower.h"
#include "ui/system/PopupSettings.h"
#include "ui/tabbar/BottomTabController.h"
#include "ui/tabbar/MenuController.h"
#include "ui/tabbar/UIPanelController.h"
#include "ui/tutorial/PopupTutorial.h"
#include "ui/wheel/PopupSpinBox.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// The object is taken as a Ref by value because the coroutine outlives the call and the object may
// be destroyed during the wait; a plain pointer or reference could then dangle. Get is therefore
// asked only after the wait.
host::Coroutine HideAfter(host::Ref<host::GameObject> object, float seconds) {
    co_await host::WaitForSeconds{seconds};
    if (host::GameObject* live = object.Get()) live->SetActive(false);
}

// May be null, so callers check it before use; it is looked up each time rather than kept.
PlayerProfile* Profile() { return ProfileManager::MyProfile(); }

// Null stands both for no manager and for no such popup.
UICanvas* PopupOf(UIID id) {
    GUIManager* manager = GUIManager::Instance();
    return manager != nullptr ? manager->GetUICanvasByID(id) : nullptr;
}

// The offer screens' set-ups, reached by name (their family sits above the HUD).
void InvokeOfferMethod(host::GameObject* object, std::string_view method) {
    if (object != nullptr) host::NamedMethods::Current().Invoke(*object, method);
}

}  // namespace

void PanelIngame::Awake() {
    // Replaces the base's Init(false), which would leave the HUD hidden after registering.
    Init(true);
    // The returned registration is kept in a member, as is the one for DeveloperPanel below, so
    // that it lasts beyond this call.
    m_HudSeam = host::Seam<BattleHud>::Register(*this);
    // The roll panel gets its link back to the HUD here, not from the template.
    if (m_UIPanelRollPower != nullptr) m_UIPanelRollPower->SetOwner(this);
    if (m_ButtonSpin != nullptr) GUIManager::AddClickEvent(*m_ButtonSpin, [this] { OnOpenSpinBox(); });
    if (m_ButtonDailyGift != nullptr) GUIManager::AddClickEvent(*m_ButtonDailyGift, [this] { OnOpenDailyGift(); });
    if (m_ButtonMission != nullptr) GUIManager::AddClickEvent(*m_ButtonMission, [this] { OnOpenMission(); });
    if (m_ButtonAdsPackage != nullptr) GUIManager::AddClickEvent(*m_ButtonAdsPackage, [this] { OnOpenAdsPackage(); });
    if (m_ButtonSettings != nullptr) GUIManager::AddClickEvent(*m_ButtonSettings, [this] { ShowSettings(); });
    // The messages let other systems ask for a refresh without knowing the HUD. The methods they
    // call also run on their own, so each must read its state anew and stand being repeated.
    EventManager::StartListening(Messages::UpdateWinStreak, *this, [this] { UpdateWinStreakBonus(); });
    EventManager::StartListening(Messages::QuestLevelUp, *this, [this] { UpdateBossFightButton(); });
    EventManager::StartListening(Messages::LevelUp, *this, [this] { UpdateFeatureButton(); });
    EventManager::StartListening(Messages::CheckTutorial, *this, [this] { CheckTutorial(); });
    EventManager::StartListening(Messages::UpdateQuest, *this, [this] { UpdateQuest(); });
    m_DeveloperSeam = host::Seam<DeveloperPanel>::Register(*this);
}

// The template stores its labelled parts shown, so that their texts wake with the tree.
void PanelIngame::Start() {
    // Hiding waits until Start because the parts have to be active while the tree wakes.
    HideResultTitle();
    SetShown(m_EditorPanel, false);
    // Without the developer's tools the panel's button is not there.
    SetShown(m_ButtonEditor, DeveloperTools::IsEnabled());
    // On a start the profile's own LoadOfflineIncome is not called first, as it is on a return
    // from pause.
    LoadOfflineIncome();
    UpdateWinStreakBonus();
    UpdateFeatureButton();
    UpdateQuest();
}

void PanelIngame::Update() {
    if (DeveloperTools::IsEnabled()) {
        if (host::Input::GetKeyDown(host::KeyCode::A)) InvokeOfferMethod(m_UIVideoBoxSpider, "Show");
        if (host::Input::GetKeyDown(host::KeyCode::B)) InvokeOfferMethod(m_UIVideoBoxSpider, "Hide");
    }
    const float dt = host::Time::deltaTime();
    m_RVBCheckTime -= dt;
    if (m_RVBCheckTime <= 0.0f) {
        // The timer is set back to the full interval, not increased by it, so one long frame
        // causes a single refresh and no burst to catch up.
        m_RVBCheckTime = kDotRefreshSeconds;
        RefreshDots();
    }
    // Stops counting once at or below zero, which is the state IsGoodToActiveWinBox waits for.
    if (m_WinBoxCooldownTime > 0.0f) m_WinBoxCooldownTime -= dt;
}

// The dots are polled on Update's timer, so a change in the profile can take up to about one
// interval to show.
void PanelIngame::RefreshDots() {
    const PlayerProfile* profile = Profile();
    if (profile == nullptr) return;
    SetShown(m_DailyGiftNotify, profile->IsGoodToGetDailyGift());
    SetShown(m_SpinNotify, profile->GetFreeSpin() > 0);
    ProfileManager* manager = ProfileManager::Instance();
    const bool achievements = manager != nullptr && manager->GetAchievementManager().AnyToClaim();
    // One dot serves two sources, achievements and daily quests. A missing ProfileManager instance
    // counts as no achievement to claim.
    SetShown(m_NotifyAchievement, achievements || profile->IsDailyQuestReadyToClaim());
    SetShown(m_AdsNotify, profile->IsReadyToWatchAdsQuestAndPackage());
}

void PanelIngame::OnApplicationPause(bool paused) {
    // Only the return to the game matters: the profile works out the income first, and the HUD's
    // method of the same name then pays or offers it.
    if (paused) return;
    if (PlayerProfile* profile = Profile()) profile->LoadOfflineIncome();
    LoadOfflineIncome();
}

void PanelIngame::LoadOfflineIncome() {
    PlayerProfile* profile = Profile();
    if (profile == nullptr) return;
    // Income goes one of two ways: straight to the gold when the popup is not due, or through the
    // popup. The return keeps it from being paid here and again by the popup.
    if (!profile->IsGoodToShowPopupIncome()) {
        profile->ApplyOfflineGold(profile->GetOfflineIncome());
        return;
    }
    // The offline-gold popup pays on its close.
    if (UICanvas* popup = PopupOf(UIID::POPUP_OFFLINE_GOLD)) InvokeOfferMethod(&popup->gameObject(), "Setup");
    OpenPopup(UIID::POPUP_OFFLINE_GOLD, true);
}

void PanelIngame::UpdateWinStreakBonus() {
    const PlayerProfile* profile = Profile();
    // One mark for every three wins, by whole-number division: a streak of 7 gives 2, so marks 0
    // and 1 show and the rest hide. A streak past the last mark shows them all, and without a
    // profile none show.
    const int shown = profile != nullptr ? profile->GetWinStreak() / 3 : 0;
    for (std::size_t i = 0; i < m_WinStreakBonuses.size(); ++i) SetShown(m_WinStreakBonuses[i], static_cast<int>(i) < shown);
}

void PanelIngame::UpdateFeatureButton() {
    const PlayerProfile* profile = Profile();
    if (profile == nullptr) return;
    // The limits below are strict: the ads button appears from 10 passed levels and the daily gift
    // from 15.
    const int pw = profile->GetPassedLevel();
    SetShown(m_ButtonSpin, profile->IsActiveSpin());
    // A new player has only the hero tab (the bar counts its buttons from 1).
    const bool locked = pw == 0;
    // The whole table is rewritten on each call, so the same code locks the tabs and later opens
    // them.
    for (int tab = 0; tab < kTabCount; ++tab) m_TabLocked[tab] = locked && tab != static_cast<int>(MainTab::HERO);
    m_IsTabScrollActive = !locked;
    m_IsLockExtend = locked;
    if (m_BottomTabController != nullptr)
        for (int tab : {1, 2, 4, 5}) m_BottomTabController->LockTabButton(tab, locked);
    if (MenuController* menu = MenuController::Instance()) menu->ActiveScrollView(!locked);
    if (m_UIPanelController != nullptr) m_UIPanelController->IsLockExtend = locked;
    SetShown(m_ButtonAdsPackage, pw > 9);
    SetShown(m_ButtonDailyGift, pw > 14);
}

void PanelIngame::BlowReward() {
    if (GameManager* shell = GameManager::Instance())
        shell->BlowReward(ItemPackage(Item::GOLD, 1000), 1000, {}, nullptr, std::string());
}

void PanelIngame::StartRoll() {
    if (m_UIPanelRollPower != nullptr) m_UIPanelRollPower->StartRoll();
}

// Without a roll panel the value is 1.0, here and in GetRollValue, so StartFight still has a
// number to give the director.
float PanelIngame::StopRoll() { return m_UIPanelRollPower != nullptr ? m_UIPanelRollPower->StopRoll() : 1.0f; }

float PanelIngame::GetRollValue() const { return m_UIPanelRollPower != nullptr ? m_UIPanelRollPower->RollValue() : 1.0f; }

void PanelIngame::HoldRoll(bool hold) {
    if (m_UIPanelRollPower != nullptr) m_UIPanelRollPower->IsHoldingAuto = hold;
}

bool PanelIngame::IsRolling() const { return m_UIPanelRollPower != nullptr && m_UIPanelRollPower->IsRollingNow(); }

void PanelIngame::StartFight() {
    // The roll is stopped before its value is read, so the fight gets the value it stopped on. The
    // name, colour and bonus shown below are read after the stop too.
    StopRoll();
    if (IngameManager* director = IngameManager::Instance()) director->Fight(GetRollValue());
    if (m_UIPanelRollPower != nullptr) {
        const host::Color color = m_UIPanelRollPower->PowerColor();
        if (m_TextBonusMultipler != nullptr) {
            SetLabel(m_TextBonusMultipler, host::ToUpperInvariant(m_UIPanelRollPower->PowerName()));
            m_TextBonusMultipler->color = color;
            SetShown(m_TextBonusMultipler, true);
            // Only the multiplier's name is hidden again after a delay; the attack bonus label
            // gets its text and colour but no timer.
            StartCoroutine(HideAfter(host::Ref<host::GameObject>(m_TextBonusMultipler->gameObject()), kResultTextSeconds));
        }
        if (m_TextBonusMultiplerAttack != nullptr) {
            SetLabel(m_TextBonusMultiplerAttack, host::ToUpperInvariant(m_UIPanelRollPower->PowerBonus()));
            m_TextBonusMultiplerAttack->color = color;
        }
    }
    SetShown(m_TextFightingCountdown, false);
    // Comes last, once the fight has been asked for and the labels are set.
    PopupTutorial::Events::TriggerTutorialClick(TutorialStep::START_FIGHT, true);
}

void PanelIngame::SetGameMode(GameMode mode) {
    // The mode is stored even without a roll panel, so the HUD's record does not depend on the
    // template.
    m_RollGameMode = mode;
    if (m_UIPanelRollPower != nullptr) m_UIPanelRollPower->SetGameMode(mode);
}

void PanelIngame::StopFight() {
    // Only passes the request on; the HUD's own panels change when SetupUILevel or another set-up
    // is called afterwards.
    if (IngameManager* director = IngameManager::Instance()) director->StopFight();
}

void PanelIngame::OnChangeLineUp() {
    host::Seam<LineUpScreens>::Call([](LineUpScreens& screens) { screens.OpenLineUp(); });
}

void PanelIngame::SetupUILevel(int level, int wave, int totalWave) {
    // The flags and numbers are stored before any panel is touched and without regard to whether
    // the panel exists. They mirror the SetShown calls below: level panel, quest bar and boss
    // button on, boss panel off. SetupBossFight sets the opposite, so a panel added to one belongs
    // in the other too.
    m_IsBossPanelShown = false;
    m_IsQuestBarShown = true;
    m_IsBossButtonShown = true;
    m_Level = level;
    m_Wave = wave;
    m_TotalWave = totalWave;
    SetShown(m_UIPanelLevel, true);
    SetShown(m_UIPanelQuest, true);
    SetShown(m_UIButtonBossFight, true);
    SetShown(m_UIPanelBossFight, false);
    if (m_UIPanelLevel != nullptr) m_UIPanelLevel->Setup(level, wave, totalWave);
}

void PanelIngame::SetupBossFight(const std::string& bossName, float progressHP, const std::string& hps) {
    m_IsBossPanelShown = true;
    m_BossName = bossName;
    m_BossHPProgress = progressHP;
    m_BossHPText = hps;
    SetShown(m_TextBonusMultipler, false);
    ShowWinIcon(false);
    ShowLoseIcon(false);
    SetShown(m_AnimatorTextFight, false);
    m_IsBossButtonShown = false;
    m_IsQuestBarShown = false;
    SetShown(m_TextFightingCountdown, false);
    // Ends the waiting HideAfter coroutines, so a hide started in the previous fight cannot strike
    // during this one. The bonus text is hidden by hand above, because its own timer is ended here
    // as well.
    StopAllCoroutines();
    ShowFightBorder(0);
    SetShown(m_UIPanelLevel, false);
    SetShown(m_UIPanelQuest, false);
    SetShown(m_UIButtonBossFight, false);
    if (m_UIPanelBossFight != nullptr) {
        // The panel is made active before Init fills it.
        SetShown(m_UIPanelBossFight, true);
        m_UIPanelBossFight->Init(bossName, progressHP, hps);
    }
}

// Sprite 1 marks a mine challenge, sprite 0 a boss fight.
void PanelIngame::SetupMineChallenge() { ShowFightBorder(1); }

void PanelIngame::PrepareToNewWave() {
    SetShown(m_TextBonusMultipler, false);
    SetShown(m_AnimatorTextFight, false);
    HideFightBorder();
}

void PanelIngame::ShowFightBorder(int sprite) {
    if (m_ImageFightBorder == nullptr) return;
    // With an index past the end of the list, the border keeps its current sprite and is still
    // shown. The index must be zero or more.
    if (sprite < static_cast<int>(m_FightSprites.size())) SetSprite(m_ImageFightBorder, m_FightSprites[sprite]);
    SetShown(&m_ImageFightBorder->gameObject(), true);
}

void PanelIngame::HideFightBorder() {
    // The check is needed because gameObject() is called through the pointer, unlike the calls
    // that hand a member straight to SetShown.
    if (m_ImageFightBorder != nullptr) SetShown(&m_ImageFightBorder->gameObject(), false);
}

void PanelIngame::ShowBossTitle(const std::string& text) {
    m_BossTitleVisible = true;
    m_BossTitle = text;
    SetLabel(m_TextBossFight, text);
    SetShown(m_TextBossFight, true);
}

// Follows the pattern of the boss and damage setters here: store the value first, then forward it
// if the panel exists.
void PanelIngame::SetBossHP(float progress, const std::string& hps) {
    m_BossHPProgress = progress;
    m_BossHPText = hps;
    if (m_UIPanelBossFight != nullptr) m_UIPanelBossFight->SetProgress(progress, hps);
}

void PanelIngame::SetBossSummonCreepTime(float progress) {
    m_BossSummonProgress = progress;
    if (m_UIPanelBossFight != nullptr) m_UIPanelBossFight->SetProgressCreepTime(progress);
}

void PanelIngame::SetFightTingTime(double seconds) {
    m_BossFightSeconds = seconds;
    if (m_UIPanelBossFight != nullptr) m_UIPanelBossFight->SetFightTingTime(seconds);
}

void PanelIngame::ShowHeroDamage(ShowState state) {
    m_HeroDamageState = state;
    if (m_UIPanelHeroDamage != nullptr) m_UIPanelHeroDamage->ShowHeroDamage(state);
}

void PanelIngame::SetHeroDamages(const std::vector<HeroDamaged>& damages) {
    m_HeroDamages = damages;
    if (m_UIPanelHeroDamage != nullptr) m_UIPanelHeroDamage->UpdateDamage(damages);
}

void PanelIngame::UpdateQuest() {
    ProfileManager* manager = ProfileManager::Instance();
    // The quest is fetched at the moment of the refresh, so the message that triggers this needs
    // to carry no data.
    if (m_UIPanelQuest != nullptr && manager != nullptr) m_UIPanelQuest->Setup(manager->GetQuestManager().GetQuest());
}

void PanelIngame::HideResultTitle() {
    ShowWinIcon(false);
    ShowLoseIcon(false);
}

void PanelIngame::ShowWinIcon(bool show) { SetShown(m_WinIcon, show); }

void PanelIngame::ShowLoseIcon(bool show) { SetShown(m_LoseIcon, show); }

// Needs three things: the cooldown run out, a profile, and at least 7 passed levels.
bool PanelIngame::IsGoodToActiveWinBox() const {
    const PlayerProfile* profile = Profile();
    return m_WinBoxCooldownTime <= 0.0f && profile != nullptr && profile->GetPassedLevel() > 6;
}

void PanelIngame::ShowWinBonusBox(bool isShow) {
    if (!IsGoodToActiveWinBox()) return;
    m_WinBoxCooldownTime = kWinBoxCooldown;
    m_IsWinBonusBoxShown = isShow;
    SetShown(m_UIPanelWinBonusBox, isShow);
    if (isShow) InvokeOfferMethod(m_UIPanelWinBonusBox, "Active");
}

void PanelIngame::OpenPopup(UIID id, bool isClosePrevious) {
    // The id is noted before the lookups, so it tells which popup was asked for, even if none
    // could be opened.
    m_LastPopup = id;
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    if (UICanvas* popup = manager->GetUICanvasByID(id)) manager->ShowUIPopup(popup, isClosePrevious);
}

void PanelIngame::OnOpenDailyGift() {
    // Filled before it is shown. The set-up goes by name, since this popup's class is not used
    // here.
    if (UICanvas* popup = PopupOf(UIID::POPUP_DAILY_GIFT)) InvokeOfferMethod(&popup->gameObject(), "Setup");
    OpenPopup(UIID::POPUP_DAILY_GIFT, true);
}

void PanelIngame::OnOpenBossChallenge() {
    // Three ways in, tried in order: the boss button's own handler, then a stored opener, then the
    // boss screens directly. Each of the first two returns, so only one of them runs.
    if (m_UIButtonBossFight != nullptr) {
        m_UIButtonBossFight->OnOpenBossFight();
        return;
    }
    if (m_BossFightOpener) {
        m_BossFightOpener();
        return;
    }
    BossScreens::Open();
}

// The lock is tested here and not in SelectTab, so a caller of SelectTab gets the tab even when it
// is locked. The result is false only for a locked tab; a missing tab bar still gives true.
bool PanelIngame::OpenTab(MainTab tab) {
    if (IsTabLocked(tab)) return false;
    SelectTab(tab, UIState::FULL);
    return true;
}

void PanelIngame::SelectTab(MainTab tab, UIState state) {
    m_SelectedTab = tab;
    m_SelectedTabState = state;
    if (m_BottomTabController == nullptr) return;
    // Hero, mines and shop have a call on the bar; another tab is only recorded as selected.
    if (tab == MainTab::HERO) m_BottomTabController->OnOpenHeroTab(state);
    if (tab == MainTab::MINES) m_BottomTabController->OnOpenMineTab(state);
    if (tab == MainTab::SHOP) m_BottomTabController->OnOpenShopTab(state);
}

void PanelIngame::OnOpenShopAdsTab(UIState state) {
    // Records the shop as the selected tab, since the ads page is a part of it and not a tab of
    // its own.
    m_SelectedTab = MainTab::SHOP;
    m_SelectedTabState = state;
    if (m_BottomTabController != nullptr) m_BottomTabController->OnOpenShopAdsTab(state);
}

void PanelIngame::OpenInventory() {
    m_LastPopup = UIID::POPUP_INVENTORY;
    host::Seam<InventoryScreens>::Call([](InventoryScreens& screens) { screens.OpenInventory(); });
}

void PanelIngame::ShowUnlockNewHero(HeroProfileData& hero) {
    m_LastPopup = UIID::POPUP_UNLOCK_NEW_HERO;
    // The lambda captures the hero by reference, so the screen receives the caller's own object
    // and not a copy.
    host::Seam<HeroScreens>::Call([&hero](HeroScreens& screens) { screens.ShowUnlockNewHero(hero); });
}

void PanelIngame::OnAskingAttackBooster() {
    m_LastPopup = UIID::POPUP_BOOSTER;
    GUIManager* manager = GUIManager::Instance();
    // A dynamic_cast of null gives null, so the one check on popup covers both a missing popup and
    // one of another type.
    auto* popup = dynamic_cast<PopupBooster*>(PopupOf(UIID::POPUP_BOOSTER));
    if (manager == nullptr || popup == nullptr) return;
    popup->Setup();
    manager->ShowUIPopup(popup, false);
}

void PanelIngame::SetActiveAutoFightCountdownTime(bool active) { SetShown(m_TextFightingCountdown, active); }

void PanelIngame::SetAutoFightCountdownTime(int seconds) {
    // Lets callers pass the time every frame: the label is rebuilt only when the whole second
    // changes.
    if (seconds == m_CountdownSeconds) return;
    m_CountdownSeconds = seconds;
    SetLabel(m_TextFightingCountdown, std::to_string(seconds));
}

void PanelIngame::OnShowEditorPanel() {
    // The tools are checked again here because this method can also be called by name, not only
    // from the button that Start hides.
    if (!DeveloperTools::IsEnabled() || m_EditorPanel == nullptr) return;
    // Toggles on the panel's own active flag, so no separate open state has to be kept in step.
    m_EditorPanel->SetActive(!m_EditorPanel->activeSelf());
}

// Hides a result text after the same delay as the bonus text. SetupBossFight ends this wait too.
void PanelIngame::OnShowingTextResult(host::GameObject& object) {
    StartCoroutine(HideAfter(host::Ref<host::GameObject>(object), kResultTextSeconds));
}

void PanelIngame::OnOpenSpinBox() {
    m_LastPopup = UIID::POPUP_SPIN_BOX;
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupSpinBox*>(manager->GetUICanvasByID(UIID::POPUP_SPIN_BOX)) : nullptr;
    if (popup == nullptr) return;
    popup->Setup(0);
    manager->ShowUIPopup(popup, true);
}

void PanelIngame::OnOpenMission() {
    m_LastPopup = UIID::POPUP_MISSION;
    host::Seam<MissionPopupScreens>::Call([](MissionPopupScreens& screens) { screens.OpenMission(); });
}

void PanelIngame::OnOpenAdsPackage() { OnOpenShopAdsTab(UIState::FULL); }

void PanelIngame::ShowSettings() {
    m_LastPopup = UIID::POPUP_SETTINGS;
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupSettings*>(manager->GetUICanvasByID(UIID::POPUP_SETTINGS)) : nullptr;
    if (popup == nullptr) return;
    popup->Setup();
    manager->ShowUIPopup(popup, true);
}

// The mode is accepted but unused: the same popup opens for every mode.
void PanelIngame::ShowCampaignQuit(GameMode /*mode*/) { OpenPopup(UIID::POPUP_CAMPAIGN_QUIT, false); }

void PanelIngame::ShowRateGame() { OpenPopup(UIID::POPUP_RATE_GAME, false); }

void PanelIngame::ShowWinBossFight(const std::vector<HeroDamaged>& damages) {
    m_LastPopupDamages = damages;
    // Set-up and opening are separate steps: if the popup is not of this class, the figures are
    // skipped but the popup with this id is still opened.
    if (auto* popup = dynamic_cast<PopupWinBossFight*>(PopupOf(UIID::POPUP_WIN_BOSS_FIGHT))) popup->Setup(damages);
    OpenPopup(UIID::POPUP_WIN_BOSS_FIGHT, false);
}

void PanelIngame::ShowLoseBossFight(const std::vector<HeroDamaged>& damages) {
    m_LastPopupDamages = damages;
    if (auto* popup = dynamic_cast<PopupLoseBossFight*>(PopupOf(UIID::POPUP_LOSE_BOSS_FIGHT))) popup->Setup(damages);
    OpenPopup(UIID::POPUP_LOSE_BOSS_FIGHT, false);
}

void PanelIngame::ShowEndChallengeMine(int mineID) {
    m_LastPopupMineID = mineID;
    m_LastPopup = UIID::POPUP_END_CHALLENGE_MINE;
    // The mine screens come first. When the call reports that nothing took it, the popup is opened
    // by its id alone, without the mine's number, which stays in m_LastPopupMineID.
    if (host::Seam<MineScreens>::Call([mineID](MineScreens& mines) { mines.ShowEndChallengeMine(mineID); })) return;
    OpenPopup(UIID::POPUP_END_CHALLENGE_MINE, true);
}

}  // namespace quintet
