/*
 * Puts a test in front of the shop page of a running tab bar and lets it tap and read the page by
 * paths relative to it. The constructor loads the shop's template before time runs, because the
 * tab bar makes its pages during that first advance. It then sets pw before raising LevelUp, so
 * listeners that read the profile find the new value. Tests call OpenShop first and then use the
 * path helpers.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "core/MainTab.h"
#include "core/Messages.h"
#include "host/resources/TemplateLoader.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiPath.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/PanelIngame.h"
#include "ui/rewards/RewardScreensFixture.h"
#include "ui/shop/UIPanelShop.h"
#include "ui/tabbar/MenuController.h"

namespace quintet::test {

// The reward screens' fixture with the SHOP page in the tab bar, over a player past the tabs' gate.
class ShopTest : public RewardScreensTest {
protected:
    static constexpr std::string_view kPage = "Shop";

    ShopTest() {
        host::TemplateLoader::LoadResource("templates/ui/Shop");
        driver->Advance(2.5);  // the loading overlay goes; the tab bar makes its pages
        Profile().pw = 20;
        EventManager::TriggerEvent(Messages::LevelUp);
        driver->Advance(1.0);
    }
    // Needs a UIPanelShop at the SHOP index of the tab bar, so it works only after the
    // constructor's first advance.
    UIPanelShop& Shop() const {
        return *dynamic_cast<UIPanelShop*>(MenuController::Instance()->m_MainTabs[static_cast<int>(MainTab::SHOP)]);
    }
    void OpenShop() {
        GUIManager::Instance()->GetPanelIngame()->OpenTab(MainTab::SHOP);
        driver->Advance(1.0);
    }
    // At("Panels/Gem") gives "Shop/Panels/Gem".
    static std::string At(std::string_view path) { return std::string(kPage) + "/" + std::string(path); }
    static bool Shown(std::string_view path) { return host::UiPath::Find(At(path)) != nullptr; }
    std::string TextAt(std::string_view path) const {
        const auto* text = driver->Find(At(path)).GetComponent<host::Text>();
        return text != nullptr ? text->text : std::string();
    }
    // Shown is asked first, so a path that finds nothing gives false without reaching the driver.
    bool Clickable(std::string_view path) const { return Shown(path) && driver->IsClickable(At(path)); }
    void Click(std::string_view path) { driver->Click(At(path)); }
    void ForceClick(std::string_view path) { driver->ForceClick(At(path)); }
    // A video loaded, and the page's buttons told so.
    bool Ready() {
        const bool ready = VideoReady();
        driver->Frames(1);
        return ready;
    }
    // Spends the whole balance before adding, so the result does not depend on what was held: with
    // 500 held, SetGold(30) leaves 30.
    void SetGold(BigNumber gold) {
        Profile().ConsumeGold(Profile().GetGold());
        Profile().AddGold(gold, false);
    }
    // A popup that was not registered counts as not up.
    bool RewardsUp() const {
        const UICanvas* popup = GUIManager::Instance()->GetRegistered(UIID::POPUP_REWARDS);
        return popup != nullptr && popup->gameObject().activeSelf();
    }
    void CloseRewards() {
        if (RewardsUp()) GUIManager::Instance()->GetRegistered(UIID::POPUP_REWARDS)->OnClose();
        driver->Advance(0.3);
    }
};

}  // namespace quintet::test
