#include "ui/hud/PanelIngame.h"

#include "battle/flow/IngameManager.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/faces/MineScreens.h"
#include "ui/framework/GUIManager.h"

namespace quintet {

void PanelIngame::Awake() {
    Init(true);
    m_HudSeam = host::Seam<BattleHud>::Register(*this);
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
}

void PanelIngame::OnOpenBossChallenge() {
    if (m_BossFightOpener) {
        m_BossFightOpener();
        return;
    }
    host::Log::Warning("PanelIngame: no boss-fight entry");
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
}

void PanelIngame::SetBossHP(float progress, const std::string& hps) {
    m_BossHPProgress = progress;
    m_BossHPText = hps;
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
    OpenPopup(UIID::POPUP_WIN_BOSS_FIGHT, false);
}

void PanelIngame::ShowLoseBossFight(const std::vector<HeroDamaged>& damages) {
    m_LastPopupDamages = damages;
    OpenPopup(UIID::POPUP_LOSE_BOSS_FIGHT, false);
}

void PanelIngame::ShowEndChallengeMine(int mineID) {
    m_LastPopupMineID = mineID;
    m_LastPopup = UIID::POPUP_END_CHALLENGE_MINE;
    if (host::Seam<MineScreens>::Call([mineID](MineScreens& mines) { mines.ShowEndChallengeMine(mineID); })) return;
    OpenPopup(UIID::POPUP_END_CHALLENGE_MINE, true);
}

}  // namespace quintet
