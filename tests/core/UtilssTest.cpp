/*
 * Checks the static helpers of Utilss: countdown texts, world numbers, angles, ranges, colour
 * texts, the touch-over-interface query, shuffling and equipment ordering. The pure helpers are
 * called directly with tables of inputs and results. The touch tests build an engine, queue input
 * and then run a frame, because the query reads input and selection state that a frame brings up
 * to date. The shuffle test seeds the shared random generator and replays the same draws by hand,
 * so it depends on the exact number and order of draws.
 */
#include "core/Utilss.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Enums.h"
#include "host/engine/Engine.h"
#include "host/input/Input.h"
#include "host/random/Random.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScreenCentrePanel.h"

using namespace quintet;

namespace {

TEST(UtilssTest, CountdownTexts) {
    struct Case {
        double seconds;
        const char* hms;
        const char* ms;
        const char* ms3;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05. Fractions are cut, not rounded (59.9 gives
    // 59), and negative times read as zero. Hours run past 24, as 90061 shows with 25, while the
    // two shorter forms drop the hours, so 3600 reads 00:00 there.
    for (const Case& c : {Case{3725, "01:02:05", "02:05", "02':05\""},
                          Case{59.9, "00:00:59", "00:59", "00':59\""},
                          Case{35999, "09:59:59", "59:59", "59':59\""},
                          Case{36000, "10:00:00", "00:00", "00':00\""},
                          Case{3600, "01:00:00", "00:00", "00':00\""},
                          Case{90061, "25:01:01", "01:01", "01':01\""},
                          Case{0, "00:00:00", "00:00", "00':00\""},
                          Case{-5, "00:00:00", "00:00", "00':00\""},
                          Case{-0.5, "00:00:00", "00:00", "00':00\""}}) {
        EXPECT_EQ(Utilss::GetTimeStringFromSecond(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(Utilss::GetTimeStringFromSecond2(c.seconds), c.ms) << c.seconds;
        EXPECT_EQ(Utilss::GetTimeStringFromSecond3(c.seconds), c.ms3) << c.seconds;
    }
    // Both durations must end in the same text, so very large input is held to a common limit
    // before it is split into hours, minutes and seconds.
    EXPECT_EQ(Utilss::GetTimeStringFromSecond(1e300), Utilss::GetTimeStringFromSecond(9e15));
}

TEST(UtilssTest, WorldByLevel) {
    // A world spans 25 levels: 25 is the last of world 1 and 26 the first of world 2. Zero and
    // negative levels belong to world 1.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}, {0, 1}, {-30, 1}};
    for (const auto& [level, world] : cases) EXPECT_EQ(Utilss::GetWorldByLevel(level), world) << level;
}

TEST(UtilssTest, AngleBetweenVectors) {
    // The angle runs clockwise from the first vector to the second with y pointing up, over a full
    // turn: up from right is 270, down from right is 90. Length plays no part, as {2, 2} against
    // {5, 5} shows.
    EXPECT_NEAR(Utilss::AngleBetweenVectors({1, 0}, {0, 1}), 270.0f, 1e-3f);
    EXPECT_NEAR(Utilss::AngleBetweenVectors({1, 0}, {0, -1}), 90.0f, 1e-3f);
    EXPECT_NEAR(Utilss::AngleBetweenVectors({1, 0}, {-3, 0}), 180.0f, 1e-3f);
    EXPECT_NEAR(Utilss::AngleBetweenVectors({2, 2}, {5, 5}), 0.0f, 1e-2f);
    // A zero vector has no direction, so the result is exactly 0 whichever argument it is, rather
    // than a NaN from dividing by its length.
    EXPECT_EQ(Utilss::AngleBetweenVectors({0, 0}, {1, 1}), 0.0f);
    EXPECT_EQ(Utilss::AngleBetweenVectors({1, 1}, {0, 0}), 0.0f);
}

TEST(UtilssTest, RangesIncludeTheirBounds) {
    EXPECT_TRUE(Utilss::IsInRange(1, 1, 2));
    EXPECT_TRUE(Utilss::IsInRange(2, 1, 2));
    // IsInRange takes its bounds as minimum then maximum, so a reversed pair matches nothing here,
    // while IsBetween accepts the bounds in either order.
    EXPECT_FALSE(Utilss::IsInRange(1.5f, 2, 1));
    EXPECT_TRUE(Utilss::IsBetween(1.5f, 2, 1));
    EXPECT_TRUE(Utilss::IsBetween(2.0f, 2, 1));
    EXPECT_FALSE(Utilss::IsBetween(2.5f, 2, 1));
    // The vector form ignores height: y differs by 100, yet the x distance of 2 equals the limit
    // and still counts. The next pair is 2.5 apart and fails.
    EXPECT_TRUE(Utilss::IsBetween(host::Vector3{1, 50, 0}, host::Vector3{3, -50, 0}, 2.0f));
    EXPECT_FALSE(Utilss::IsBetween(host::Vector3{1, 0, 0}, host::Vector3{3.5f, 0, 0}, 2.0f));
}

TEST(UtilssTest, ColourTexts) {
    EXPECT_EQ(Utilss::GetColor("#FF0000"), (host::Color{1, 0, 0, 1}));
    // The optional fourth pair is alpha: 0x80 is 128, stored as 128 / 255. In the three-digit form
    // a digit stands for a doubled pair, so F becomes FF.
    EXPECT_EQ(Utilss::GetColor("#00ff0080"), (host::Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(Utilss::GetColor("#F0F"), (host::Color{1, 0, 1, 1}));
    const host::Color orange = Utilss::GetColor("#F3A62E");
    EXPECT_FLOAT_EQ(orange.r, 0xF3 / 255.0f);
    EXPECT_FLOAT_EQ(orange.g, 0xA6 / 255.0f);
    EXPECT_FLOAT_EQ(orange.b, 0x2E / 255.0f);
    // Malformed texts give the clear colour instead of throwing: missing hash, wrong digit count,
    // non-hex digits, a colour word and a trailing space.
    for (const char* bad : {"", "#", "F3A62E", "#F3A62", "#GGGGGG", "#F3A62E0", "red", "#F3A62E "})
        EXPECT_EQ(Utilss::GetColor(bad), host::Color::Clear()) << bad;
}

TEST(UtilssTest, NothingReportsAWidgetUnderTheFirstTouch) {
    host::Engine engine;
    EXPECT_FALSE(Utilss::IsPointerOverGameObject());
    host::Input::QueueTap({10, 10});
    engine.RunFrame();
    // Confirms that the frame delivered the touch, so the false below comes from the empty scene
    // and not from absent input.
    ASSERT_EQ(host::Input::touchCount(), 1);
    EXPECT_FALSE(Utilss::IsPointerOverGameObject());
}

TEST(UtilssTest, TheFirstTouchAsItBeginsOverAWidgetOrASelectionReportsTheInterface) {
    host::Engine engine;
    host::GameObject& panel = host::testing::ScreenCentrePanel();

    // This point lies on the centred panel, and the touch has just begun, which is what the query
    // asks for.
    host::Input::QueueTap({540, 960});
    engine.RunFrame();
    EXPECT_TRUE(Utilss::IsPointerOverGameObject());
    host::Input::QueueTap({540, 960}, host::TouchPhase::Moved);
    engine.RunFrame();
    EXPECT_FALSE(Utilss::IsPointerOverGameObject());  // only as it begins
    // Neither touch may count: the one on the panel has ended, and the new one misses the panel.
    host::Input::QueueTap({540, 960}, host::TouchPhase::Ended);
    host::Input::QueueTap({50, 50});  // the battlefield
    engine.RunFrame();
    EXPECT_FALSE(Utilss::IsPointerOverGameObject());

    // A selected widget counts whatever the touch.
    auto& button = panel.AddComponent<host::Button>();
    // Ends the earlier touch before tapping the panel, which now carries a button and so becomes
    // the selected object.
    host::Input::QueueTap({50, 50}, host::TouchPhase::Ended);
    host::Input::QueueTap({540, 960});
    engine.RunFrame();
    ASSERT_EQ(host::EventSystem::current()->currentSelectedGameObject(), &button.gameObject());
    // With the touch ended, only the remaining selection can make the query true.
    host::Input::QueueTap({540, 960}, host::TouchPhase::Ended);
    engine.RunFrame();
    EXPECT_TRUE(Utilss::IsPointerOverGameObject());
}

TEST(UtilssTest, ShuffleIsAFisherYatesOnTheSharedGenerator) {
    host::Engine engine;
    // Lists of zero or one element must not consume a random number. The value drawn after Shuffle
    // is compared with the first value after reseeding; a wasted draw would shift the sequence.
    for (std::size_t size : {0u, 1u}) {
        std::vector<int> list(size, 4);
        host::Random::InitState(3);
        Utilss::Shuffle(list);
        EXPECT_EQ(list, std::vector<int>(size, 4));
        const float next = host::Random::value();
        host::Random::InitState(3);
        EXPECT_EQ(host::Random::value(), next) << "a list of " << size << " drew a number";
    }

    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    host::Random::InitState(11);
    Utilss::Shuffle(list);
    std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8};
    host::Random::InitState(11);
    // Replays the shuffle from the same seed: n falls from 8 to 2, an index from 0 to n - 1 is
    // drawn, and that element moves to the end of the unshuffled part. Another loop direction or
    // draw range would give another order.
    for (int n = 8; n > 1; --n) std::swap(expected[host::Random::Range(0, n)], expected[n - 1]);
    EXPECT_EQ(list, expected);
    // Sorting back shows that the shuffle neither lost nor repeated an element.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Item type for instantiating the sortEquipItem template, which is used both on values and on
// pointers.
struct Equip {
    int iv;
    int l;
    int r;
    Race rc;
    Rarity rarity;
    Rarity GetRarity() const { return rarity; }
};

TEST(UtilssTest, SortEquipItemOrdersByLevelRarityRankRace) {
    std::vector<Equip> items = {
        {1, 5, 1, Race::HUMAN, Rarity::COMMON}, {2, 9, 1, Race::HUMAN, Rarity::COMMON},
        {3, 5, 1, Race::HUMAN, Rarity::EPIC},   {4, 5, 3, Race::HUMAN, Rarity::COMMON},
        {5, 5, 3, Race::ORC, Rarity::COMMON},   {6, 5, 1, Race::HUMAN, Rarity::COMMON},
    };
    // Level 9 puts 2 first, and EPIC puts 3 ahead of the other level 5 items. Rank 3 then lifts 5
    // and 4, with ORC before HUMAN, and the tied 1 and 6 follow.
    std::stable_sort(items.begin(), items.end(), Utilss::sortEquipItem<Equip>);
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item.iv);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 5, 4, 1, 6}));

    // Equal in all four: the lower inventory id first, whichever way they are asked.
    EXPECT_TRUE(Utilss::sortEquipItem(items[4], items[5]));
    EXPECT_FALSE(Utilss::sortEquipItem(items[5], items[4]));
    // An item must not sort before itself: std::sort requires a strict ordering, and breaking that
    // is undefined behaviour.
    EXPECT_FALSE(Utilss::sortEquipItem(items[4], items[4]));

    // The vector is already sorted, so these point to items 6 and 2; the pointer form must swap
    // them.
    std::vector<const Equip*> pointers = {&items[5], &items[0]};
    std::sort(pointers.begin(), pointers.end(), Utilss::sortEquipItem<const Equip*>);
    EXPECT_EQ(pointers[0]->iv, 2);
}

}  // namespace
