#pragma once

#include <vector>

#include "host/object/GameObject.h"
#include "host/object/Singleton.h"

namespace quintet {

class ScrollRectEx;
class UIMainTab;

// The bar's page registry and the one record of the current tab (HERO at start).
class MenuController : public host::Singleton<MenuController, host::SingletonRule::KeepLatest> {
public:
    void ShowBlock(bool show);
    // nullptr while the current page has no page component.
    UIMainTab* GetCurrentTab() const;
    // The HUD turns swiping off while the tabs are locked.
    void ActiveScrollView(bool isActive);
    void StartGame() {}

    std::vector<UIMainTab*> m_MainTabs;
    host::GameObject* PanelBlocklAll = nullptr;
    ScrollRectEx* m_ScrollRect = nullptr;
    int m_CurrentPageMenu = 2;
};

}  // namespace quintet
