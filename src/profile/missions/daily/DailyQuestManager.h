#pragma once

#include <memory>
#include <vector>

#include "core/ChanceTable.h"
#include "data/ItemPackage.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "profile/missions/daily/DailyQuest.h"
#include "profile/missions/QuestLinks.h"
#include "profile/missions/Subject.h"

namespace quintet {

class DailyQuestRecord;
class MissionData;
class ProfileSaver;

// The day's eight quests and the claim streak. Owned by the profile, which hands it the
// saved list; it listens on the message bus for as long as it lives.
class DailyQuestManager : public Subject {
public:
    static constexpr int kQuestCount = 8;
    // Redraws of a repeat stop here and accept it: a pool may hold only one choice.
    static constexpr int kMaxRedraws = 100;

    DailyQuestManager(DailyQuestRecord& record, ProfileSaver& saver, const MissionData& data);
    ~DailyQuestManager() override;
    DailyQuestManager(const DailyQuestManager&) = delete;
    DailyQuestManager& operator=(const DailyQuestManager&) = delete;

    void CreateNewQuestList();
    void Load();
    void ClaimDailyQuest(int subID);
    int GetTotalCompletedQuest() const;
    void UpdateQuest();
    void UpdateDailyQuestReward();

    ItemPackage GetRewardsByDifficulty(int rate) const;
    ChanceTable<std::shared_ptr<DailyQuest>> GetNormalQuests() const;
    ChanceTable<std::shared_ptr<DailyQuest>> GetHardQuests() const;
    ChanceTable<std::shared_ptr<DailyQuest>> GetCrazyQuests() const;
    static bool IsContainQuest(int id, const std::vector<std::shared_ptr<DailyQuest>>& quests);

    const std::vector<std::shared_ptr<DailyQuest>>& GetCurrentDailyQuests() const { return m_CurrentDailyQuests; }
    bool IsDailyQuestReadyToClaim() const;

    const std::vector<ItemPackage>& normalRewards() const { return m_NormalRewards; }
    const std::vector<ItemPackage>& hardRewards() const { return m_HardRewards; }
    const std::vector<ItemPackage>& crazyRewards() const { return m_CrazyRewards; }

private:
    void InitRewards();
    void Append(std::shared_ptr<DailyQuest> quest);
    std::shared_ptr<DailyQuest> MakeWatchVideoQuest(int gems);
    // Draws from `table` until the working list holds `count`, a kind never twice.
    void DrawInto(const ChanceTable<std::shared_ptr<DailyQuest>>& table, std::size_t count,
                  std::vector<std::shared_ptr<DailyQuest>>& drawn) const;
    ChanceTable<std::shared_ptr<DailyQuest>> MakeTable(const std::array<int, 7>& targets, int rank) const;

    DailyQuestRecord& m_Record;
    ProfileSaver& m_Saver;
    const MissionData& m_Data;
    QuestLinks m_Links;

    std::vector<ItemPackage> m_NormalRewards;
    std::vector<ItemPackage> m_HardRewards;
    std::vector<ItemPackage> m_CrazyRewards;
    std::vector<std::shared_ptr<DailyQuest>> m_CurrentDailyQuests;
    host::Ref<host::GameObject> m_BusListener;
};

}  // namespace quintet
