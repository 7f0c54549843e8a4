#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/faces/BattleHud.h"
#include "core/MainTab.h"
#include "core/UIState.h"
#include "host/engine/Seam.h"
#include "ui/framework/UICanvas.h"
#include "ui/hud/roll/PowerRollOwner.h"
#include "ui/system/DeveloperPanel.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

namespace quintet {

class BottomTabController;
class HeroProfileData;
class UIButtonBossFight;
class UIPanelBossFight;
class UIPanelController;
class UIPanelHeroDamage;
class UIPanelLevel;
class UIPanelPickPower;
class UIPanelQuest;

// The permanent battle HUD, which the battle flow drives (host::Seam<BattleHud>): the power roll,
// the result icons and texts, the fight border, the shortcut buttons and their dots, the
// win-streak markers, the feature gates by the passed levels, the offline income on resume and
// the win box's cooldown. The level, boss and damage panels, the tab bar and the quest bar are
// components of their own, which the HUD drives; it also keeps what it showed, for its readers.
class PanelIngame : public UICanvas, public BattleHud, public PowerRollOwner, public DeveloperPanel {
public:
    static constexpr float kWinBoxCooldown = 120.0f;
    static constexpr float kDotRefreshSeconds = 1.0f;
    static constexpr float kResultTextSeconds = 2.0f;
    static constexpr int kTabCount = 5;

    PanelIngame() : UICanvas(UIID::PANEL_INGAME) {}
    // The HUD stays visible once registered.
    void Awake() override;
    void Start() override;
    void Update() override;
    // The return from the background pays the time away.
    void OnApplicationPause(bool paused) override;

    // The power roll.
    void StartRoll() override;
    float StopRoll();
    // The roll's stop: the fight starts with its multiplier and the HUD shows its title.
    void StartFight() override;
    float GetRollValue() const;
    void SetGameMode(GameMode mode) override;
    void HoldRoll(bool hold) override;
    // The roll's quit entry: the director's quit confirmation.
    void StopFight() override;
    void OnChangeLineUp() override;

    void SetupUILevel(int level, int wave, int totalWave) override;
    void SetupBossFight(const std::string& bossName, float progressHP, const std::string& hps) override;
    void SetupMineChallenge() override;
    void PrepareToNewWave() override;
    void ShowHeroDamage(ShowState state) override;
    void SetHeroDamages(const std::vector<HeroDamaged>& damages) override;
    void ShowBossTitle(const std::string& text) override;
    void SetBossHP(float progress, const std::string& hps) override;
    void SetBossSummonCreepTime(float progress) override;
    void SetFightTingTime(double seconds) override;
    void Win() override { ShowWinIcon(true); }
    void Lose() override { ShowLoseIcon(true); }
    void HideResultTitle() override;
    void ShowWinIcon(bool show) override;
    void ShowLoseIcon(bool show) override;
    void ShowWinBonusBox(bool isShow) override;
    bool IsGoodToActiveWinBox() const;
    void OnOpenDailyGift() override;
    // The boss-fight entry decides between the lock, waiting and challenge popups (the boss
    // button's, else the boss screens' own choice, unless an opener is set).
    void OnOpenBossChallenge();
    void SetBossFightOpener(std::function<void()> opener) { m_BossFightOpener = std::move(opener); }
    // A tab chosen by the player (the text view's `tab NAME`): refused while its gate locks it.
    bool OpenTab(MainTab tab);
    void OnOpenHeroTab(UIState state) { SelectTab(MainTab::HERO, state); }
    void OnOpenMineTab(UIState state) { SelectTab(MainTab::MINES, state); }
    void OnOpenShopAdsTab(UIState state);
    void OpenInventory();
    void ShowUnlockNewHero(HeroProfileData& hero);
    void OnAskingAttackBooster();
    void SetActiveAutoFightCountdownTime(bool active);
    // The text is rebuilt only when the whole second changes.
    void SetAutoFightCountdownTime(int seconds);
    // Only with the developer's tools.
    void OnShowEditorPanel() override;
    // Hides the object after two seconds.
    void OnShowingTextResult(host::GameObject& object);
    void LockFightButton(bool) {}
    void SetFightState(bool) {}
    void SetCountdownNextWave(float) {}
    void UpdateBossFightButton() {}
    void CheckTutorial() {}
    void CollapseMainTab() {}

    // The shortcut buttons.
    void OnOpenSpinBox();
    void OnOpenMission();
    void OnOpenAdsPackage();
    void ShowSettings();

    void LoadOfflineIncome();
    void UpdateWinStreakBonus();
    void UpdateFeatureButton();
    void UpdateQuest();
    // A test hook: a gold reward of 1000 flies from the world origin, with no arrival message.
    void BlowReward();
    // Refreshes the four dots now.
    void RefreshDots();

    host::Transform* GoldIconPos() override { return m_GoldIconPos; }
    host::Transform* GemIconPos() override { return m_GemIconPos; }
    host::Transform* InventoryButtonPos() override { return m_InventoryButtonPos; }

    void ShowCampaignQuit(GameMode mode) override;
    void ShowRateGame() override;
    void ShowWinBossFight(const std::vector<HeroDamaged>& damages) override;
    void ShowLoseBossFight(const std::vector<HeroDamaged>& damages) override;
    void ShowEndChallengeMine(int mineID) override;

    // The feature gates as the tab bar is to take them: a tab button (0-based, in tab order)
    // locked, the bar's swipe, the bottom panel's extension.
    bool IsBossTitleVisible() const { return m_BossTitleVisible; }
    const std::string& BossTitle() const { return m_BossTitle; }
    bool IsTabLocked(MainTab tab) const { return m_TabLocked[static_cast<int>(tab)]; }
    bool IsTabScrollActive() const { return m_IsTabScrollActive; }
    bool IsLockExtend() const { return m_IsLockExtend; }
    // What the HUD shows of the panels that are not its own yet, for their readers and tests.
    std::optional<MainTab> SelectedTab() const { return m_SelectedTab; }
    UIState SelectedTabState() const { return m_SelectedTabState; }
    bool IsBossPanelShown() const { return m_IsBossPanelShown; }
    bool IsLevelPanelShown() const { return !m_IsBossPanelShown; }
    bool IsBossButtonShown() const { return m_IsBossButtonShown; }
    bool IsQuestBarShown() const { return m_IsQuestBarShown; }
    int Level() const { return m_Level; }
    int Wave() const { return m_Wave; }
    int TotalWave() const { return m_TotalWave; }
    const std::string& BossName() const { return m_BossName; }
    float BossHPProgress() const { return m_BossHPProgress; }
    const std::string& BossHPText() const { return m_BossHPText; }
    float BossSummonProgress() const { return m_BossSummonProgress; }
    double BossFightSeconds() const { return m_BossFightSeconds; }
    GameMode RollGameMode() const { return m_RollGameMode; }
    ShowState HeroDamageState() const { return m_HeroDamageState; }
    const std::vector<HeroDamaged>& HeroDamages() const { return m_HeroDamages; }
    bool IsWinBonusBoxShown() const { return m_IsWinBonusBoxShown; }
    // The popup opened last, and the tally or mine it was given.
    UIID LastPopup() const { return m_LastPopup; }
    int LastPopupMineID() const { return m_LastPopupMineID; }
    const std::vector<HeroDamaged>& LastPopupDamages() const { return m_LastPopupDamages; }
    bool IsRolling() const;
    UIPanelPickPower* Roll() const { return m_UIPanelRollPower; }

    UIPanelLevel* m_UIPanelLevel = nullptr;
    UIPanelBossFight* m_UIPanelBossFight = nullptr;
    UIPanelPickPower* m_UIPanelRollPower = nullptr;
    UIPanelController* m_UIPanelController = nullptr;
    UIPanelQuest* m_UIPanelQuest = nullptr;
    UIPanelHeroDamage* m_UIPanelHeroDamage = nullptr;
    BottomTabController* m_BottomTabController = nullptr;
    UIButtonBossFight* m_UIButtonBossFight = nullptr;
    host::Text* m_TextBonusMultipler = nullptr;
    host::Text* m_TextBonusMultiplerAttack = nullptr;
    host::Text* m_TextBossFight = nullptr;
    host::Text* m_TextFightingCountdown = nullptr;
    host::GameObject* m_DailyGiftNotify = nullptr;
    host::GameObject* m_SpinNotify = nullptr;
    host::GameObject* m_AdsNotify = nullptr;
    host::GameObject* m_NotifyAchievement = nullptr;
    host::GameObject* m_EditorPanel = nullptr;
    // The developer's own way to the panel, shown only with the developer's tools.
    host::Button* m_ButtonEditor = nullptr;
    // The win bonus box's and the ad gift spider's objects (the offer screens' components).
    host::GameObject* m_UIPanelWinBonusBox = nullptr;
    host::GameObject* m_UIVideoBoxSpider = nullptr;
    host::GameObject* m_AnimatorTextFight = nullptr;
    host::GameObject* m_WinIcon = nullptr;
    host::GameObject* m_LoseIcon = nullptr;
    host::Button* m_ButtonSpin = nullptr;
    host::Button* m_ButtonDailyGift = nullptr;
    host::Button* m_ButtonSettings = nullptr;
    host::Button* m_ButtonMission = nullptr;
    host::Button* m_ButtonAdsPackage = nullptr;
    host::Transform* m_GoldIconPos = nullptr;
    host::Transform* m_GemIconPos = nullptr;
    host::Transform* m_InventoryButtonPos = nullptr;
    host::Transform* m_BoxButtonPos = nullptr;
    host::Image* m_ImageFightBorder = nullptr;
    std::vector<std::string> m_FightSprites;
    std::vector<host::GameObject*> m_WinStreakBonuses;
    float m_WinBoxCooldownTime = 0.0f;
    float m_RVBCheckTime = 1.0f;

private:
    void SelectTab(MainTab tab, UIState state);
    // Takes the popup from the screen manager and shows it.
    void OpenPopup(UIID id, bool isClosePrevious);
    void ShowFightBorder(int sprite);
    void HideFightBorder();

    bool m_BossTitleVisible = false;
    std::string m_BossTitle;
    std::array<bool, kTabCount> m_TabLocked{};
    bool m_IsTabScrollActive = true;
    bool m_IsLockExtend = false;
    std::optional<MainTab> m_SelectedTab;
    UIState m_SelectedTabState = UIState::FULL;
    std::function<void()> m_BossFightOpener;
    GameMode m_RollGameMode = GameMode::CAMPAIGN;
    bool m_IsBossPanelShown = false;
    bool m_IsBossButtonShown = true;
    bool m_IsQuestBarShown = true;
    int m_Level = 0;
    int m_Wave = 0;
    int m_TotalWave = 0;
    std::string m_BossName;
    float m_BossHPProgress = 0.0f;
    std::string m_BossHPText;
    float m_BossSummonProgress = 0.0f;
    double m_BossFightSeconds = 0.0;
    ShowState m_HeroDamageState = ShowState::HIDE;
    std::vector<HeroDamaged> m_HeroDamages;
    bool m_IsWinBonusBoxShown = false;
    int m_CountdownSeconds = -1;
    UIID m_LastPopup = UIID::PANEL_INGAME;
    int m_LastPopupMineID = 0;
    std::vector<HeroDamaged> m_LastPopupDamages;

    host::Seam<BattleHud>::Registration m_HudSeam;
    host::Seam<DeveloperPanel>::Registration m_DeveloperSeam;
};

}  // namespace quintet
