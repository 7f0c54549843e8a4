#pragma once

#include <memory>

#include "profile/missions/Quest.h"

namespace quintet {

// A quest of the day's list. Every counted event writes the quest back into the profile's
// saved list and asks for a save (behind the save cooldown).
class DailyQuest : public Quest {
public:
    // How one event of the quest's own kind counts.
    enum class Counting { AMOUNT_AS_INT, ONE_PER_EVENT, AMOUNT_AS_BIG_NUMBER };

    DailyQuest() = default;
    DailyQuest(int kind, MissionTargetID target, Counting counting) : Quest(kind, 1, target), m_Counting(counting) {}
    DailyQuest(const DailyQuest&) = default;
    DailyQuest& operator=(const DailyQuest&) = default;

    void onNotify(MissionTargetID eventId, const std::string& info) override;
    void Reload() override;
    void OnCollect(BigNumber amount) override;
    void Claim() override;
    BigNumber GetRewardAmount() const override;
    bool IsCompleted() const override;
    virtual void UpdateRequireByLevel(int /*level*/) {}

    bool IsCompletedAndClaimed() const { return IsCompleted() && IsClaimed(); }
    Item GetRewardType() const { return rw ? rw->item : Item::GOLD; }

    // The quest re-made as its kind (1..10) with every saved member; another kind stays a
    // plain daily quest.
    static std::shared_ptr<DailyQuest> ReloadQuest(const DailyQuest& saved);
    void CopyDailySavedFrom(const DailyQuest& other);

    void WriteSave(nlohmann::ordered_json& out) const override;
    void ReadSave(const nlohmann::json& in) override;

    int iud = 0;
    int r = 1;

protected:
    // The kinds' constructor with (target, rank): a fresh quest of its description text.
    void Start(int target, int rank, int textId);

private:
    void WriteBack();

    Counting m_Counting = Counting::AMOUNT_AS_INT;
};

void to_json(nlohmann::ordered_json& out, const DailyQuest& quest);
void from_json(const nlohmann::json& in, DailyQuest& quest);

}  // namespace quintet
