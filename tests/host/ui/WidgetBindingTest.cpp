/*
 * Checks that method calls written as data in a template reach the right component when a widget
 * is used. BoundPopup registers the panel type, loads the JSON popup, puts it on the canvas and
 * lists it in the popup stack, so that UiDriver can click its widgets by path. A call that arrives
 * leaves its argument in the panel's calls vector, which the assertions read in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/Toggle.h"
#include "host/ui/UiDriver.h"
#include "host/ui/UiHooks.h"

namespace host {
namespace {

using ::testing::ElementsAre;

class RewardPanel : public Component {
public:
    void Claim(int slot) { calls.push_back(slot); }
    std::vector<int> calls;
};

// A popup whose buttons and toggle call the panel object by name, with an argument.
constexpr const char* kPopup = R"({"templates": [{"name": "UI/PopupBound", "root": {
  "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
  "children": [
    {"name": "Panel", "components": [{"type": "RewardPanel"}]},
    {"name": "Spare", "components": [{"type": "RewardPanel"}]},
    {"name": "Claim", "components": [
       {"type": "RectTransform", "fields": {"anchoredPosition": [-200, -600], "sizeDelta": [300, 120]}},
       {"type": "Image"},
       {"type": "Button", "fields": {"onClick": [
          {"target": "Panel", "method": "Claim", "argument": 3},
          {"target": "Spare", "method": "Claim", "argument": 9},
          {"target": "Panel", "method": "Claim", "argument": 4}]}}]},
    {"name": "Auto", "components": [
       {"type": "RectTransform", "fields": {"anchoredPosition": [200, -600], "sizeDelta": [300, 120]}},
       {"type": "Image"},
       {"type": "Toggle", "fields": {"onValueChanged": [{"target": "Panel", "method": "Claim", "argument": 7}]}}]}]}}]})";

struct BoundPopup : testing::UiFixture {
    GameObject* popup = nullptr;
    std::vector<int> order;

    BoundPopup() {
        // Registration comes before the load: a binding to a method the loader does not know is a
        // load error, and kPopup binds Claim.
        ComponentTypes::Of().Component<RewardPanel>("RewardPanel").Method("Claim", &RewardPanel::Claim);
        TemplateLoader::Load("templates/UI", kPopup);
        popup = &Instantiate(*Templates::Find("UI/PopupBound"), &canvas.transform());
        // The lambda holds this and reads popup when it is called, so the struct must outlive the
        // last use of the hook.
        UiHooks::Of(engine).popupStack = [this] {
            return std::vector<PopupEntry>{{"PopupBound", popup->activeSelf(), popup}};
        };
        engine.RunFrame();
    }
    // Hides the Panel helper of UiFixture inside this struct. Both lookups are dereferenced
    // directly, so the name must be that of a popup object carrying a RewardPanel.
    RewardPanel& Panel(const char* name) { return *popup->transform().Find(name)->gameObject().GetComponent<RewardPanel>(); }
};

// The listener's -1 is expected ahead of the template's 3 and 4, although it is added after the
// popup was built.
TEST(WidgetBindingTest, AClickRunsTheListenersThenTheTemplatesBindingsInOrder) {
    BoundPopup screen;
    RewardPanel& panel = screen.Panel("Panel");
    Button& claim = *screen.popup->transform().Find("Claim")->gameObject().GetComponent<Button>();
    claim.onClick.AddListener([&] { panel.calls.push_back(-1); });
    UiDriver driver(screen.engine);

    driver.Click("PopupBound/Claim");
    EXPECT_THAT(panel.calls, ElementsAre(-1, 3, 4));
    EXPECT_THAT(screen.Panel("Spare").calls, ElementsAre(9));

    // A binding whose target is gone does nothing; the others still run.
    Destroy(screen.popup->transform().Find("Spare")->gameObject());
    // The frame lets the destruction take effect before the next click. Spare's binding stands
    // between the two on Panel, so the 4 shows that the calls go on past the missing target.
    screen.engine.RunFrame();
    panel.calls.clear();
    driver.Click("PopupBound/Claim");
    EXPECT_THAT(panel.calls, ElementsAre(-1, 3, 4));
}

// Only the click notifies: it turns the toggle on and calls Claim(7). The next call sets it off
// silently, and SetIsOn(false) then finds nothing to change. The 7 is the template's argument, not
// the toggle's value.
TEST(WidgetBindingTest, AValueChangeCallsTheBindingOnlyWhenItNotifies) {
    BoundPopup screen;
    RewardPanel& panel = screen.Panel("Panel");
    Toggle& toggle = *screen.popup->transform().Find("Auto")->gameObject().GetComponent<Toggle>();
    UiDriver driver(screen.engine);

    driver.Click("PopupBound/Auto");
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    EXPECT_THAT(panel.calls, ElementsAre(7));
}

// Claim is already registered for RewardPanel here, but the Broken template holds only a Button,
// so a method known elsewhere is not enough. A failed load leaves no template behind.
TEST(WidgetBindingTest, ABindingToAnUnknownMethodIsALoadError) {
    BoundPopup screen;
    EXPECT_ANY_THROW(TemplateLoader::Load("templates/Broken", R"({"templates": [{"name": "Broken", "root": {
        "components": [{"type": "Button", "fields": {"onClick": [{"target": "", "method": "Claim"}]}}]}}]})"));
    EXPECT_EQ(Templates::Find("Broken"), nullptr);
}

}  // namespace
}  // namespace host
