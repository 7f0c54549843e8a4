/*
 * Drives the manager of a started game from outside, by mission notices, a config event, key
 * presses and a rival instance, and checks what changes. Recorders added to the three mission
 * managers write into one shared list, which makes the order between them visible. A fixed config
 * source is registered for the auto-skip test and read again at each update event. Input tests
 * queue keys first and then run a frame, since the frame is what handles them.
 */
#include "PlayerProfileFixture.h"
#include "host/engine/Seam.h"
#include "core/Messages.h"
#include "host/input/Input.h"
#include "host/time/Time.h"
#include "profile/missions/achievements/AchievementManager.h"
#include "profile/missions/daily/DailyQuestManager.h"
#include "profile/missions/Observer.h"
#include "profile/missions/quests/QuestManager.h"
#include "profile/faces/RemoteValues.h"

namespace quintet::test {
namespace {

struct Recorder final : Observer {
    Recorder(std::vector<std::string>& order, std::string name) : m_Order(order), m_Name(std::move(name)) {}
    void onNotify(MissionTargetID, const std::string& info) override { m_Order.push_back(m_Name + ":" + info); }
    // Held by reference so that several recorders append to the same list; a copy in each would
    // lose the order between them.
    std::vector<std::string>& m_Order;
    std::string m_Name;
};

struct FixedRemote final : RemoteValues {
    std::optional<double> value;
    std::optional<double> GetConfigValue(std::string_view key) const override {
        // Only "fb_auto" is answered, and an unset value looks the same as an unknown key.
        return key == "fb_auto" ? value : std::nullopt;
    }
};

class ProfileManagerTest : public PlayerProfileTest {};

TEST_F(ProfileManagerTest, AMissionEventReachesAchievementsThenQuestsThenDailyQuestsOnce) {
    ProfileManager& manager = StartGame();
    std::vector<std::string> order;
    manager.GetAchievementManager().addObserver(std::make_shared<Recorder>(order, "achievements"));
    manager.GetQuestManager().addObserver(std::make_shared<Recorder>(order, "quests"));
    Profile().GetDailyQuestManager().addObserver(std::make_shared<Recorder>(order, "daily"));
    manager.NotifyMission(static_cast<int>(MissionTargetID::KILL_ENEMY), "1");
    EXPECT_EQ(order, (std::vector<std::string>{"achievements:1", "quests:1", "daily:1"}));
}

TEST_F(ProfileManagerTest, AutoSkipFollowsTheRemoteValueOnceItArrives) {
    ProfileManager& manager = StartGame();
    FixedRemote remote;
    remote.value = 1.0;
    EXPECT_FALSE(manager.IsAutoSkipWinLose);
    auto reader = host::Seam<RemoteValues>::Register(remote);
    EventManager::TriggerEvent(Messages::UpdateRemoteConfigs);
    EXPECT_TRUE(manager.IsAutoSkipWinLose);
    // The new number counts only after the next event. 2.0 must switch the flag off, so being
    // nonzero is not enough.
    remote.value = 2.0;
    EventManager::TriggerEvent(Messages::UpdateRemoteConfigs);
    EXPECT_FALSE(manager.IsAutoSkipWinLose);
}

TEST_F(ProfileManagerTest, TheSKeyStopsAndRestartsGameTime) {
    StartGame();
    host::Input::QueueKeyDown(host::KeyCode::S);
    m_Engine->RunFrame();
    EXPECT_EQ(host::Time::timeScale(), 0.0f);
    m_Engine->RunFrame();
    EXPECT_EQ(host::Time::timeScale(), 0.0f) << "only a press toggles";
    // The key is still down from the first press, so it has to come up before a second press can
    // count.
    host::Input::QueueKeyUp(host::KeyCode::S);
    host::Input::QueueKeyDown(host::KeyCode::S);
    m_Engine->RunFrame();
    EXPECT_EQ(host::Time::timeScale(), 1.0f);
}

TEST_F(ProfileManagerTest, ASecondManagerDestroysItselfAndKeepsTheFirstProfile) {
    StartGame();
    PlayerProfile* first = ProfileManager::MyProfile();
    host::GameObject::Create("ProfileManager 2").AddComponent<ProfileManager>();
    m_Engine->RunFrame();
    EXPECT_EQ(ProfileManager::MyProfile(), first);
}

}  // namespace
}  // namespace quintet::test
