#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "host/app/Application.h"
#include "host/object/Transform.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiDriver.h"
#include "profile/record/PlayerProfileFixture.h"
#include "ui/ScreenTypes.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/PanelIngame.h"

namespace quintet::test {

// The main canvas from its generated template, as the main scene makes it, over a new player.
// The mission popup's opener belongs to the tabs layer above: here it is a component that does nothing.
class HudPanelTest : public PlayerProfileTest {
protected:
    // A screen narrower than the reference's 9:16 is shown by its height, so the canvas is
    // `screenWidth` units wide.
    explicit HudPanelTest(int screenWidth = 1080) {
        host::Application::SetScreenSize(screenWidth, 1920);
        StartGame();
        DeclareScreenTypes(host::ComponentTypes::Of());
        host::TemplateLoader::LoadResource("templates/ui/Framework");
        manager = &host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
        const host::Template* canvas = host::Templates::Find("Scenes/MainCanvas");
        if (canvas == nullptr) throw std::runtime_error("no main canvas template");
        host::GameObject& made = host::Instantiate(*canvas);
        made.SetName("MainCanvas");
        if (screenWidth != 1080) made.GetComponent<host::Canvas>()->matchWidthOrHeight = 1.0f;
        driver = std::make_unique<host::UiDriver>(*m_Engine);
        driver->Advance(2.5);  // the loading overlay goes
        hud = manager->GetPanelIngame();
    }
    // The object at the path, shown or hidden: the first part is found as the driver finds it,
    // the rest by child names.
    host::GameObject& Object(std::string_view path) const {
        const std::size_t cut = path.find('/');
        host::GameObject* at = &driver->Find(path.substr(0, cut));
        for (std::size_t from = cut; from != std::string_view::npos && at != nullptr;) {
            const std::size_t next = path.find('/', from + 1);
            const std::string_view name = path.substr(from + 1, next == std::string_view::npos ? next : next - from - 1);
            host::GameObject* child = nullptr;
            for (host::Transform* c : at->transform().children())
                if (c->gameObject().name() == name) child = &c->gameObject();
            at = child;
            from = next;
        }
        if (at == nullptr) throw std::runtime_error("no object at " + std::string(path));
        return *at;
    }
    bool Shown(std::string_view path) const { return Object(path).activeInHierarchy(); }
    template <class T>
    T& Widget(std::string_view path) const {
        T* found = Object(path).GetComponent<T>();
        if (found == nullptr) throw std::runtime_error("no widget at " + std::string(path));
        return *found;
    }

    GUIManager* manager = nullptr;
    PanelIngame* hud = nullptr;
    std::unique_ptr<host::UiDriver> driver;
};

}  // namespace quintet::test
