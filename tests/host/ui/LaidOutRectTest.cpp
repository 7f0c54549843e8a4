#include <gtest/gtest.h>

#include "UiFixture.h"

namespace host {
namespace {

// A widget's Update reads the latest pass's rect: a change made since shows at the next pass,
// and a rect the latest pass did not reach (made or shown since) is computed live.
TEST(LaidOutRectTest, AnswersFromTheLatestPassThatReachedTheRect) {
    testing::UiFixture ui;
    GameObject& bar = testing::UiFixture::Widget("Bar", ui.canvas, {100.0f, 100.0f}, {200.0f, 20.0f});
    auto& rect = *bar.GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect.laidOutRect().width, 200.0f);  // no pass yet: live
    ui.engine.RunFrame();
    rect.sizeDelta = {300.0f, 20.0f};
    EXPECT_FLOAT_EQ(rect.laidOutRect().width, 200.0f);
    EXPECT_FLOAT_EQ(rect.rect().width, 300.0f);
    ui.engine.RunFrame();
    EXPECT_FLOAT_EQ(rect.laidOutRect().width, 300.0f);

    bar.SetActive(false);
    ui.engine.RunFrame();
    rect.sizeDelta = {400.0f, 20.0f};
    bar.SetActive(true);
    EXPECT_FLOAT_EQ(rect.laidOutRect().width, 400.0f);
}

}  // namespace
}  // namespace host
