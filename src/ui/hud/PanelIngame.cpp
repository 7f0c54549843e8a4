#include "ui/hud/PanelIngame.h"

#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "profile/missions/quests/QuestManager.h"
#include "ui/hud/UIButtonBossFight.h"
#include "ui/hud/UIPanelBossFight.h"
#include "ui/hud/UIPanelHeroDamage.h"
#include "ui/hud/UIPanelLevel.h"
#include "ui/hud/UIPanelQuest.h"
#include "ui/tabbar/BottomTabController.h"
#include "ui/tabbar/MenuController.h"
#include "ui/tabbar/UIPanelController.h"
#include "ui/widgets/WidgetText.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/boss/BossScreens.h"
#include "ui/boss/PopupLoseBossFight.h"
#include "ui/boss/PopupWinBossFight.h"
#include "ui/framework/GUIManager.h"

namespace quintet {

namespace {

UICanvas* PopupOf(UIID id) {
    GUIManager* manager = GUIManager::Instance();
    return manager != nullptr ? manager->GetUICanvasByID(id) : nullptr;
}

}  // namespace

void PanelIngame::Awake() {
    Init(true);
    m_HudSeam = host::Seam<BattleHud>::Register(*this);
    EventManager::StartListening(Messages::LevelUp, *this, [this] { UpdateFeatureButton(); });
    EventManager::StartListening(Messages::UpdateQuest, *this, [this] { UpdateQuest(); });
}

void PanelIngame::Start() {
    UpdateFeatureButton();
    UpdateQuest();
}

void PanelIngame::UpdateFeatureButton() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const bool locked = profile == nullptr || profile->GetPassedLevel() == 0;
    // HERO (3) stays open; the others wait for the first win.
    if (m_BottomTabController != nullptr)
        for (int tab : {1, 2, 4, 5}) m_BottomTabController->LockTabButton(tab, locked);
    if (MenuController* menu = MenuController::Instance()) menu->ActiveScrollView(!locked);
    if (m_UIPanelController != nullptr) m_UIPanelController->IsLockExtend = locked;
}

void PanelIngame::UpdateQuest() {
    ProfileManager* manager = ProfileManager::Instance();
    if (m_UIPanelQuest != nullptr && manager != nullptr) m_UIPanelQuest->Setup(manager->GetQuestManager().GetQuest());
}

void PanelIngame::Update() {
    // The roll's key stops it only while it runs, as a tap does.
    if (host::Input::GetKeyDown(host::KeyCode::Space)) {
        const IngameManager* director = IngameManager::Instance();
        if (director != nullptr && director->CurrentPlayState() == PlayState::START_ROLL) StartFight();
    }
    if (m_WinBoxCooldownTime > 0.0f) m_WinBoxCooldownTime -= host::Time::deltaTime();
}

void PanelIngame::ShowBossTitle(const std::string& text) {
    m_BossTitleVisible = true;
    m_BossTitle = text;
}

void PanelIngame::SelectTab(MainTab tab, UIState state) {
    m_SelectedTab = tab;
    m_SelectedTabState = state;
    if (m_BottomTabController == nullptr) return;
    if (tab == MainTab::HERO) m_BottomTabController->OnOpenHeroTab(state);
    if (tab == MainTab::MINES) m_BottomTabController->OnOpenMineTab(state);
}

void PanelIngame::OnOpenShopAdsTab(UIState state) {
    if (m_BottomTabController != nullptr) m_BottomTabController->OnOpenShopAdsTab(state);
}

void PanelIngame::OnOpenBossChallenge() {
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

void PanelIngame::OpenInventory() {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    manager->ShowUIPopup(manager->GetUICanvasByID(UIID::POPUP_INVENTORY), true);
}

void PanelIngame::StartRoll() {
    m_IsRolling = true;
    if (m_RollHandler) m_RollHandler(*this);
}

float PanelIngame::StopRoll() {
    m_IsRolling = false;
    return m_RollValue;
}

void PanelIngame::StartFight() {
    const float power = StopRoll();
    if (IngameManager* director = IngameManager::Instance()) director->Fight(power);
}

void PanelIngame::StopFight() {
    if (IngameManager* director = IngameManager::Instance()) director->StopFight();
}

void PanelIngame::SetupUILevel(int level, int wave, int totalWave) {
    m_IsBossPanelShown = false;
    m_Level = level;
    m_Wave = wave;
    m_TotalWave = totalWave;
    if (m_UIPanelLevel != nullptr) SetShown(&m_UIPanelLevel->gameObject(), true);
    if (m_UIPanelQuest != nullptr) SetShown(&m_UIPanelQuest->gameObject(), true);
    if (m_UIButtonBossFight != nullptr) SetShown(&m_UIButtonBossFight->gameObject(), true);
    if (m_UIPanelBossFight != nullptr) SetShown(&m_UIPanelBossFight->gameObject(), false);
    if (m_UIPanelLevel != nullptr) m_UIPanelLevel->Setup(level, wave, totalWave);
}

void PanelIngame::SetupMineChallenge() {
    m_IsFightBorderShown = true;
    m_FightBorderSprite = 1;
}

void PanelIngame::SetupBossFight(const std::string& bossName, float progressHP, const std::string& hps) {
    m_IsBossPanelShown = true;
    m_BossName = bossName;
    m_BossHPProgress = progressHP;
    m_BossHPText = hps;
    m_IsWinIconShown = false;
    m_IsLoseIconShown = false;
    m_BossTitleVisible = false;
    m_IsFightBorderShown = true;
    m_FightBorderSprite = 0;
    if (m_UIPanelLevel != nullptr) SetShown(&m_UIPanelLevel->gameObject(), false);
    if (m_UIPanelQuest != nullptr) SetShown(&m_UIPanelQuest->gameObject(), false);
    if (m_UIButtonBossFight != nullptr) SetShown(&m_UIButtonBossFight->gameObject(), false);
    if (m_UIPanelBossFight != nullptr) {
        SetShown(&m_UIPanelBossFight->gameObject(), true);
        m_UIPanelBossFight->Init(bossName, progressHP, hps);
    }
}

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

void PanelIngame::HideResultTitle() {
    m_IsWinIconShown = false;
    m_IsLoseIconShown = false;
}

bool PanelIngame::IsGoodToActiveWinBox() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return m_WinBoxCooldownTime <= 0.0f && profile != nullptr && profile->GetPassedLevel() > 6;
}

void PanelIngame::ShowWinBonusBox(bool isShow) {
    if (!IsGoodToActiveWinBox()) return;
    m_WinBoxCooldownTime = kWinBoxCooldown;
    m_IsWinBonusBoxShown = isShow;
}

void PanelIngame::OpenPopup(UIID id, bool isClosePrevious) {
    m_LastPopup = id;
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    if (UICanvas* popup = manager->GetUICanvasByID(id)) manager->ShowUIPopup(popup, isClosePrevious);
}

void PanelIngame::OnOpenDailyGift() { OpenPopup(UIID::POPUP_DAILY_GIFT, true); }

void PanelIngame::ShowCampaignQuit(GameMode /*mode*/) { OpenPopup(UIID::POPUP_CAMPAIGN_QUIT, false); }

void PanelIngame::ShowRateGame() { OpenPopup(UIID::POPUP_RATE_GAME, false); }

void PanelIngame::ShowWinBossFight(const std::vector<HeroDamaged>& damages) {
    m_LastPopupDamages = damages;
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
    OpenPopup(UIID::POPUP_END_CHALLENGE_MINE, true);
}

}  // namespace quintet
