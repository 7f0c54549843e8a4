#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/UiRules.h"
#include "host/ui/internal/InterfaceFrame.h"

namespace host {
namespace {

using testing::UiFixture;

bool Draws(const Graphic& graphic) {
    for (const Graphic* drawn : UiRules::DrawOrder())
        if (drawn == &graphic) return true;
    return false;
}

// A list's rows far outside its mask are skipped by the pass: hidden, not drawn, not hit. Moved
// back into view they are laid out, placed and tapped as before; a rect under a skipped row keeps
// what it was last laid out as, and one made or shown while skipped is measured live.
TEST(MaskedSubtreeTest, RowsFarOutsideTheMaskAreSkippedAndComeBackWhenScrolledIn) {
    UiFixture ui;
    GameObject& viewport = UiFixture::Widget("Viewport", ui.canvas, {540, 960}, {600, 400});
    viewport.AddComponent<Mask>();
    // A list of 20 rows of 100 from the viewport's top: rows 0 to 3 in view, row 19 far below.
    GameObject& content = UiFixture::Widget("Content", viewport, {300, 400}, {600, 0});
    auto& contentRect = *content.GetComponent<RectTransform>();
    contentRect.pivot = {0.5f, 1.0f};
    content.AddComponent<VerticalLayoutGroup>().fitContent = true;
    int clicks = 0;
    std::vector<Button*> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back(&UiFixture::MakeButton("Row" + std::to_string(i), content, {300, 0}, "Row", i == 19 ? &clicks : nullptr));
    Button& near = *rows[1];
    Button& far = *rows[19];
    // A row sticking out of a small rect far outside the clip is still reached.
    GameObject& small = UiFixture::Widget("Small", viewport, {300, -2000}, {10, 10});
    Button& stickingOut = UiFixture::MakeButton("StickingOut", small, {0, 2200}, "Out");
    auto& farText = *far.transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    ui.engine.RunFrame();
    {
        const InterfaceFrame::Scope pass;
        EXPECT_TRUE(UiRules::IsClickable(near));
        EXPECT_TRUE(UiRules::IsClickable(stickingOut));
        EXPECT_FALSE(UiRules::IsVisible(far.gameObject()));
        EXPECT_FALSE(UiRules::IsVisible(farText.gameObject()));
        EXPECT_FALSE(Draws(*far.GetComponent<Image>()));
    }
    // Never laid out by a pass: measured live, then kept while the row stays out of view.
    EXPECT_FLOAT_EQ(farText.laidOutRect().width, 200.0f);
    farText.sizeDelta = {150.0f, 100.0f};
    ui.engine.RunFrame();
    EXPECT_FLOAT_EQ(farText.laidOutRect().width, 200.0f);

    // Scrolled into view: laid out, drawn, placed where a tap finds it.
    contentRect.anchoredPosition = {300.0f, 2000.0f};
    ui.engine.RunFrame();
    {
        const InterfaceFrame::Scope pass;
        EXPECT_TRUE(UiRules::IsClickable(far));
        EXPECT_TRUE(Draws(*far.GetComponent<Image>()));
        EXPECT_FALSE(UiRules::IsVisible(near.gameObject()));
    }
    EXPECT_FLOAT_EQ(farText.laidOutRect().width, 150.0f);
    ui.Tap(UiRules::ScreenPoint(far.gameObject()));
    EXPECT_EQ(clicks, 1);

    // Scrolled away again, then hidden and shown: what the last pass measured is forgotten.
    contentRect.anchoredPosition = {300.0f, 400.0f};
    ui.engine.RunFrame();
    far.gameObject().SetActive(false);
    farText.sizeDelta = {120.0f, 100.0f};
    far.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(farText.laidOutRect().width, 120.0f);
    EXPECT_FALSE(UiRules::IsClickable(far));
    EXPECT_TRUE(UiRules::IsClickable(near));
}

}  // namespace
}  // namespace host
