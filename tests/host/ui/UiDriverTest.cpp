/*
 * Drives a small screen as a player or a script would: finds objects by path, clicks through the
 * driver, and reads or commands the screen as text. FixtureScreen builds its widgets in code and
 * registers hooks for the popup stack, HUD line and tabs, which the text view draws on. Its tests
 * share the same layout: a HUD button under a full-size popup, and three rows of one name with the
 * first hidden. The last test builds its own settings popup to cover a dropdown and a slider.
 */
#include "host/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "UiFixture.h"
#include "host/resources/Templates.h"
#include "host/ui/Dropdown.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/ObjectFields.h"
#include "host/ui/Slider.h"
#include "host/ui/UiRules.h"
#include "host/ui/TextView.h"
#include "host/ui/UiHooks.h"
#include "host/ui/UiPath.h"

namespace host {
namespace {

using testing::UiFixture;

// A HUD with a button and a popup with a title, a list of pooled rows and two buttons.
struct FixtureScreen : UiFixture {
    int opened = 0;
    int claimed = 0;
    GameObject* popup = nullptr;
    GameObject* content = nullptr;

    // Creation order decides what lies on top: ButtonOpen comes first, then the popup, whose rect
    // spans x 0 to 1080 and y 0 to 1920 and so covers the button at (540, 200).
    FixtureScreen() {
        UiFixture::MakeButton("ButtonOpen", canvas, {540, 200}, "Open", &opened);
        popup = &UiFixture::Widget("PopupReward", canvas, {540, 960}, {1080, 1920});
        popup->AddComponent<Image>().color = {0, 0, 0, 0.5f};
        GameObject& title = UiFixture::Widget("Title", *popup, {540, 1500}, {600, 100});
        title.AddComponent<Text>().text = "Daily reward";
        Button& claim = UiFixture::MakeButton("Claim", *popup, {400, 600}, "Claim", &claimed);
        Button& close = UiFixture::MakeButton("Close", *popup, {700, 600}, "Close");
        // The listener captures this, so the fixture must not move while the button can be
        // clicked.
        close.onClick.AddListener([this] { popup->SetActive(false); });
        content = &UiFixture::Widget("Content", *popup, {540, 1100}, {800, 300});
        for (int i = 0; i < 3; ++i) {
            // The rows sit at y 50, 150 and 250, each 100 high, and fill the content's 300 without
            // overlapping. They share the name "Row" so that a path by name alone is ambiguous;
            // their labels tell them apart.
            UiFixture::MakeButton("Row", *content, {400, 50.0f + 100.0f * static_cast<float>(i)}, "Row " + std::to_string(i));
        }
        content->transform().GetChild(0)->gameObject().SetActive(false);  // a hidden pooled row
        auto& fields = popup->AddComponent<ObjectFields>();
        // Close gets no field, so the tests reach it by its object name while Claim can be reached
        // through m_ButtonClaim.
        fields.Bind("UI/PopupReward", "m_ButtonClaim", &claim.gameObject());
        fields.Bind("UI/PopupReward", "m_Content", content);
        UiHooks& hooks = UiHooks::Of(engine);
        hooks.popupStack = [this] { return std::vector<PopupEntry>{{"PopupReward", popup->activeSelf(), popup}}; };
        hooks.hudSummary = [] { return "Gold 120  Lv 3"; };
        // Accepts one tab name and refuses others, which gives the script below a failing "tab
        // Shop".
        hooks.openTab = [](const std::string& name) { return name == "Hero"; };
    }
};

TEST(UiDriverTest, PathsNameFieldsAndActiveRows) {
    FixtureScreen screen;
    EXPECT_EQ(UiPath::Find("PopupReward/m_ButtonClaim")->name(), "Claim");
    GameObject* row = UiPath::Find("PopupReward/m_Content/#1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, &screen.content->transform().GetChild(2)->gameObject());  // the hidden row skipped
    std::string why;
    // An unknown segment gives null plus a reason that names the segment, not an exception.
    EXPECT_EQ(UiPath::Find("PopupReward/m_Nothing", &why), nullptr);
    EXPECT_NE(why.find("m_Nothing"), std::string::npos);
    auto& fields = screen.popup->AddComponent<ObjectFields>();
    // Binding a field to null throws at once, so the mistake shows where the screen is set up and
    // not at a later lookup.
    EXPECT_THROW(fields.Bind("UI/PopupReward", "m_ButtonGone", nullptr), std::runtime_error);
}

// Pooled rows share their names: each row's path must find that row, as the snapshot's buttons
// carry these paths.
TEST(UiDriverTest, PathsOfRowsSharingANameFindThoseRows) {
    FixtureScreen screen;
    // Starts at 1 because child 0 is the hidden row.
    for (std::size_t i = 1; i < 3; ++i) {
        GameObject& label = screen.content->transform().GetChild(i)->GetChild(0)->gameObject();
        const std::string path = UiPath::Of(label);
        EXPECT_EQ(UiPath::Find(path), &label) << path;
    }
    // A plain name finds the first active match, so child 1 can be written as Row. Child 2 needs
    // its position among the active children, which is #1 as the hidden child 0 does not count.
    EXPECT_EQ(UiPath::Of(screen.content->transform().GetChild(2)->gameObject()), "PopupReward/Content/#1");
    EXPECT_EQ(UiPath::Of(screen.content->transform().GetChild(1)->gameObject()), "PopupReward/Content/Row");
    for (const SnapshotButton& button : UiDriver(screen.engine).Snapshot().buttons) {
        EXPECT_EQ(UiPath::Find(button.path), &button.button->gameObject()) << button.path;
    }
}

TEST(UiDriverTest, ClicksGoThroughTheEventSystemAndACoveredTargetIsRefused) {
    FixtureScreen screen;
    UiDriver driver(screen.engine);
    driver.Click("PopupReward/m_ButtonClaim");
    EXPECT_EQ(screen.claimed, 1);
    // The HUD's button lies under the popup's blocker.
    EXPECT_FALSE(driver.IsClickable("ButtonOpen"));
    EXPECT_THROW(driver.Click("ButtonOpen"), UiDriverError);
    EXPECT_EQ(screen.opened, 0);
    // Skips the check for covering objects that made Click throw, so the count goes from 0 to 1.
    driver.ForceClick("ButtonOpen");  // fault tests may still reach it
    EXPECT_EQ(screen.opened, 1);
    driver.Click("PopupReward/Close");
    driver.Click("ButtonOpen");
    // One forced click and one ordinary click, the latter possible since Close has hidden the
    // popup.
    EXPECT_EQ(screen.opened, 2);
    EXPECT_THROW(driver.Click("PopupReward/m_ButtonClaim"), UiDriverError);  // popup hidden: not found
}

TEST(UiDriverTest, TheTextViewShowsTheTopPopupAndRunsCommands) {
    FixtureScreen screen;
    UiDriver driver(screen.engine);
    TextView view(driver);
    const std::string shown = view.Run("w 1");
    // Waiting one second brings the engine to frame 60 and the clock from 09:00:00 to 09:00:01. A
    // frame run beforehand by the fixture would shift this header.
    EXPECT_NE(shown.find("== frame 60  2024-01-01 09:00:01 =="), std::string::npos) << shown;
    // Texts and buttons follow the hierarchy, not the height on screen: Row 2 stands above Row 1
    // and both stand above Claim, yet they come last. The covered Open button is not numbered.
    const std::string expected =
        "Gold 120  Lv 3\n"
        "-- PopupReward --\n"
        "Daily reward\n"
        "Claim\nClose\nRow 1\nRow 2\n"
        "[1] Claim  [2] Close  [3] Row 1  [4] Row 2\n";
    EXPECT_NE(shown.find(expected), std::string::npos) << shown;

    // Button numbers refer to the popup's list: 1 is Claim and 2 is Close. Close must come last,
    // since it hides the popup and changes what the numbers mean.
    std::istringstream script("# claim, then close\n1\nclock +1h\ntab Shop\n2\n");
    const std::string out = view.RunScript(script);
    EXPECT_EQ(screen.claimed, 1);
    // The 09:00:01 left by the wait above plus the hour from the clock command.
    EXPECT_NE(out.find("10:00:01"), std::string::npos) << out;
    EXPECT_NE(out.find("! no tab \"Shop\""), std::string::npos);
    EXPECT_NE(out.find("-- HUD --"), std::string::npos);
    // With a start position of 0, rfind can match at the very beginning alone, so this checks that
    // the first echoed command is 1 and not the comment.
    EXPECT_EQ(out.rfind("> 1\n", 0), 0u) << "a comment line is no command:\n" << out;
    // Numbering starts again for the screen now showing, so 1 is the HUD's button. A number past
    // the list, like an unknown command, is answered with a message rather than an exception.
    EXPECT_NE(view.Render().find("[1] Open"), std::string::npos);
    EXPECT_EQ(view.Run("9"), "! no button 9\n");
    EXPECT_EQ(view.Run("fly"), "! unknown command \"fly\"\n");
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(UiDriverTest, SelectsDropdownOptionsAndMovesSliders) {
    testing::UiFixture ui;
    // Registered before the dropdown is opened, because the dropdown refers to its item template
    // by name. The label ignores touches, which leaves the item's image as the target.
    Templates::Register("UI/Item", [](GameObject& root) {
        root.AddComponent<RectTransform>().sizeDelta = {400, 80};
        root.AddComponent<Image>();
        GameObject& label = GameObject::Create("Label", &root.transform());
        label.AddComponent<RectTransform>();
        label.AddComponent<Text>().raycastTarget = false;
    });
    GameObject& settings = testing::UiFixture::Widget("PopupSettings", ui.canvas, {540, 960}, {1080, 1920});
    GameObject& languages = testing::UiFixture::Widget("Languages", settings, {540, 1400}, {400, 80});
    languages.AddComponent<Image>();
    auto& dropdown = languages.AddComponent<Dropdown>();
    // Measured from the lower left corner of the 400 x 80 box, the list spans x 0 to 400 and y
    // -400 to 0, so it hangs directly below the box.
    GameObject& list = testing::UiFixture::Widget("List", languages, {200, -200}, {400, 400});
    list.AddComponent<VerticalLayoutGroup>();
    list.SetActive(false);
    dropdown.listContent = &list.transform();
    dropdown.itemTemplate = "UI/Item";
    dropdown.options = {"English", "Tiếng Việt", "Русский"};
    // No valid option index, so a listener that never ran cannot pass for a choice.
    int chosen = -1;
    dropdown.onValueChanged.AddListener([&](int v) { chosen = v; });

    GameObject& volume = testing::UiFixture::Widget("Volume", settings, {540, 600}, {800, 60});
    volume.AddComponent<Image>();
    auto& slider = volume.AddComponent<Slider>();

    UiDriver driver(ui.engine);
    driver.SelectOption("PopupSettings/Languages", 2);
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(dropdown.isShown());
    driver.Click("PopupSettings/Volume");  // a press at the centre
    // The slider is 800 wide, so its centre is 400 / 800 = 0.5 of the way along.
    EXPECT_NEAR(slider.value(), 0.5f, 1e-3);
    driver.DragBy(UiRules::ScreenPoint(volume), {200, 0});
    // The drag starts at the centre, where the value is 0.5, and 200 of 800 units adds 0.25.
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3);
}

}  // namespace
}  // namespace host
