/*
 * Builds a popup and its pooled rows from JSON templates and checks that the copies behave as one
 * screen. The JSON is loaded into the template registry, copied under the fixture's canvas, and
 * given its listeners in code; object fields such as m_Content then serve as path segments for
 * finding and clicking things. The first test follows that path from references and layout through
 * clicks to the rendered text. The other two need just the plain fixture: one loads a template
 * with a dangling reference, the other reads hook data through a snapshot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "host/resources/TemplateError.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/ObjectFields.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/TextView.h"
#include "host/ui/UiDriver.h"
#include "host/ui/UiHooks.h"
#include "host/ui/UiPath.h"
#include "host/ui/UiSnapshot.h"

namespace host {
namespace {

using ::testing::HasSubstr;

// A pooled row and a popup with a blocker, a title, two labelled buttons and a scroll view
// whose content lays its rows out vertically.
constexpr const char* kScreens = R"({"templates": [
  {"name": "Row", "root": {
     "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [760, 100]}},
        {"type": "ObjectFields", "fields": {"fields": [{"name": "m_ButtonUpgrade", "object": {"path": "Upgrade"}}]}}],
     "children": [
        {"name": "Label", "components": [
           {"type": "RectTransform", "fields": {"anchoredPosition": [-200, 0], "sizeDelta": [300, 100]}},
           {"type": "Text", "fields": {"text": "Row", "raycastTarget": false}}]},
        {"name": "Upgrade", "components": [
           {"type": "RectTransform", "fields": {"anchoredPosition": [200, 0], "sizeDelta": [240, 80]}},
           {"type": "Image", "fields": {"sprite": "button_green"}},
           {"type": "Button", "fields": {"targetGraphic": {"path": "Upgrade"}}}],
         "children": [{"name": "Text", "components": [
           {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
           {"type": "Text", "fields": {"text": "Upgrade", "raycastTarget": false}}]}]}]}},
  {"name": "UI/PopupTest", "root": {
     "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "ObjectFields", "fields": {"fields": [
           {"name": "m_ButtonClaim", "object": {"path": "Claim"}},
           {"name": "m_ButtonClose", "object": {"path": "Close"}},
           {"name": "m_Content", "object": {"path": "Scroll/Viewport/Content"}}]}}],
     "children": [
        {"name": "Blocker", "components": [
           {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
           {"type": "Image", "fields": {"color": "#00000080"}}]},
        {"name": "Title", "components": [
           {"type": "RectTransform", "fields": {"anchoredPosition": [0, 600], "sizeDelta": [600, 100]}},
           {"type": "Text", "fields": {"text": "Daily reward", "fontSize": 48, "raycastTarget": false}}]},
        {"name": "Claim", "components": [
           {"type": "RectTransform", "fields": {"anchoredPosition": [-200, -600], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Label", "components": [
           {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
           {"type": "Text", "fields": {"text": "Claim", "raycastTarget": false}}]}]},
        {"name": "Close", "components": [
           {"type": "RectTransform", "fields": {"anchoredPosition": [200, -600], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button", "fields": {"interactable": true}}],
         "children": [{"name": "Label", "components": [
           {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
           {"type": "Text", "fields": {"text": "Close", "raycastTarget": false}}]}]},
        {"name": "Scroll", "components": [
           {"type": "RectTransform", "fields": {"sizeDelta": [800, 500]}},
           {"type": "Image", "fields": {"color": "#FFFFFF00"}},
           {"type": "ScrollRect", "fields": {"content": {"path": "Scroll/Viewport/Content"},
                                             "viewport": {"path": "Scroll/Viewport"},
                                             "horizontal": false, "vertical": true}}],
         "children": [{"name": "Viewport", "components": [
           {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
           {"type": "Image"}, {"type": "Mask", "fields": {"showMaskGraphic": false}}],
           "children": [{"name": "Content", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                   "sizeDelta": [0, 0]}},
              {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "fitContent": true,
                                                         "padding": {"top": 20, "left": 20}}}]}]}]}]}}
]})";

// The base fixture is built first, so the engine, event system and canvas exist when this
// constructor body runs. The listeners and the popup hook capture this, so an instance must stay
// at one address while they can still be called.
struct TemplateScreen : testing::UiFixture {
    int opened = 0;
    int claimed = 0;
    // Holds the build index of a clicked row, not its position among the active rows: with row 0
    // hidden, a click on #1 records 2.
    std::vector<int> upgraded;
    GameObject* popup = nullptr;

    // Loading has to come first, because the results of Templates::Find are dereferenced without a
    // null check.
    TemplateScreen() {
        TemplateLoader::Load("templates/UI", kScreens);
        MakeButton("ButtonOpen", canvas, {540, 200}, "Open", &opened);
        // Instantiated after ButtonOpen, so the popup is the later sibling and its full-size
        // Blocker lies over that button. Swapping the two would leave ButtonOpen clickable and
        // break the covered-button checks.
        popup = &Instantiate(*Templates::Find("UI/PopupTest"), &canvas.transform());
        // m_Content is no object name but a field of the popup's ObjectFields; it leads to
        // Scroll/Viewport/Content without spelling out the hierarchy.
        Transform& content = UiPath::Find("PopupTest/m_Content")->transform();
        for (int i = 0; i < 3; ++i) {
            GameObject& row = Instantiate(*Templates::Find("Row"), &content);
            // Replaces the template's shared text "Row", so the rendered screen tells which copies
            // are showing.
            row.transform().Find("Label")->gameObject().GetComponent<Text>()->text = "Row " + std::to_string(i);
            // Listeners are added in code.
            UiPath::Find("PopupTest/m_Content/#" + std::to_string(i) + "/m_ButtonUpgrade")
                ->GetComponent<Button>()
                ->AddListener([this](int index) { upgraded.push_back(index); }, i);
        }
        // Hidden after the loop on purpose: #n counts active rows, so while the listeners are
        // added #i is still row i. From here on #0 is the row built with i = 1 and #1 the one with
        // i = 2.
        content.GetChild(0)->gameObject().SetActive(false);  // a pooled row not in use
        UiPath::Find("PopupTest/m_ButtonClaim")->GetComponent<Button>()->onClick.AddListener([this] { ++claimed; });
        UiPath::Find("PopupTest/m_ButtonClose")->GetComponent<Button>()->onClick.AddListener([this] {
            popup->SetActive(false);
        });
        UiHooks& hooks = UiHooks::Of(engine);
        // Reads activeSelf at every call, so closing the popup shows in the stack without setting
        // the hook again.
        hooks.popupStack = [this] { return std::vector<PopupEntry>{{"PopupTest", popup->activeSelf(), popup}}; };
        hooks.hudSummary = [] { return "Gold 5"; };
        // One frame runs with the popup, rows and hooks in place before a test looks at positions
        // or clicks.
        engine.RunFrame();
    }
};

// The order of the steps matters: the popup must be open for the covered-button and text checks,
// and is closed last to show that ButtonOpen becomes reachable.
TEST(ScreenTemplateTest, APopupInTheDataFormBuildsAndTheDriverClicksItByFieldPath) {
    TemplateScreen screen;
    const ScrollRect& view = *screen.popup->transform().Find("Scroll")->gameObject().GetComponent<ScrollRect>();
    ASSERT_NE(view.content, nullptr);
    ASSERT_NE(view.viewport, nullptr);
    // A path in the template must resolve to the object inside this copy, the same one the field
    // path finds.
    EXPECT_EQ(&view.content->gameObject(), UiPath::Find("PopupTest/m_Content"));
    const GameObject& upgrade = *UiPath::Find("PopupTest/m_Content/#0/m_ButtonUpgrade");
    // The path "Upgrade" is relative to the row's root. This is the second of three copies, so the
    // reference has to point at this row's own image and not at that of a sibling or the template.
    EXPECT_EQ(upgrade.GetComponent<Button>()->targetGraphic, upgrade.GetComponent<Image>());
    EXPECT_EQ(upgrade.GetComponent<Image>()->sprite, "button_green");

    // Rows sit below one another in the content, the hidden one skipped.
    const RectTransform& first = *RectOf(*UiPath::Find("PopupTest/m_Content/#0"));
    const RectTransform& second = *RectOf(*UiPath::Find("PopupTest/m_Content/#1"));
    // Canvas y grows upwards, so the earlier row has the larger y: 100 of row height plus 10 of
    // spacing gives 110. A hidden row that still took up room would not change this gap, but would
    // show in the top padding below.
    EXPECT_FLOAT_EQ(first.canvasRect().y - second.canvasRect().y, 110.0f);
    const Rect box = view.content->canvasRect();
    // The top edge of the content minus the top edge of the first visible row is the top padding
    // of 20. If hidden row 0 kept its place, this would be 20 + 110 = 130.
    EXPECT_FLOAT_EQ(box.y + box.height - (first.canvasRect().y + first.canvasRect().height), 20.0f);

    // The copy keeps the resource name; paths use its last part.
    EXPECT_EQ(screen.popup->name(), "UI/PopupTest");
    // Of answers with object names even when the object was found through a field, so
    // m_ButtonClaim comes back as Claim.
    EXPECT_EQ(UiPath::Of(*UiPath::Find("PopupTest/m_ButtonClaim")), "PopupTest/Claim");
    UiDriver driver(screen.engine);
    driver.Click("PopupTest/m_ButtonClaim");
    EXPECT_EQ(screen.claimed, 1);
    driver.Click("PopupTest/m_Content/#1/m_ButtonUpgrade");
    // Active row #1 is the one built with i = 2, and its listener passes that index on.
    EXPECT_EQ(screen.upgraded, std::vector<int>{2});
    EXPECT_FALSE(driver.IsClickable("ButtonOpen")) << "under the popup's blocker";
    // A refused click throws and must not reach the listener, hence the zero count that follows.
    EXPECT_THROW(driver.Click("ButtonOpen"), UiDriverError);
    EXPECT_EQ(screen.opened, 0);

    TextView text(driver);
    const std::string shown = text.Render();
    // The HUD summary comes first, then the popup's name and its texts in hierarchy order. Row 0
    // is absent because it is inactive.
    EXPECT_THAT(shown, HasSubstr("Gold 5\n-- PopupTest --\nDaily reward\nClaim\nClose\nRow 1\nUpgrade\nRow 2\nUpgrade\n"));
    // Numbers go to the buttons that can be used now: the hidden row's Upgrade and the covered
    // Open get none, which leaves four.
    EXPECT_THAT(shown, HasSubstr("[1] Claim  [2] Close  [3] Upgrade  [4] Upgrade\n"));

    driver.Click("PopupTest/m_ButtonClose");
    // With the popup inactive its blocker no longer covers the button, so the same click that
    // threw above now counts.
    driver.Click("ButtonOpen");
    EXPECT_EQ(screen.opened, 1);
}

// A bad reference must fail while loading, not later when a screen is instantiated or a button
// looked up.
TEST(ScreenTemplateTest, AFieldNamingNoObjectOfTheTemplateIsALoadError) {
    testing::UiFixture ui;
    const char* broken = R"({"templates": [{"name": "PopupBroken", "root": {"components": [
        {"type": "RectTransform"},
        {"type": "ObjectFields", "fields": {"fields": [{"name": "m_ButtonGone", "object": {"path": "Gone"}}]}}]}}]})";
    try {
        TemplateLoader::Load("templates/Broken", broken);
        // Reached just when Load returns normally; without it a loader that accepted the broken
        // template would skip the checks in the handler.
        FAIL() << "loaded";
    } catch (const TemplateError& error) {
        // The message must name the resource, the place of the field within it and the path that
        // was not found, enough to locate the mistake in the data.
        EXPECT_THAT(error.what(), HasSubstr("templates/Broken"));
        EXPECT_THAT(error.what(), HasSubstr("fields[0].object"));
        EXPECT_THAT(error.what(), HasSubstr("Gone"));
    }
    // The failed load must leave nothing registered under the template's name.
    EXPECT_EQ(Templates::Find("PopupBroken"), nullptr);
}

TEST(ScreenTemplateTest, TheSnapshotCarriesTheGamesAdRequestsAndMessages) {
    testing::UiFixture ui;
    EXPECT_TRUE(UiSnapshot::Take(ui.engine).adRequests.empty()) << "no hook: no requests";
    std::vector<std::string> requests;
    UiHooks& hooks = UiHooks::Of(ui.engine);
    // Captures the vector by reference, so the requests assigned after the hook is set are the
    // ones the snapshot reports.
    hooks.adRequests = [&requests] { return requests; };
    hooks.messageLog = [] { return std::vector<std::string>{"OnGoldChanged"}; };
    requests = {"Rewarded: Revive", "Interstitial: Stage"};
    const UiSnapshot shot = UiSnapshot::Take(ui.engine);
    EXPECT_EQ(shot.adRequests, requests);
    EXPECT_EQ(shot.messages, std::vector<std::string>{"OnGoldChanged"});
}

}  // namespace
}  // namespace host
