#include <string>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "host/app/Application.h"
#include "host/storage/PlayerPrefs.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet::testing {
namespace {

class GameQuitTest : public GameFixture {
protected:
    int SavedGems() const {
        return nlohmann::json::parse(host::PlayerPrefs::GetString(PlayerProfile::kSaveKey, "{}")).value("cc", -1);
    }
};

// The executable's end (and its stop signals) go through Game::Quit: the shell's quit and the one save.
TEST_F(GameQuitTest, QuitSavesTheChangesSinceTheLastSave) {
    StartUntilAdsReady();
    PlayerProfile* profile = ProfileManager::MyProfile();
    ASSERT_NE(profile, nullptr);
    profile->AddGem(7);  // no save moment of its own
    const int gems = profile->GetGem();
    ASSERT_NE(SavedGems(), gems);
    EXPECT_TRUE(Game::Quit());
    EXPECT_TRUE(host::Application::isQuitRequested());
    EXPECT_EQ(SavedGems(), gems);
}

TEST_F(GameQuitTest, APauseSavesThroughTheSameCall) {
    StartUntilAdsReady();
    PlayerProfile* profile = ProfileManager::MyProfile();
    ASSERT_NE(profile, nullptr);
    profile->AddGem(3);
    host::Application::SetPaused(true);
    EXPECT_EQ(SavedGems(), profile->GetGem());
    host::Application::SetPaused(false);
}

}  // namespace
}  // namespace quintet::testing
