/*
 * Drives layout groups, scroll views, toggles, dropdowns and world-space widgets through a real
 * engine frame loop and compares the results with hand-computed positions and recorded callbacks.
 * Touches are queued first and take effect when a frame runs, so a test queues, runs the frame and
 * then asserts. Rectangles, in contrast, are read straight after a change, without a frame. The
 * last test covers the screen size values and the record of sounds, opened URLs and preference
 * writes that a UiSnapshot reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "host/resources/Templates.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Toggle.h"
#include "host/ui/UiRules.h"
#include "host/ui/UiSnapshot.h"
#include "host/ui/WorldText.h"
#include "host/app/Application.h"
#include "host/media/AudioSource.h"
#include "host/storage/PlayerPrefs.h"

namespace host {
namespace {

using testing::UiFixture;

// Plays a drag over three frames: the press, a move to the midpoint, then the last move together
// with the release. A drag of 300 units thus arrives as a move to 150 and one to 300, and the
// first of them is already well past the click threshold.
void Drag(UiFixture& ui, Vector2 from, Vector2 to) {
    Input::QueueTap(from, TouchPhase::Began);
    ui.engine.RunFrame();
    Input::QueueTap((from + to) * 0.5f, TouchPhase::Moved);
    ui.engine.RunFrame();
    Input::QueueTap(to, TouchPhase::Moved);
    Input::QueueTap(to, TouchPhase::Ended);
    ui.engine.RunFrame();
}

// Expected rectangles are lower-left corner plus size, with y growing upwards, so a group that
// fills from the top counts down from its upper edge.
TEST(WidgetsTest, LayoutGroupsPlaceActiveChildrenAndFollowChanges) {
    UiFixture ui;
    GameObject& column = UiFixture::Widget("Column", ui.canvas, {540, 960}, {400, 1000});
    auto& vertical = column.AddComponent<VerticalLayoutGroup>();
    vertical.padding.top = 10;
    vertical.spacing = 20;
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(&UiFixture::Widget("Row", column, {}, {400, 100}));
    // Column rect: x 340..740, y 460..1460. Rows from the top.
    EXPECT_EQ(RectOf(*rows[0])->canvasRect(), (Rect{340, 1350, 400, 100}));
    // The first row's bottom is 1460 - 10 padding - 100 height = 1350. Each further row lies 100 +
    // 20 lower, so the third is at 1350 - 240 = 1110.
    EXPECT_EQ(RectOf(*rows[2])->canvasRect(), (Rect{340, 1110, 400, 100}));
    rows[0]->SetActive(false);
    // An inactive child takes neither space nor spacing, so the second row moves up into the first
    // one's place, with no frame run in between.
    EXPECT_EQ(RectOf(*rows[1])->canvasRect(), (Rect{340, 1350, 400, 100}));
    ui.engine.RunFrame();  // the event step writes world positions into the transforms
    // The row's centre is at 1350 + 50 = 1400 on the canvas. World positions count from the canvas
    // centre, hence the 960, half of 1920.
    EXPECT_FLOAT_EQ(rows[1]->transform().position().y, 1400.0f - 960.0f);

    GameObject& grid = UiFixture::Widget("Grid", ui.canvas, {540, 960}, {1000, 1000});
    auto& cells = grid.AddComponent<GridLayoutGroup>();
    cells.cellSize = {200, 150};
    cells.cellSpacing = {10, 5};
    cells.constraintCount = 3;
    std::vector<GameObject*> items;
    for (int i = 0; i < 5; ++i) items.push_back(&UiFixture::Widget("Cell", grid, {}, {1, 1}));
    // With three columns, item 4 falls in column 1 of row 1. Its x is the grid's left edge 40 plus
    // one cell and gap (200 + 10); its bottom is the top edge 1460 less one row and gap (155) less
    // its own height. The {1, 1} size of the widget gives way to cellSize.
    EXPECT_EQ(RectOf(*items[4])->canvasRect(), (Rect{40 + 210, 1460 - 155 - 150, 200, 150}));

    GameObject& bar = UiFixture::Widget("Bar", ui.canvas, {540, 100}, {1000, 100});
    bar.AddComponent<HorizontalLayoutGroup>().spacing = 10;
    GameObject& fixed = UiFixture::Widget("Fixed", bar, {}, {200, 100});
    GameObject& flexible = UiFixture::Widget("Flex", bar, {}, {100, 100});
    flexible.AddComponent<LayoutElement>().flexibleWidth = 1;
    // The flexible child takes all the width left over: 1000 less the fixed 200 and one gap of 10
    // is 790, in place of its own 100.
    EXPECT_FLOAT_EQ(RectOf(flexible)->width(), 1000 - 200 - 10);
    EXPECT_FLOAT_EQ(RectOf(flexible)->canvasRect().x, 40 + 210);
    bar.GetComponent<HorizontalLayoutGroup>()->SetEnabled(false);
    // With the group disabled, the child's own placement counts again: its centre lies on the
    // bar's left edge at 40, so half of its 200 width reaches out to -60.
    EXPECT_FLOAT_EQ(RectOf(fixed)->canvasRect().x, 40 - 100);  // its own anchors again
}

TEST(WidgetsTest, ScrollViewsTakeDragsAlongTheirAxisAndPassTheOthersUp) {
    UiFixture ui;
    GameObject& pager = UiFixture::Widget("Pager", ui.canvas, {540, 960}, {1080, 1200});
    std::vector<Vector2> pagerDrags;
    auto& trigger = pager.AddComponent<EventTrigger>();
    trigger.beginDrag.AddListener([&](const PointerEventData& d) { pagerDrags.push_back(d.delta); });

    GameObject& view = UiFixture::Widget("List", pager, {540, 600}, {800, 400});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = UiFixture::Widget("Content", view, {}, {800, 1000});
    auto& contentRect = *RectOf(content);
    // Anchored and pivoted at the top edge, the content starts flush with the top of the view,
    // which is normalized position 1. It is 1000 high in a view of 400, which leaves 600 to
    // scroll.
    contentRect.anchorMin = contentRect.anchorMax = {0.5f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.anchoredPosition = {};
    scroll.content = &contentRect;
    std::vector<Vector2> values;
    scroll.onValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);

    const Vector2 centre = UiRules::ScreenPoint(view);
    Drag(ui, centre, centre + Vector2{0, 300});  // up: the content moves up by 300 of 600 slack
    // 1 - 300 / 600 = 0.5. The list used this drag itself, so the pager's trigger heard nothing.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_FALSE(values.empty());
    EXPECT_TRUE(pagerDrags.empty());
    Drag(ui, centre, centre + Vector2{-300, 20});  // sideways: not the list's axis
    // The sideways drag goes up to the pager, which hears its start once, however many moves
    // follow. The list stays where it was, give or take 0.05 of the slack, or 30 units.
    ASSERT_EQ(pagerDrags.size(), 1u);
    EXPECT_LT(pagerDrags[0].x, 0.0f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 0.05);

    // A move within the threshold is still a click, not a drag.
    int clicks = 0;
    trigger.pointerClick.AddListener([&](const PointerEventData&) { ++clicks; });
    // The point is inside the pager (y 360 to 1560) but above the list (y 760 to 1160), so the
    // pager itself is hit.
    Input::QueueTap({540, 1500}, TouchPhase::Began);
    Input::QueueTap({545, 1500}, TouchPhase::Moved);
    Input::QueueTap({545, 1500}, TouchPhase::Ended);
    // Added after the touches are queued but before the frame that handles them, which is early
    // enough. The image gives the pager something to hit, and alpha 0 does not prevent that.
    pager.AddComponent<Image>().color.a = 0.0f;
    ui.engine.RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pagerDrags.size(), 1u);
}

TEST(WidgetsTest, TogglesAndDropdownsNotifyOnlyWhenAsked) {
    UiFixture ui;
    GameObject& toggleObject = UiFixture::Widget("Toggle", ui.canvas, {540, 300}, {100, 100});
    toggleObject.AddComponent<Image>();
    auto& toggle = toggleObject.AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    toggle.SetIsOnWithoutNotify(true);
    // The toggle is already on, so this changes nothing and stays silent too. The tap below is the
    // first change that notifies, and it turns the toggle off: hence the single false.
    toggle.SetIsOn(true);
    EXPECT_TRUE(heard.empty());
    ui.Tap(UiRules::ScreenPoint(toggleObject));
    EXPECT_EQ(heard, std::vector<bool>{false});

    // The dropdown names this template in itemTemplate and shows one item per option. The label is
    // no raycast target, so a tap on the text lands on the item's image.
    Templates::Register("UI/DropdownItem", [](GameObject& root) {
        root.AddComponent<RectTransform>().sizeDelta = {400, 80};
        root.AddComponent<Image>();
        GameObject& label = GameObject::Create("Label", &root.transform());
        label.AddComponent<RectTransform>();
        label.AddComponent<Text>().raycastTarget = false;
    });
    GameObject& dropObject = UiFixture::Widget("Dropdown", ui.canvas, {540, 1000}, {400, 80});
    dropObject.AddComponent<Image>();
    auto& dropdown = dropObject.AddComponent<Dropdown>();
    GameObject& caption = UiFixture::Widget("Caption", dropObject, {200, 40}, {400, 80});
    dropdown.captionText = &caption.AddComponent<Text>();
    GameObject& list = UiFixture::Widget("List", dropObject, {200, -200}, {400, 400});
    // The group gives each item its own row under the dropdown, so the tap on the third item's
    // centre cannot land on another one.
    list.AddComponent<VerticalLayoutGroup>();
    list.SetActive(false);
    dropdown.listContent = &list.transform();
    dropdown.itemTemplate = "UI/DropdownItem";
    dropdown.options = {"English", "Français", "Deutsch"};
    std::vector<int> values;
    dropdown.onValueChanged.AddListener([&](int v) { values.push_back(v); });
    // The silent setter still refreshes the caption; only the listener is left out.
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown.captionText->text, "Français");
    EXPECT_TRUE(values.empty());

    ui.Tap(UiRules::ScreenPoint(dropObject));
    ASSERT_TRUE(dropdown.isShown());
    ASSERT_EQ(list.transform().childCount(), 3u);
    GameObject& third = list.transform().GetChild(2)->gameObject();
    EXPECT_EQ(third.GetComponentInChildren<Text>()->text, "Deutsch");
    // Picking an item does three things at once: it reports the index 2, closes the list and
    // updates the caption.
    ui.Tap(UiRules::ScreenPoint(third));
    EXPECT_EQ(values, std::vector<int>{2});
    EXPECT_FALSE(dropdown.isShown());
    EXPECT_EQ(dropdown.captionText->text, "Deutsch");
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(WidgetsTest, WidgetsHaveWorldPositionsThroughTheirCanvas) {
    testing::UiFixture ui;
    // The main canvas sits in the world at (10, 20) at 1/100 of a unit per canvas unit.
    ui.canvas.transform().SetPosition({10, 20, 0});
    ui.canvas.transform().SetLocalScale({0.01f, 0.01f, 1});
    GameObject& anchor = testing::UiFixture::Widget("GoldAnchor", ui.canvas, {1040, 1880}, {10, 10});
    const Vector3 world = RectOf(anchor)->worldPosition();
    // (1040 - 540) * 0.01 = 5 to the right of the canvas centre and (1880 - 960) * 0.01 = 9.2
    // above it, added to the canvas position.
    EXPECT_NEAR(world.x, 10 + 5.0f, 1e-4);
    EXPECT_NEAR(world.y, 20 + 9.2f, 1e-4);
    ui.engine.RunFrame();
    EXPECT_NEAR(anchor.transform().position().x, world.x, 1e-4);  // the plain transform follows

    // World texts and floating numbers keep what they show; a world-space canvas takes no taps.
    GameObject& effect = GameObject::Create("Effect_Damaged");
    auto& number = effect.AddComponent<FloatingNumber>();
    number.SetText("-1.5K");
    EXPECT_EQ(number.text, "-1.5K");
    GameObject& bar = GameObject::Create("StatusBar");
    bar.AddComponent<RectTransform>().sizeDelta = {200, 50};
    bar.AddComponent<Canvas>().worldSpace = true;
    bar.AddComponent<GraphicRaycaster>();
    testing::UiFixture::Panel("Icon", bar, {100, 25}, {200, 50});
    EXPECT_TRUE(UiRules::IsVisible(*bar.transform().Find("Icon")->gameObject().GetComponent<Image>()));
    // The icon is visible and its canvas has a raycaster, yet nothing is hit, because worldSpace
    // takes the canvas out of the tap test.
    EXPECT_EQ(UiRules::Raycast({540, 960}), nullptr);
}

TEST(WidgetsTest, TheScreenFactsAndSpiesAreThere) {
    testing::UiFixture ui;
    Application::SetScreenSize(1080, 2400);
    Application::SetResolution(576, 1280, true);
    EXPECT_EQ(Application::displayHeight(), 2400);
    // SetResolution changes the size the app renders at, while the display keeps the 2400 set
    // before it.
    EXPECT_EQ(Application::screenHeight(), 1280);
    EXPECT_TRUE(Application::isFullScreen());
    Application::OpenURL("https://example.org/privacy");
    GameObject& speaker = GameObject::Create("Speaker");
    speaker.AddComponent<AudioSource>().PlayOneShot(AudioClip("click"));
    PlayerPrefs::SetInt("sound", 0);
    PlayerPrefs::SetInt("music", 1);
    EXPECT_TRUE(UiSnapshot::TakeAll(ui.engine).preferenceSaves.empty()) << "written, not yet saved";
    PlayerPrefs::Save();
    PlayerPrefs::Save();  // nothing pending: no commit
    // Counts as a pending change of its own, so the next Save commits the deletion together with
    // the new sound value.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("sound", 0);
    PlayerPrefs::Save();
    const UiSnapshot shot = UiSnapshot::TakeAll(ui.engine);
    // One entry per Save that had something to commit. Within an entry the keys are not in the
    // order of writing: sound was set before music.
    EXPECT_EQ(shot.preferenceSaves, (std::vector<std::string>{"music,sound", "all deleted,sound"}));
    EXPECT_EQ(shot.urlsOpened, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_EQ(shot.sounds, std::vector<std::string>{"click"});
    // The write log keeps call order and values, and still holds the writes made before the first
    // snapshot: taking a snapshot does not clear it.
    EXPECT_EQ(shot.preferenceWrites, (std::vector<std::string>{"sound=0", "music=1", "all deleted", "sound=0"}));
}

}  // namespace
}  // namespace host
