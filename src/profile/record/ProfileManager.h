#pragma once

#include <memory>
#include <string>

#include "host/engine/Seam.h"
#include "host/object/Singleton.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/faces/RewardGranter.h"

namespace quintet {

class AchievementManager;
class PlayerProfile;
class Quest;
class QuestManager;

// Owns the live profile and the achievement and main-quest managers: loads the save or makes a
// new player at creation, runs the profile every frame, and is the one entry for mission events
// and for granting rewards.
class ProfileManager : public host::Singleton<ProfileManager>, public MissionNotifier, public RewardGranter {
public:
    static constexpr const char* kCorruptKeyPrefix = "SuperFetch.corrupt.";

    ProfileManager();
    ~ProfileManager() override;

    static PlayerProfile* MyProfile();
    AchievementManager& GetAchievementManager() { return *m_AchievementManager; }
    QuestManager& GetQuestManager() { return *m_QuestManager; }

    void NotifyMission(int mID, const std::string& info) override;
    ItemPackage ProcessItemPackage(const ItemPackage& ip) override;
    void ClaimQuestReward(const Quest& quest);
    void ResetDailyFeature();
    void UpdateRemoteConfigs();

    // "fb_auto" of the remote configuration (host::Seam<RemoteValues>); with no reader it stays.
    bool IsAutoSkipWinLose = false;

    // The preference key under which the last corrupt save found in this run was kept; empty
    // when the save loaded.
    const std::string& corruptSaveKey() const { return m_CorruptSaveKey; }

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

protected:
    void AwakeSingleton() override;

private:
    void CreateOrLoad();
    void StartNewPlayer();
    std::string KeepCorruptSave(const std::string& text, const std::string& reason);

    std::unique_ptr<PlayerProfile> m_LocalProfile;
    std::unique_ptr<AchievementManager> m_AchievementManager;
    std::unique_ptr<QuestManager> m_QuestManager;
    host::Seam<MissionNotifier>::Registration m_Notifier;
    host::Seam<RewardGranter>::Registration m_Granter;
    std::string m_CorruptSaveKey;
};

}  // namespace quintet
