#include "host/ui/UiRules.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "host/app/Application.h"
#include "host/input/Input.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/internal/InterfaceFrame.h"

namespace host {
namespace {

using testing::UiFixture;

TEST(UiRulesTest, CoveredInactiveFadedAndMaskedButtonsAreNotClickable) {
    UiFixture ui;
    int clicks = 0;
    Button& open = UiFixture::MakeButton("Open", ui.canvas, {540, 300}, "Open", &clicks);
    EXPECT_TRUE(UiRules::IsClickable(open));

    // A popup's full-screen blocker drawn above covers it, even when transparent.
    GameObject& popup = UiFixture::Widget("Popup", ui.canvas, {540, 960}, {1080, 1920});
    auto& blocker = popup.AddComponent<Image>();
    blocker.color.a = 0.0f;
    Button& close = UiFixture::MakeButton("Close", popup, {540, 960}, "Close");
    EXPECT_FALSE(UiRules::IsClickable(open));
    EXPECT_TRUE(UiRules::IsVisible(open.gameObject()));
    EXPECT_TRUE(UiRules::IsClickable(close));
    ui.Tap(UiRules::ScreenPoint(open.gameObject()));
    EXPECT_EQ(clicks, 0);
    popup.SetActive(false);
    EXPECT_TRUE(UiRules::IsClickable(open));
    ui.Tap(UiRules::ScreenPoint(open.gameObject()));
    EXPECT_EQ(clicks, 1);

    // A canvas group at 0 hides; an inactive parent hides; a not interactable button is visible.
    auto& group = ui.canvas.AddComponent<CanvasGroup>();
    group.alpha = 0.0f;
    EXPECT_FALSE(UiRules::IsVisible(open.gameObject()));
    EXPECT_FALSE(UiRules::IsClickable(open));
    group.alpha = 1.0f;
    open.interactable = false;
    EXPECT_TRUE(UiRules::IsVisible(open.gameObject()));
    EXPECT_FALSE(UiRules::IsClickable(open));
    open.interactable = true;

    // Masked away: outside its mask's rect.
    GameObject& viewport = UiFixture::Widget("Viewport", ui.canvas, {540, 1500}, {300, 300});
    viewport.AddComponent<Mask>();
    Button& inside = UiFixture::MakeButton("In", viewport, {150, 150}, "In");
    Button& outside = UiFixture::MakeButton("Out", viewport, {150, 900}, "Out");
    EXPECT_TRUE(UiRules::IsClickable(inside));
    EXPECT_FALSE(UiRules::IsVisible(outside.gameObject()));
    viewport.SetActive(false);
    EXPECT_FALSE(UiRules::IsVisible(inside.gameObject()));
}

// A mask on a widget without children clips only that widget, not the siblings drawn after it,
// whether the rules answer from the interface pass or live.
TEST(UiRulesTest, AChildlessMaskClipsNothingAfterIt) {
    UiFixture ui;
    UiFixture::Widget("EmptyViewport", ui.canvas, {100, 100}, {100, 100}).AddComponent<Mask>();
    Button& later = UiFixture::MakeButton("Later", ui.canvas, {800, 1500}, "Later");
    EXPECT_TRUE(UiRules::IsVisible(later.gameObject()));
    InterfaceFrame::Scope pass;
    EXPECT_TRUE(UiRules::IsVisible(later.gameObject()));
    EXPECT_TRUE(UiRules::IsClickable(later));
}

// The first frame of a popup's fade-in: its group is at alpha 0. The tap follows the rules: the
// popup's button takes no click, and the popup still covers what lies below.
TEST(UiRulesTest, AButtonUnderACanvasGroupAtAlphaZeroTakesNoTap) {
    UiFixture ui;
    int below = 0;
    int inside = 0;
    UiFixture::MakeButton("Below", ui.canvas, {540, 960}, "Below", &below);
    GameObject& popup = UiFixture::Widget("Popup", ui.canvas, {540, 960}, {1080, 1920});
    popup.AddComponent<Image>().color.a = 0.0f;
    auto& fade = popup.AddComponent<CanvasGroup>();
    fade.alpha = 0.0f;
    Button& button = UiFixture::MakeButton("Inside", popup, {540, 960}, "Inside", &inside);
    EXPECT_FALSE(UiRules::IsClickable(button));
    ui.Tap(UiRules::ScreenPoint(button.gameObject()));
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(below, 0);
    fade.alpha = 0.1f;
    EXPECT_TRUE(UiRules::IsClickable(button));
    ui.Tap(UiRules::ScreenPoint(button.gameObject()));
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(below, 0);
}

TEST(UiRulesTest, NestedCanvasSortingOrderDecidesTheHit) {
    UiFixture ui;
    GameObject& low = UiFixture::Widget("Low", ui.canvas, {540, 960}, {1080, 1920});
    auto& lowCanvas = low.AddComponent<Canvas>();
    lowCanvas.overrideSorting = true;
    lowCanvas.sortingOrder = 5;
    low.AddComponent<GraphicRaycaster>();
    Button& under = UiFixture::MakeButton("Under", low, {540, 960}, "Under");
    // Drawn later in the tree but in the main batch, below the order-5 canvas.
    Button& later = UiFixture::MakeButton("Later", ui.canvas, {540, 960}, "Later");
    EXPECT_TRUE(UiRules::IsClickable(under));
    EXPECT_FALSE(UiRules::IsClickable(later));
    lowCanvas.sortingOrder = -1;
    EXPECT_FALSE(UiRules::IsClickable(under));
    EXPECT_TRUE(UiRules::IsClickable(later));
    // Without its raycaster the nested canvas takes no hits at all.
    lowCanvas.sortingOrder = 5;
    low.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(UiRules::IsClickable(later));
}

TEST(UiRulesTest, CanvasScalingMatchesWidthOrHeight) {
    EXPECT_FLOAT_EQ(CanvasScaleFor(1080, 1920, 0), 1.0f);
    EXPECT_FLOAT_EQ(CanvasScaleFor(540, 1170, 0), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScaleFor(540, 1170, 1), 1170.0f / 1920.0f);
    UiFixture ui;
    Application::SetScreenSize(540, 1170);
    const Rect r = ui.canvas.GetComponent<Canvas>()->screenRect();
    EXPECT_FLOAT_EQ(r.width, 1080.0f);
    EXPECT_FLOAT_EQ(r.height, 2340.0f);
}

TEST(UiRulesTest, PressesSelectAndThePointerQueryAnswersFromTheHit) {
    UiFixture ui;
    Button& button = UiFixture::MakeButton("B", ui.canvas, {540, 300}, "B");
    Input::QueueTap(UiRules::ScreenPoint(button.gameObject()), TouchPhase::Began);
    ui.engine.RunFrame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &button.gameObject());
    Input::QueueTap(UiRules::ScreenPoint(button.gameObject()), TouchPhase::Ended);
    ui.engine.RunFrame();
    Input::QueueTap({900, 1800}, TouchPhase::Began);
    ui.engine.RunFrame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // raised whatever it hits
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace host
