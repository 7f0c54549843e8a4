/*
 * Guards the shared page state for callers that come before it is filled: each method checks its
 * pointer or index first and then does nothing or returns nullptr.
 */
#include "ui/tabbar/MenuController.h"

#include "ui/tabbar/ScrollRectEx.h"
#include "ui/tabbar/UIMainTab.h"

namespace quintet {

void MenuController::ShowBlock(bool show) {
    if (PanelBlocklAll != nullptr && PanelBlocklAll->activeSelf() != show) PanelBlocklAll->SetActive(show);
}

UIMainTab* MenuController::GetCurrentTab() const {
    // The list starts empty while the index starts at 2, so a call before the pages are made ends
    // here.
    if (m_CurrentPageMenu < 0 || m_CurrentPageMenu >= static_cast<int>(m_MainTabs.size())) return nullptr;
    return m_MainTabs[static_cast<std::size_t>(m_CurrentPageMenu)];
}

void MenuController::ActiveScrollView(bool isActive) {
    if (m_ScrollRect != nullptr) m_ScrollRect->SetEnabled(isActive);
}

}  // namespace quintet
