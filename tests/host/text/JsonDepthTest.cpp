/*
 * Checks the limit of 64 nested levels on JSON text, first on the counting function itself and
 * then through the host's readers. The readers get a text nested far beyond the limit and must
 * refuse it with an error, not recurse into it. They report this in different ways: some throw,
 * while the template index logs and loads nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/anim/AnimationAssets.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/physics/LayerMatrix.h"
#include "host/resources/Resources.h"
#include "host/resources/TemplateError.h"
#include "host/resources/TemplateLoader.h"
#include "host/text/JsonDepth.h"

namespace host {
namespace {

// Wraps the inner text in that many arrays: depth 2 around "x" gives "[[x]]".
std::string Nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonDepthTest, CountsArraysAndObjectsButNotBracketsInTexts) {
    // An object counts as a level like an array: one object around 63 arrays makes 64 and passes,
    // around 64 arrays it makes 65 and is too deep. Brackets in strings do not count, so the scan
    // has to follow quotes and escapes correctly.
    const struct {
        std::string text;
        bool deeper;
    } cases[] = {
        {Nested(64), false},
        {Nested(65), true},
        {"{\"a\":" + Nested(63) + "}", false},
        {"{\"a\":" + Nested(64) + "}", true},
        {"[\"" + std::string(100, '[') + "\"]", false},       // inside a text
        {"[\"\\\"" + std::string(100, '{') + "\"]", false},  // after an escaped quote, still inside
        {"[\"\\\\\"" + Nested(64) + "]", true},              // an escaped backslash ends the text first
        {std::string(100, ']') + Nested(64), false},          // closes without opens buy no room
        {Nested(30000), true},
        {"", false},
        {"not json at all", false},
    };
    // The message is cut to 80 characters, as the longest case has 60,000.
    for (const auto& c : cases) EXPECT_EQ(JsonNestsDeeper(c.text), c.deeper) << c.text.substr(0, 80);
}

// Every host reader of authored JSON refuses a text nested past the bound, naming the file.
TEST(JsonDepthTest, TheHostsReadersOfOutsideFilesRefuseTooDeepAText) {
    Engine engine;
    // Deep enough to exhaust the stack of a parser that calls itself for each level, so the depth
    // has to be checked before parsing.
    const std::string deep = Nested(100000);
    try {
        TemplateLoader::Load("templates/Deep", "{\"templates\": " + deep + "}");
        // Reached when nothing was thrown. ADD_FAILURE does not end the test, so the other readers
        // still get their turn.
        ADD_FAILURE() << "loaded";
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.file(), "templates/Deep");
        EXPECT_NE(error.reason().find("nested deeper than 64 levels"), std::string::npos) << error.reason();
    }
    {
        LogCapture log;
        // LoadIndex takes just a name, so its text has to be registered as a resource first. The
        // refusal shows as a count of 0 and a logged error, not as an exception.
        Resources::AddText("templates/DeepIndex", "{\"files\": " + deep + "}");
        EXPECT_EQ(TemplateLoader::LoadIndex("templates/DeepIndex"), 0);
        EXPECT_TRUE(log.Contains("is nested deeper than 64 levels", LogLevel::Error));
    }
    try {
        LayerMatrix::Load("physics/Deep", "{\"layers\": " + deep + "}");
        ADD_FAILURE() << "loaded";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("nested deeper than 64 levels"), std::string::npos) << error.what();
    }
    try {
        AnimationAssets::ParseModel("models/Deep", "{\"model\": " + deep + "}");
        ADD_FAILURE() << "loaded";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("nested deeper than 64 levels"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace host
