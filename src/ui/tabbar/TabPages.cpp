/*
 * Gives each page cell a page component and records it both in the menu's registry and on the tab
 * of the same index. The cell's position in ScrollSnap's items is the page's identity, so items,
 * tabs, template names and MainTab values must keep one order.
 */
#include "ui/tabbar/TabPages.h"

#include <array>

#include "core/MainTab.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "ui/tabbar/BottomTabItem.h"
#include "ui/tabbar/LayoutFixCellSize.h"
#include "ui/tabbar/MenuController.h"
#include "ui/tabbar/ScrollSnap.h"
#include "ui/tabbar/UIPanelPvP.h"

namespace quintet {

namespace {

constexpr std::array<std::string_view, 5> kTemplates = {"", "UI/Pages/Talent", "UI/Pages/Hero", "UI/Pages/Mines",
                                                        "UI/Pages/Shop"};

// Tries a page already in the cell, then the template, then a bare component. When a template's
// copy lacks a page component, an error is logged and the cell itself gets the bare page, with the
// copy still beneath it.
UIMainTab& MakePage(host::GameObject& cell, int index) {
    if (auto* made = cell.GetComponentInChildren<UIMainTab>(true)) return *made;  // a page placed by the scene
    const std::string_view name = TabPages::TemplateName(index);
    if (const host::Template* page = name.empty() ? nullptr : host::Templates::Find(name)) {
        host::GameObject& copy = host::Instantiate(*page, &cell.transform());
        if (auto* made = copy.GetComponent<UIMainTab>()) return *made;
        host::Log::Error(std::string("TabPages: ") + std::string(name) + " has no page component");
    }
    if (index == static_cast<int>(MainTab::PVP)) return cell.AddComponent<UIPanelPvP>();
    return cell.AddComponent<UIMainTab>();
}

}  // namespace

std::string_view TabPages::TemplateName(int index) {
    // Index 2 gives "UI/Pages/Hero", while -1 or 5 falls outside the five entries and gives "".
    return index >= 0 && index < static_cast<int>(kTemplates.size()) ? kTemplates[static_cast<std::size_t>(index)] : "";
}

void TabPages::Make(const ScrollSnap& pages, const std::vector<BottomTabItem*>& tabs) {
    MenuController* menu = MenuController::Instance();
    // Resetting to the number of cells keeps indices aligned; an empty cell leaves its entry
    // nullptr.
    if (menu != nullptr) menu->m_MainTabs.assign(pages.items.size(), nullptr);
    for (std::size_t i = 0; i < pages.items.size(); ++i) {
        if (pages.items[i] == nullptr) continue;
        UIMainTab& page = MakePage(pages.items[i]->gameObject(), static_cast<int>(i));
        page.mainTabID = static_cast<MainTab>(i);
        if (menu != nullptr) menu->m_MainTabs[i] = &page;
        if (i < tabs.size() && tabs[i] != nullptr) tabs[i]->m_UIMainTab = &page;
    }
}

}  // namespace quintet
