/*
 * Checks that the hero page and its four popups can be made from their templates without logged
 * warnings, and that the labels they show follow the language. The label test gathers labels from
 * the live objects, then reloads the texts language by language and compares.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "host/text/UpperCase.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/heroes/HeroScreensFixture.h"
#include "ui/widgets/UIGameText.h"

namespace quintet {
namespace {

using test::HeroScreensTest;

constexpr UIID kPopups[] = {UIID::POPUP_HERO_INFO, UIID::POPUP_HERO_RANK_UP, UIID::POPUP_UNLOCK_NEW_HERO,
                            UIID::POPUP_UNLOCK_NEW_SKILL};

// The labels shown so far: a hidden part's label takes its text when it first wakes.
void Collect(host::GameObject& object, std::vector<UIGameText*>& labels) {
    if (!object.activeInHierarchy()) return;
    if (auto* label = object.GetComponent<UIGameText>()) labels.push_back(label);
    for (host::Transform* child : object.transform().children()) Collect(child->gameObject(), labels);
}

TEST_F(HeroScreensTest, ThePageAndThePopupsLoadAndAreMadeByTheirIdsWithoutAComplaint) {
    OpenPage();
    // Asking by id must yield a popup that carries that same id and stays hidden until it is
    // shown.
    for (UIID id : kPopups) {
        UICanvas* popup = manager->GetUICanvasByID(id);
        ASSERT_NE(popup, nullptr) << GUIManager::TemplateName(static_cast<int>(id));
        EXPECT_EQ(popup->m_ID, id);
        EXPECT_FALSE(popup->gameObject().activeSelf());
    }
    std::string complaints;
    // Anything above Info counts, so warnings fail the test as well as errors, and all of them are
    // reported together.
    for (const host::LogEntry& entry : m_Capture->Entries())
        if (entry.level != host::LogLevel::Info) complaints += "  " + entry.text + "\n";
    EXPECT_TRUE(complaints.empty()) << complaints;
}

TEST_F(HeroScreensTest, EveryLabelHasItsTextInEveryLanguageInItsCase) {
    OpenPage();
    std::vector<UIGameText*> labels;
    Collect(*page, labels);
    for (UIID id : kPopups) {
        UICanvas* screen = manager->GetUICanvasByID(id);
        ASSERT_NE(screen, nullptr);
        // A hidden popup would yield no labels, as Collect stops at inactive objects. It is shown
        // just long enough to gather them, then hidden at once before the next.
        manager->ShowUIPopup(screen, false);
        Collect(screen->gameObject(), labels);
        manager->HideUIPopupImmediate(screen);
    }
    GameData& data = *GameData::m_Instance;
    ASSERT_FALSE(labels.empty());
    for (const LanguageInfo& language : data.m_LanguageInfoList) {
        ASSERT_TRUE(data.LoadGameText(language.languageID)) << language.name;
        // The popups are hidden again by now, so their labels must take the new language even
        // while inactive.
        for (UIGameText* label : labels) {
            const std::string text = data.GetGameTextByID(label->id);
            EXPECT_FALSE(text.empty()) << "text " << label->id << " in " << language.name;
            const std::string shown = label->gameObject().GetComponent<host::Text>()->text;
            EXPECT_EQ(shown, label->IsUppercase ? host::ToUpperInvariant(text) : text)
                << "text " << label->id << " in " << language.name;
        }
    }
}

}  // namespace
}  // namespace quintet
