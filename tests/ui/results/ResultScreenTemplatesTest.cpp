/*
 * Builds the result and boss popups from their templates and checks them as a set: ids, a quiet
 * log and label texts in each language. A further test follows the boss quit button to its effect
 * on the game mode. The labels are gathered while the popups are built and checked afterwards, as
 * the popups stay alive in the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/log/LogCapture.h"
#include "host/text/UpperCase.h"
#include "ui/boss/PopupBossChallengeQuit.h"
#include "ui/results/ResultScreensFixture.h"
#include "ui/widgets/UIGameText.h"

namespace quintet {
namespace {

// The popups covered by the template test. A new one is checked only once its id is added here.
constexpr UIID kScreens[] = {UIID::POPUP_WIN_LEVEL,         UIID::POPUP_LOSE_LEVEL,      UIID::POPUP_BOSS_CHALLENGE,
                             UIID::POPUP_BOSS_CHALLGENE_WAIT, UIID::POPUP_LOSE_BOSS_FIGHT, UIID::POPUP_BOSS_FIGHT_QUIT,
                             UIID::POPUP_CAMPAIGN_QUIT,     UIID::POPUP_WIN_BOSS_FIGHT,  UIID::POPUP_BOSS_LOCK,
                             UIID::POPUP_ATTACK_BOOSTER,    UIID::POPUP_BOOSTER};

class ResultScreenTemplatesTest : public testing::ResultScreensFixture {};

TEST_F(ResultScreenTemplatesTest, EachPopupBuildsUnderItsIdWithItsLabelsInEveryLanguage) {
    // Created before the first popup, so that messages from building and showing are captured.
    // Anything above or below Info level fails the test later.
    host::LogCapture log;
    std::vector<UIGameText*> labels;
    for (UIID id : kScreens) {
        UICanvas* screen = manager->GetUICanvasByID(id);
        ASSERT_NE(screen, nullptr) << GUIManager::TemplateName(static_cast<int>(id));
        EXPECT_EQ(screen->m_ID, id);
        // A freshly built popup must stay hidden until the manager shows it.
        EXPECT_FALSE(screen->gameObject().activeSelf());
        manager->ShowUIPopup(screen, false);
        manager->HideUIPopupImmediate(screen);
        // The popup is hidden again by now, so inactive objects have to be included or its labels
        // would not be found.
        for (UIGameText* label : screen->gameObject().GetComponentsInChildren<UIGameText>(true)) labels.push_back(label);
    }
    for (const host::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
    GameData& data = *GameData::m_Instance;
    // Stops the test if the list is empty or incomplete, as the loop below would then pass with
    // too few checks.
    ASSERT_EQ(data.m_LanguageInfoList.size(), 14u);
    for (const LanguageInfo& language : data.m_LanguageInfoList) {
        // No frame runs between loading and checking, so the labels must take the new language
        // during this call.
        ASSERT_TRUE(data.LoadGameText(language.languageID));
        for (const UIGameText* label : labels) {
            const std::string text = data.GetGameTextByID(label->id);
            EXPECT_FALSE(text.empty()) << label->id << " in " << language.name;
            // Labels marked as uppercase show the converted text, so the expected text is
            // converted in the same way.
            EXPECT_EQ(label->gameObject().GetComponent<host::Text>()->text, label->IsUppercase ? host::ToUpperInvariant(text) : text);
        }
    }
}

// Nothing opens it; as opened, its quit leaves the boss fight once.
TEST_F(ResultScreenTemplatesTest, TheBossQuitLeavesTheBossFightOnce) {
    auto& quit = Open<PopupBossChallengeQuit>(UIID::POPUP_BOSS_FIGHT_QUIT);
    // The mode is set directly because the fixture's director has no battlefield, and the quit
    // needs a boss fight to leave.
    director->m_CurrentGameMode = GameMode::BOSS_FIGHT;
    Show(quit);
    rolls = 0;
    driver.Click("PopupBossChallengeQuit/m_ButtonQuit");
    driver.Frames(1);
    driver.ForceClick("PopupBossChallengeQuit/m_ButtonQuit");
    driver.Advance(0.5);
    // Quitting returns to the campaign and starts one roll there, despite the second tap.
    EXPECT_EQ(director->GameMode(), GameMode::CAMPAIGN);
    EXPECT_EQ(rolls, 1);
    EXPECT_FALSE(quit.gameObject().activeSelf());
}

}  // namespace
}  // namespace quintet
