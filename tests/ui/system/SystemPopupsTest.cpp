/*
 * Tests the settings, rewards and rating popups and the loading overlay without their real
 * templates: each test builds the object, hangs on the few parts the component uses and calls its
 * handlers directly. Results are read from stored preferences, sprites, active flags and the
 * number of messages sent. Message counts run through a whole test, so later expectations include
 * what earlier calls sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/app/Application.h"
#include "host/resources/Templates.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfileFixture.h"
#include "ui/framework/GUIManager.h"
#include "ui/system/PanelLoadAds.h"
#include "ui/system/PopupRateGame.h"
#include "ui/system/PopupRewards.h"
#include "ui/system/PopupSettings.h"
#include "ui/widgets/UIItem.h"

namespace quintet {
namespace {

// The profile, the screen manager and a main canvas; popups are made in code.
class SystemPopupsTest : public test::PlayerProfileTest {
protected:
    SystemPopupsTest() {
        StartGame();
        host::GameObject::Create("MainCanvas");
        manager = &host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
        // These are the messages that the tests count; the language test adds UpdateText for
        // itself.
        m_Messages->Listen({Messages::SoundChange, Messages::MusicChange, Messages::PopupOpen});
    }
    // Makes an object under the manager's main canvas with the popup's component on it. The test
    // must fill in the component's fields before calling Setup.
    template <class T>
    T& Screen(const std::string& name) {
        return host::GameObject::Create(name, &manager->GetMainCanvas()->transform()).AddComponent<T>();
    }
    // Points to the component on the GUIManager object, which the constructor makes; the test does
    // not own it.
    GUIManager* manager = nullptr;
};

TEST_F(SystemPopupsTest, SettingsSwitchesToggleTheirPreferencesAndTellTheSound) {
    auto& settings = Screen<PopupSettings>("PopupSettings");
    settings.m_ImageSound = &host::GameObject::Create("Sound", &settings.transform()).AddComponent<host::Image>();
    settings.m_ImageMusic = &host::GameObject::Create("Music", &settings.transform()).AddComponent<host::Image>();
    // Index 0 is the picture for off and index 1 the one for on.
    settings.m_SpriteSounds = {"sound_off", "sound_on"};
    settings.m_SpriteMusics = {"music_off", "music_on"};
    host::PlayerPrefs::SetInt("music", 7);

    settings.Setup();
    // Setup alone sends one SoundChange, so the two switches below bring the count to 3.
    EXPECT_EQ(m_Messages->Count(Messages::SoundChange), 1);
    EXPECT_EQ(settings.m_ImageSound->sprite, "sound_on");
    EXPECT_EQ(settings.m_ImageMusic->sprite, "music_on");  // any value but 0 is on
    settings.OnSound();
    // Read with a default of 1, so a 0 here must really have been stored.
    EXPECT_EQ(host::PlayerPrefs::GetInt("sound", 1), 0);
    EXPECT_EQ(settings.m_ImageSound->sprite, "sound_off");
    settings.OnSound();
    EXPECT_EQ(host::PlayerPrefs::GetInt("sound", 1), 1);
    EXPECT_EQ(m_Messages->Count(Messages::SoundChange), 3);
    settings.OnMusic();
    EXPECT_EQ(host::PlayerPrefs::GetInt("music", 1), 1);
    EXPECT_EQ(m_Messages->Count(Messages::MusicChange), 1);
}

TEST_F(SystemPopupsTest, TheLanguageListIsPreselectedWithoutReloadingTheLanguage) {
    GameData& data = *GameData::m_Instance;
    ASSERT_GE(data.m_LanguageInfoList.size(), 2u);
    // Picks the second language, because a dropdown left at index 0 would pass for the first one
    // without any preselection.
    data.LoadGameText(data.m_LanguageInfoList[1].languageID);
    auto& settings = Screen<PopupSettings>("PopupSettings");
    auto& dropdown = host::GameObject::Create("Languages", &settings.transform()).AddComponent<host::Dropdown>();
    settings.m_DropDown = &dropdown;
    int changes = 0;
    dropdown.onValueChanged.AddListener([&changes](int) { ++changes; });
    // Connects the handler as a real dropdown would, so a change event raised during Setup would
    // reload the language and show up in both counts.
    dropdown.onValueChanged.AddListener([&settings](int) { settings.OnLanguageChange(); });
    // Listening starts after LoadGameText, so a message sent by that call is not counted.
    m_Messages->Listen({Messages::UpdateText});

    settings.Setup();
    EXPECT_EQ(dropdown.options.size(), data.m_LanguageInfoList.size());
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(m_Messages->Count(Messages::UpdateText), 0);

    // A real choice does raise the event: the handler loads the first language and sends one
    // UpdateText.
    dropdown.SetValue(0);
    EXPECT_EQ(GameData::GetCurrentLanguage(), data.m_LanguageInfoList[0].languageID);
    EXPECT_EQ(m_Messages->Count(Messages::UpdateText), 1);
}

TEST_F(SystemPopupsTest, RewardCardsAreReusedAndTheSpareOnesHidden) {
    // A bare card is enough, since the test looks only at how many cards exist and which are
    // active.
    host::Templates::Register("UI/RewardCard", [](host::GameObject& root) { root.AddComponent<UIItem>(); });
    auto& rewards = Screen<PopupRewards>("PopupRewards");
    rewards.m_ItemTemplate = host::Templates::Find("UI/RewardCard");
    rewards.m_Parent = &rewards.transform();
    const std::vector<ItemPackage> five(5, ItemPackage(Item::GOLD, 10));
    rewards.Setup(five);
    ASSERT_EQ(rewards.m_MiniPoolUIItems.Count(), 5);
    UIItem* first = rewards.m_MiniPoolUIItems[0];
    // Three rewards after five: the pool keeps its 5 cards, the first is the same object as
    // before, cards 0 to 2 are active and 3 and 4 are hidden.
    rewards.Setup(std::vector<ItemPackage>(3, ItemPackage(Item::GEM, 2)));
    ASSERT_EQ(rewards.m_MiniPoolUIItems.Count(), 5);
    EXPECT_EQ(rewards.m_MiniPoolUIItems[0], first);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rewards.m_MiniPoolUIItems[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < 3);
    // An empty list is valid and hides all the cards.
    rewards.Setup({});
    for (UIItem* card : rewards.m_MiniPoolUIItems) EXPECT_FALSE(card->gameObject().activeSelf());

    // The manager's shortcut sets it up and shows it.
    manager->ShowRewards(five);
    EXPECT_EQ(manager->GetCurrentPopup(), &rewards);
    EXPECT_EQ(m_Messages->Count(Messages::PopupOpen), 1);
}

TEST_F(SystemPopupsTest, RateRequestRecordsTheAnswer) {
    auto& rate = Screen<PopupRateGame>("PopupRateGame");
    // Without fading the popup closes at once, which the checks rely on: they read activeSelf
    // right after the call, with no frame run in between.
    rate.IsUsingFading = false;
    manager->ShowUIPopup(&rate, false);
    rate.OnLater();
    // "Later" leaves the answer at 0, which is also what a missing entry reads as.
    EXPECT_EQ(host::PlayerPrefs::GetInt("k_rate_game", 0), 0);
    EXPECT_FALSE(rate.gameObject().activeSelf());

    manager->ShowUIPopup(&rate, false);
    rate.OnRate();
    // Rating stores 1 and opens the link; the popup is still up, so OnNo can then overwrite the
    // answer with 2 and close it.
    EXPECT_EQ(host::PlayerPrefs::GetInt("k_rate_game", 0), 1);
    // An assert, because back() on an empty list is undefined.
    ASSERT_FALSE(host::Application::openedUrls().empty());
    EXPECT_EQ(host::Application::openedUrls().back(), rate.linkRate);
    EXPECT_TRUE(rate.gameObject().activeSelf());  // stays open
    rate.OnNo();
    EXPECT_EQ(host::PlayerPrefs::GetInt("k_rate_game", 0), 2);
    EXPECT_FALSE(rate.gameObject().activeSelf());
}

TEST_F(SystemPopupsTest, TheLoadingOverlayCountsItsDotsAndGoesAfterTwoSeconds) {
    auto& object = host::GameObject::Create("PanelLoadAds");
    auto& panel = object.AddComponent<PanelLoadAds>();
    // The overlay is a child of the object that carries the component, so hiding it leaves the
    // component active to hear the next ShowLoadAds.
    auto& overlay = host::GameObject::Create("Overlay", &object.transform());
    panel.m_PanelLoadAds = &overlay;
    panel.m_TextLoading = &overlay.AddComponent<host::Text>();
    std::vector<std::string> seen;
    // Enough frames to outlast the overlay's two seconds, so it must be hidden when the loop ends.
    for (int frame = 0; frame < 150; ++frame) {
        m_Engine->RunFrame();
        // Adds a text only when it differs from the last one seen. The list expected below
        // therefore means that the dots grew from none to three once and did not start over.
        if (overlay.activeSelf() && (seen.empty() || seen.back() != panel.m_TextLoading->text)) seen.push_back(panel.m_TextLoading->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading..."}));
    EXPECT_FALSE(overlay.activeSelf());
    // The overlay answers both messages at once, with no frame run before the checks.
    EventManager::TriggerEvent(Messages::ShowLoadAds);
    EXPECT_TRUE(overlay.activeSelf());
    EventManager::TriggerEvent(Messages::HideLoadAds);
    EXPECT_FALSE(overlay.activeSelf());
}

}  // namespace
}  // namespace quintet
