#pragma once

#include <vector>

#include "core/UIState.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace host

namespace quintet {

class BottomTabItem;
class ScrollRectEx;
class ScrollSnap;

// The bottom bar of five tabs (PVP, TALENT, HERO, MINES, SHOP); HERO is selected at start. Its
// mine and ad-offer dots follow the profile once a second.
class BottomTabController : public host::Component {
public:
    static constexpr float kNotifySeconds = 1.0f;
    // Narrower slots than this make the bar take its target's rect.
    static constexpr float kNarrowSlot = 174.0f;

    void Start() override;
    void Update() override;

    // id counts from 1, as the HUD's feature gates do.
    void LockTabButton(int id, bool isLock);
    void OnOpenHeroTab(UIState uiState) { OpenTab(2, uiState); }
    void OnOpenMineTab(UIState uiState) { OpenTab(3, uiState); }
    void OnOpenShopTab(UIState uiState) { OpenTab(4, uiState); }
    void OnOpenShopAdsTab(UIState uiState);
    void DeselectOther(host::Vector2 size);
    BottomTabItem* Tab(int index) const;

    std::vector<BottomTabItem*> itemTabs;
    host::RectTransform* target1 = nullptr;
    ScrollSnap* scroll = nullptr;
    ScrollRectEx* ex = nullptr;
    host::HorizontalLayoutGroup* horizontalLayout = nullptr;
    host::GameObject* m_NotifyMines = nullptr;
    host::GameObject* m_NotifyAdsQuest = nullptr;
    float m_CheckNotifyTime = 0.0f;

private:
    void OpenTab(int index, UIState uiState);
    void UpdateNotify();
};

}  // namespace quintet
