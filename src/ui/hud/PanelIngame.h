#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/flow/faces/BattleHud.h"
#include "core/MainTab.h"
#include "core/UIState.h"
#include "host/engine/Seam.h"
#include "ui/framework/UICanvas.h"

namespace quintet {

class BottomTabController;
class UIButtonBossFight;
class UIPanelBossFight;
class UIPanelController;
class UIPanelHeroDamage;
class UIPanelLevel;
class UIPanelQuest;

// The permanent battle HUD, which the battle flow drives (host::Seam<BattleHud>). This slice
// keeps what the director, the waves and the boss fight show and opens the popups the fights end
// in; the widgets, the tab bar and the power roll's bar come with the screens.
class PanelIngame : public UICanvas, public BattleHud {
public:
    // Who stops the power roll until its bar exists: it calls SetRollValue, then StartFight, some
    // frames after the roll began (never inside StartRoll: the roll is not running yet there).
    using RollHandler = std::function<void(PanelIngame&)>;

    PanelIngame() : UICanvas(UIID::PANEL_INGAME) {}
    // The HUD stays visible once registered.
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowBossTitle(const std::string& text) override;
    void OnOpenHeroTab(UIState state) { SelectTab(MainTab::HERO, state); }
    void OnOpenMineTab(UIState state) { SelectTab(MainTab::MINES, state); }
    void OnOpenShopAdsTab(UIState state);
    // The tab bar's gates by the passed levels; the active main quest on the quest bar.
    void UpdateFeatureButton();
    void UpdateQuest();
    // The boss-fight entry decides between the lock, waiting and challenge popups (the boss
    // screens' own choice unless an opener is set).
    void OnOpenBossChallenge();
    void OpenInventory();

    void SetBossFightOpener(std::function<void()> opener) { m_BossFightOpener = std::move(opener); }

    // The power roll.
    void StartRoll() override;
    float StopRoll();
    // The roll's stop: the fight starts with the roll's multiplier.
    void StartFight();
    void SetRollValue(float value) { m_RollValue = value; }
    float GetRollValue() const { return m_RollValue; }
    bool IsRolling() const { return m_IsRolling; }
    void SetRollHandler(RollHandler handler) { m_RollHandler = std::move(handler); }
    void SetGameMode(GameMode mode) override { m_RollGameMode = mode; }
    // The roll's quit entry: the director's quit confirmation.
    void StopFight();

    void SetupUILevel(int level, int wave, int totalWave) override;
    void PrepareToNewWave() override { m_IsFightBorderShown = false; }
    void SetupMineChallenge() override;
    void SetupBossFight(const std::string& bossName, float progressHP, const std::string& hps) override;
    void SetBossHP(float progress, const std::string& hps) override;
    void SetBossSummonCreepTime(float progress) override;
    void SetFightTingTime(double seconds) override;

    void Win() override { m_IsWinIconShown = true; }
    void Lose() override { m_IsLoseIconShown = true; }
    void ShowWinIcon(bool show) override { m_IsWinIconShown = show; }
    void ShowLoseIcon(bool show) override { m_IsLoseIconShown = show; }
    void HideResultTitle() override;
    void ShowWinBonusBox(bool isShow) override;
    bool IsGoodToActiveWinBox() const;
    void OnOpenDailyGift() override;

    void ShowHeroDamage(ShowState state) override;
    void SetHeroDamages(const std::vector<HeroDamaged>& damages) override;

    host::Transform* GoldIconPos() override { return m_GoldIconPos; }
    host::Transform* GemIconPos() override { return m_GemIconPos; }
    host::Transform* InventoryButtonPos() override { return m_InventoryButtonPos; }

    void ShowCampaignQuit(GameMode mode) override;
    void ShowRateGame() override;
    void ShowWinBossFight(const std::vector<HeroDamaged>& damages) override;
    void ShowLoseBossFight(const std::vector<HeroDamaged>& damages) override;
    void ShowEndChallengeMine(int mineID) override;

    // What the HUD shows, for its readers and tests.
    bool IsBossTitleVisible() const { return m_BossTitleVisible; }
    const std::string& BossTitle() const { return m_BossTitle; }
    MainTab SelectedTab() const { return m_SelectedTab; }
    UIState SelectedTabState() const { return m_SelectedTabState; }
    bool IsWinIconShown() const { return m_IsWinIconShown; }
    bool IsLoseIconShown() const { return m_IsLoseIconShown; }
    bool IsBossPanelShown() const { return m_IsBossPanelShown; }
    bool IsFightBorderShown() const { return m_IsFightBorderShown; }
    // 0 for the boss fight, 1 for the mine challenge.
    int FightBorderSprite() const { return m_FightBorderSprite; }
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
    // The popup opened last by the battle flow, and the tally or mine it was given.
    UIID LastPopup() const { return m_LastPopup; }
    int LastPopupMineID() const { return m_LastPopupMineID; }
    const std::vector<HeroDamaged>& LastPopupDamages() const { return m_LastPopupDamages; }

    UIPanelLevel* m_UIPanelLevel = nullptr;
    UIPanelBossFight* m_UIPanelBossFight = nullptr;
    UIPanelController* m_UIPanelController = nullptr;
    UIPanelQuest* m_UIPanelQuest = nullptr;
    UIPanelHeroDamage* m_UIPanelHeroDamage = nullptr;
    BottomTabController* m_BottomTabController = nullptr;
    UIButtonBossFight* m_UIButtonBossFight = nullptr;
    host::Transform* m_GoldIconPos = nullptr;
    host::Transform* m_GemIconPos = nullptr;
    host::Transform* m_InventoryButtonPos = nullptr;
    host::Transform* m_BoxButtonPos = nullptr;
    float m_WinBoxCooldownTime = 0.0f;

private:
    static constexpr float kWinBoxCooldown = 120.0f;

    void SelectTab(MainTab tab, UIState state);
    // Takes the popup from the screen manager and shows it.
    void OpenPopup(UIID id, bool isClosePrevious);

    bool m_BossTitleVisible = false;
    std::string m_BossTitle;
    MainTab m_SelectedTab = MainTab::HERO;
    UIState m_SelectedTabState = UIState::FULL;
    std::function<void()> m_BossFightOpener;

    RollHandler m_RollHandler;
    bool m_IsRolling = true;
    float m_RollValue = 1.0f;
    GameMode m_RollGameMode = GameMode::CAMPAIGN;

    bool m_IsWinIconShown = false;
    bool m_IsLoseIconShown = false;
    bool m_IsBossPanelShown = false;
    bool m_IsFightBorderShown = false;
    int m_FightBorderSprite = 0;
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
    UIID m_LastPopup = UIID::PANEL_INGAME;
    int m_LastPopupMineID = 0;
    std::vector<HeroDamaged> m_LastPopupDamages;

    host::Seam<BattleHud>::Registration m_HudSeam;
};

}  // namespace quintet
