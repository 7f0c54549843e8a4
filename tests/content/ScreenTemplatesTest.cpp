/*
 * Builds the main canvas and twelve popups from the real templates and checks that they load
 * quietly, carry the right text in 14 languages and answer to input. The fixture loads data and
 * templates and builds the canvas before each test; the tests then reach the popups through
 * GUIManager. The text test collects the labels once and switches the language beneath them, and
 * the last test drives the settings popup with simulated clicks and the back key.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/CodeTemplateNames.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "game/GameMainCanvas.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "host/text/UpperCase.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiDriver.h"
#include "ui/hud/PanelIngame.h"
#include "ui/framework/GUIManager.h"
#include "ui/system/PopupSettings.h"
#include "ui/widgets/UIGameText.h"

namespace quintet::content {
namespace {

// Walks the object tree depth first and appends to the list, so calls for several screens can
// share one vector.
void Collect(host::GameObject& object, std::vector<UIGameText*>& labels) {
    if (auto* label = object.GetComponent<UIGameText>()) labels.push_back(label);
    for (host::Transform* child : object.transform().children()) Collect(child->gameObject(), labels);
}

// Every screen made as the main scene makes it: the main canvas, then each popup from its template.
class ScreenTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Log::SetConsoleEnabled(false);
        // The capture starts before any object is made, so complaints raised while data and
        // templates load are recorded as well.
        m_Capture = std::make_unique<host::LogCapture>();
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        m_Data = &host::GameObject::Create("GameData").AddComponent<GameData>();
        GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>());
        m_Canvas = GameMainCanvas::Build();
    }
    // The console switch is static and outlives the fixture; without this, later tests in the same
    // process would run with it off.
    void TearDown() override { host::Log::SetConsoleEnabled(true); }

    // Members are built in this order and destroyed in reverse, so the engine exists before SetUp
    // creates objects and goes after the capture. The raw pointers below are filled in SetUp.
    host::Engine m_Engine;
    std::unique_ptr<host::LogCapture> m_Capture;
    GameData* m_Data = nullptr;
    host::GameObject* m_Canvas = nullptr;
};

TEST_F(ScreenTemplatesTest, EveryScreenLoadsAndBuildsUnderTheMainCanvas) {
    for (std::string_view name : kCodeScreens) EXPECT_NE(host::Templates::Find(name), nullptr) << name;
    ASSERT_NE(m_Canvas, nullptr);
    GUIManager* manager = GUIManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetMainCanvas(), m_Canvas);
    m_Engine.RunFrames(3);
    ASSERT_NE(manager->GetPanelIngame(), nullptr);
    EXPECT_TRUE(manager->GetPanelIngame()->gameObject().activeInHierarchy());
    // The in-game panel checked above must be the sole open panel.
    EXPECT_EQ(manager->OpenPanels().size(), 1u);
    for (UIID id : {UIID::POPUP_MESSAGE, UIID::POPUP_ERROR_NETWORK, UIID::POPUP_REWARDS, UIID::POPUP_SETTINGS,
                    UIID::POPUP_RATE_GAME, UIID::POPUP_TUTORIAL, UIID::POPUP_CHALLENGE_MINE,
                    UIID::POPUP_ADD_HERO_TO_MINE, UIID::POPUP_END_CHALLENGE_MINE, UIID::POPUP_CLAIM_MINE,
                    UIID::POPUP_MINE_SPEED_UP, UIID::POPUP_MINE_TICKET_SHOP}) {
        UICanvas* screen = manager->GetUICanvasByID(id);
        ASSERT_NE(screen, nullptr) << GUIManager::TemplateName(static_cast<int>(id));
        // A popup registered under the wrong id is caught here. It must also start inactive, since
        // nothing has shown it yet.
        EXPECT_EQ(screen->m_ID, id);
        EXPECT_FALSE(screen->gameObject().activeSelf());
    }
    EXPECT_TRUE(manager->GetUICanvasByID(UIID::POPUP_TUTORIAL)->IsAvoidBackKey);
    std::string complaints;
    // Every entry that is not Info counts, including those from SetUp. They are joined so that one
    // failure lists them all.
    for (const host::LogEntry& entry : m_Capture->Entries())
        if (entry.level != host::LogLevel::Info) complaints += "  " + entry.text + "\n";
    EXPECT_TRUE(complaints.empty()) << complaints;
}

TEST_F(ScreenTemplatesTest, EveryLabelHasItsTextInEveryLanguageInItsCase) {
    GUIManager& manager = *GUIManager::Instance();
    std::vector<UIGameText*> labels;
    Collect(*m_Canvas, labels);
    for (UIID id : {UIID::POPUP_MESSAGE, UIID::POPUP_ERROR_NETWORK, UIID::POPUP_REWARDS, UIID::POPUP_SETTINGS,
                    UIID::POPUP_RATE_GAME, UIID::POPUP_TUTORIAL, UIID::POPUP_CHALLENGE_MINE,
                    UIID::POPUP_ADD_HERO_TO_MINE, UIID::POPUP_END_CHALLENGE_MINE, UIID::POPUP_CLAIM_MINE,
                    UIID::POPUP_MINE_SPEED_UP, UIID::POPUP_MINE_TICKET_SHOP}) {
        // Shown once, then hidden: its labels wake with their first showing and follow the
        // language from then on, hidden or not.
        UICanvas* screen = manager.GetUICanvasByID(id);
        manager.ShowUIPopup(screen, false);
        manager.HideUIPopupImmediate(screen);
        Collect(screen->gameObject(), labels);
    }
    // Without labels the loops below would pass having compared nothing.
    ASSERT_FALSE(labels.empty());
    ASSERT_EQ(m_Data->m_LanguageInfoList.size(), 14u);
    for (const LanguageInfo& language : m_Data->m_LanguageInfoList) {
        // Loading a language changes the text of labels that already exist, so the same pointers
        // are compared again for each language without rebuilding a screen.
        ASSERT_TRUE(m_Data->LoadGameText(language.languageID)) << language.name;
        for (UIGameText* label : labels) {
            // A label with id 0 is skipped: it names no table text to compare with.
            if (label->id == 0) continue;
            const std::string text = m_Data->GetGameTextByID(label->id);
            EXPECT_FALSE(text.empty()) << "text " << label->id << " in " << language.name;
            const std::string shown = label->gameObject().GetComponent<host::Text>()->text;
            // The table text is the reference, put in upper case only for labels that ask for it.
            // A label that ignores a language change still shows the previous language and fails
            // wherever the two texts differ.
            EXPECT_EQ(shown, label->IsUppercase ? host::ToUpperInvariant(text) : text)
                << "text " << label->id << " in " << language.name;
        }
    }
}

TEST_F(ScreenTemplatesTest, ThePlayerSwitchesTheSoundAndLeavesWithTheBackKey) {
    m_Engine.RunFrames(3);
    GUIManager& manager = *GUIManager::Instance();
    auto* settings = dynamic_cast<PopupSettings*>(manager.GetUICanvasByID(UIID::POPUP_SETTINGS));
    ASSERT_NE(settings, nullptr);
    // The popup is set up before it is shown, and the driver is made only after that.
    settings->Setup();
    manager.ShowUIPopup(settings, false);
    host::UiDriver driver(m_Engine);
    EXPECT_FALSE(driver.IsClickable("PopupSettings/m_ButtonSound"));  // the fade-in's first frame
    // Time must pass before the click, because the button does not take clicks while the popup
    // starts to fade in.
    driver.Advance(0.3);
    driver.Click("PopupSettings/m_ButtonSound");
    // The fallback is 1, so a result of 0 proves that the click really stored the setting.
    EXPECT_EQ(host::PlayerPrefs::GetInt("sound", 1), 0);
    EXPECT_EQ(settings->m_ImageSound->sprite, "switch_off");
    const host::UiSnapshot shown = driver.Snapshot();
    // The optional must hold a value before it is dereferenced below. This also confirms that the
    // back key will meet the settings popup on top.
    ASSERT_TRUE(shown.topPopup.has_value());
    EXPECT_EQ(*shown.topPopup, "PopupSettings");
    driver.Back();
    // Time is advanced again before the popup is expected to be inactive and no longer current.
    driver.Advance(0.3);
    EXPECT_FALSE(settings->gameObject().activeSelf());
    EXPECT_EQ(manager.GetCurrentPopup(), nullptr);
}

}  // namespace
}  // namespace quintet::content
