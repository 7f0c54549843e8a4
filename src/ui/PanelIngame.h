#pragma once

#include <functional>
#include <string>

#include "core/UIState.h"
#include "ui/UICanvas.h"

namespace quintet {

// The permanent battle HUD. This slice holds what the missions and the boss fight call; the
// widgets, the tab bar and the power roll come with the screen issues.
class PanelIngame : public UICanvas {
public:
    // The bottom bar's pages, in tab order.
    enum class MainTab { NONE = -1, PVP = 0, TALENT = 1, HERO = 2, MINES = 3, SHOP = 4 };

    PanelIngame() : UICanvas(UIID::PANEL_INGAME) {}
    // The HUD stays visible once registered.
    void Awake() override { Init(true); }

    void ShowBossTitle(const std::string& text);
    void OnOpenHeroTab(UIState state) { SelectTab(MainTab::HERO, state); }
    void OnOpenMineTab(UIState state) { SelectTab(MainTab::MINES, state); }
    // The boss-fight entry decides between the lock, waiting and challenge popups; until it
    // is attached this does nothing.
    void OnOpenBossChallenge();
    void OpenInventory();

    void SetBossFightOpener(std::function<void()> opener) { m_BossFightOpener = std::move(opener); }

    bool IsBossTitleVisible() const { return m_BossTitleVisible; }
    const std::string& BossTitle() const { return m_BossTitle; }
    MainTab SelectedTab() const { return m_SelectedTab; }
    UIState SelectedTabState() const { return m_SelectedTabState; }

private:
    void SelectTab(MainTab tab, UIState state);

    bool m_BossTitleVisible = false;
    std::string m_BossTitle;
    MainTab m_SelectedTab = MainTab::NONE;
    UIState m_SelectedTabState = UIState::FULL;
    std::function<void()> m_BossFightOpener;
};

}  // namespace quintet
