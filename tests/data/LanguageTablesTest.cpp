/*
 * Checks the way from a language choice to the texts a caller reads. SetUp registers the language
 * assets and two message listeners, then loads the language list; the tests call LoadGameText and
 * look at the texts, the stored preference and the messages received. These three move together: a
 * load that succeeds replaces the texts, stores the choice and sends both messages, and one that
 * fails leaves them as they were.
 */
#include "data/LanguageTables.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/Keys.h"
#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quintet;

namespace {

class LanguageTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The gaps are deliberate: row 9 has no Text, and row 8 exists in English only. The tests
        // for empty texts and for leftovers after a switch rely on them.
        AddLanguage("EN", R"([{"ID":"7","Text":"Warrior"},{"ID":"8","Text":"Ranger"},{"ID":"9"}])");
        AddLanguage("FR", R"([{"ID":"7","Text":"Guerrier"}])");
        AddLanguage("ID", R"([{"ID":"7","Text":"Prajurit"}])");
        auto& bus = host::GameObject::Create("bus");
        EventManager& events = bus.AddComponent<EventManager>();
        // The lambda copies the name because the loop variable is gone by the time a message
        // arrives. The recorded views own no characters, so the Messages names must outlive them.
        for (std::string_view name : {Messages::UpdateText, Messages::UpdateShopInfo}) {
            EventManager::StartListening(name, events, [this, name] { messages.push_back(name); });
        }
        tables.LoadLanguageInfo();
    }

    // Members are built in the order declared, so the engine is up before the tables, and before
    // SetUp adds assets to it.
    host::Engine engine{FixtureOnly()};
    LanguageTables tables;
    std::vector<std::string_view> messages;
};

TEST_F(LanguageTablesTest, FirstStartLoadsEnglishAndStoresItOnlyOnceLoaded) {
    // The key is checked before and after the read, because GetCurrentLanguage answers EN by
    // default and must not store that answer itself.
    EXPECT_FALSE(host::PlayerPrefs::HasKey(Keys::key_language));
    EXPECT_EQ(LanguageTables::GetCurrentLanguage(), LANGUAGE_ID::EN);
    EXPECT_FALSE(host::PlayerPrefs::HasKey(Keys::key_language));

    EXPECT_TRUE(tables.LoadGameText(LanguageTables::GetCurrentLanguage()));
    // The default of -1 keeps a missing key from passing for 0, the id of EN.
    EXPECT_EQ(host::PlayerPrefs::GetInt(Keys::key_language, -1), 0);
    EXPECT_EQ(tables.GetGameTextByID(7), "Warrior");
    EXPECT_EQ(tables.GetGameTextByID(9), "") << "a row without Text reads as empty";
    EXPECT_EQ(tables.GetGameTextByID(12345), "");
    EXPECT_EQ(messages, (std::vector<std::string_view>{Messages::UpdateText, Messages::UpdateShopInfo}));
}

TEST_F(LanguageTablesTest, BuiltInListOrderAndIds) {
    // An ASSERT, since the lines below index up to 13 and would read past the end of a shorter
    // list.
    ASSERT_EQ(tables.m_LanguageInfoList.size(), 14u);
    EXPECT_EQ(tables.m_LanguageInfoList[0].fileName, "EN");
    EXPECT_EQ(tables.m_LanguageInfoList[7].languageID, LANGUAGE_ID::ID);
    EXPECT_EQ(tables.m_LanguageInfoList[13].languageID, LANGUAGE_ID::HI);

    // The menu's position 7 is Indonesian, stored as its id 11.
    tables.LoadGameText(tables.m_LanguageInfoList[7].languageID);
    EXPECT_EQ(host::PlayerPrefs::GetInt(Keys::key_language), 11);
    EXPECT_EQ(tables.GetGameTextByID(7), "Prajurit");
}

TEST_F(LanguageTablesTest, DeviceLanguageLookup) {
    // Unknown is answered by the HI entry, while ChineseSimplified has no entry and does not fall
    // back to Chinese. Callers therefore have to be ready for null.
    const LanguageInfo* unknown = tables.GetLanguageInfo(host::SystemLanguage::Unknown);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->languageID, LANGUAGE_ID::HI);
    EXPECT_EQ(tables.GetLanguageInfo(host::SystemLanguage::ChineseSimplified), nullptr);
    ASSERT_NE(tables.GetLanguageInfo(host::SystemLanguage::Chinese), nullptr);
    EXPECT_EQ(tables.GetLanguageInfo(host::SystemLanguage::Chinese)->fileName, "CN");
}

TEST_F(LanguageTablesTest, SwitchingReplacesAllTexts) {
    tables.LoadGameText(LANGUAGE_ID::EN);
    // FR has row 7 alone. If the load merged into the old table, id 8 would still read Ranger.
    tables.LoadGameText(LANGUAGE_ID::FR);
    EXPECT_EQ(tables.GetGameTextByID(7), "Guerrier");
    EXPECT_EQ(tables.GetGameTextByID(8), "") << "only the old table had it";
    EXPECT_EQ(LanguageTables::GetCurrentLanguage(), LANGUAGE_ID::FR);
}

TEST_F(LanguageTablesTest, LoadingTwiceSendsTheMessagesTwice) {
    tables.LoadGameText(LANGUAGE_ID::EN);
    tables.LoadGameText(LANGUAGE_ID::EN);
    EXPECT_EQ(tables.GetGameTextByID(8), "Ranger");
    // Loading the current language again is not cut short: two loads of two messages each make 4.
    EXPECT_EQ(messages.size(), 4u);
}

TEST_F(LanguageTablesTest, BrokenOrMissingTableKeepsCurrentTextsAndChoice) {
    tables.LoadGameText(LANGUAGE_ID::FR);
    // The FR load has already sent its two messages. Clearing them makes the empty check below
    // speak for the failed loads alone.
    messages.clear();
    AddLanguage("DE", R"([{"ID":"7","Text":"Krieger"})"); // not valid JSON
    host::LogCapture log;
    EXPECT_FALSE(tables.LoadGameText(LANGUAGE_ID::DE));
    EXPECT_FALSE(tables.LoadGameText(LANGUAGE_ID::RU)); // no asset at all
    EXPECT_EQ(tables.GetGameTextByID(7), "Guerrier");
    EXPECT_EQ(LanguageTables::GetCurrentLanguage(), LANGUAGE_ID::FR);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(log.Contains("\"DE\"", host::LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"RU\"", host::LogLevel::Error));
}

TEST_F(LanguageTablesTest, BadAndRepeatedRowsAreSkipped) {
    // Three of the five rows are rejected, with one error each: the id that is no number, the
    // second row with id 1 and the row without an id. The first row of a repeated id wins, so 1
    // stays "uno", and the load as a whole still succeeds.
    AddLanguage("IT", R"([{"ID":"1","Text":"uno"},{"ID":"x","Text":"bad"},{"ID":"1","Text":"again"},
                          {"Text":"no id"},{"ID":"2","Text":"due"}])");
    host::LogCapture log;
    EXPECT_TRUE(tables.LoadGameText(LANGUAGE_ID::IT));
    EXPECT_EQ(tables.GetGameTextByID(1), "uno");
    EXPECT_EQ(tables.GetGameTextByID(2), "due");
    EXPECT_EQ(log.Count("Erro  "), 3u);
    EXPECT_EQ(LanguageTables::GetCurrentLanguage(), LANGUAGE_ID::IT);
}

TEST_F(LanguageTablesTest, StoredLanguageThatIsNotOfferedFallsBackToEnglish) {
    // Written straight to the preferences, because a load would store only a language that it
    // could load.
    host::PlayerPrefs::SetInt(Keys::key_language, static_cast<int>(LANGUAGE_ID::CNT));
    host::LogCapture log;
    // The fallback counts as a success: the call returns true, and GetCurrentLanguage answers EN
    // afterwards.
    EXPECT_TRUE(tables.LoadGameText(LanguageTables::GetCurrentLanguage()));
    EXPECT_TRUE(log.Contains("not offered"));
    EXPECT_EQ(tables.GetGameTextByID(7), "Warrior");
    EXPECT_EQ(LanguageTables::GetCurrentLanguage(), LANGUAGE_ID::EN);
}

} // namespace
