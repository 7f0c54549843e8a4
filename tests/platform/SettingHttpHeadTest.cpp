/*
 * Checks that HEAD requests answered from preset settings stay pending until an engine frame runs,
 * and that the address decides the answer. One frame delivers the three waiting callbacks.
 */
#include "platform/SettingHttpHead.h"

#include <gtest/gtest.h>

#include <optional>

#include "host/engine/Engine.h"

namespace quintet::platform {
namespace {

TEST(SettingHttpHeadTest, AnswersFromItsSettingsOnTheNextDrain) {
    host::Engine engine;
    SettingHttpHead http;
    http.SetAnswer("https://a.test", {false, 204});
    // The first field is false in both answers, so the status alone separates success (204) from
    // failure (404).
    http.SetAnswer("https://b.test", {false, 404});
    std::optional<HttpHeadResult> a, b, c;
    http.Head("https://a.test", std::chrono::seconds(5), [&](HttpHeadResult r) { a = r; });
    http.Head("https://b.test", std::chrono::seconds(5), [&](HttpHeadResult r) { b = r; });
    http.Head("https://c.test", std::chrono::seconds(5), [&](HttpHeadResult r) { c = r; });
    EXPECT_FALSE(a);
    engine.RunFrame();
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->IsSuccess());
    EXPECT_FALSE(b->IsSuccess());
    EXPECT_FALSE(c->IsSuccess()) << "an address without an answer is a connection error";
    EXPECT_EQ(http.Requests().size(), 3u);
}

}  // namespace
}  // namespace quintet::platform
