#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/BigNumber.h"
#include "data/ItemPackage.h"
#include "data/QuestInfo.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/missions/Observer.h"
#include "profile/missions/QuestLinks.h"

namespace quintet {

// The quest record shared by main quests and daily quests: one event counted up to a
// target, one reward. The public short names are the saved form.
class Quest : public Observer, public std::enable_shared_from_this<Quest> {
public:
    Quest() = default;
    Quest(int kind, int level, MissionTargetID target);
    Quest(const Quest&) = default;
    Quest& operator=(const Quest&) = default;
    ~Quest() override = default;

    void onNotify(MissionTargetID id, const std::string& info) override;

    // Sets the target of a newly drawn quest from its level.
    virtual void Init() {}
    // Rebuilds the working values from the saved ones.
    virtual void Reload();
    virtual void OnCollect(BigNumber amount);
    virtual void Accept(ItemPackage reward);
    virtual void Claim();
    // Leaves the mission screen toward where the quest progresses.
    virtual void Go();
    virtual std::string GetDescription() const;
    virtual BigNumber GetRewardAmount() const;
    virtual std::string GetProgressString() const;
    // Count over target, not limited to 1; a target of 0 or less reads as done.
    virtual float GetProgress() const;
    virtual bool IsCompleted() const;
    virtual bool IsClaimed() const { return iclm == 1; }
    virtual BigNumber GetCollected() const { return collected; }
    // Writes the working values back into their saved texts.
    virtual void PrepareSave();

    void SetTarget(BigNumber target);
    void SetCollected(BigNumber count);
    BigNumber GetTargetAmount() const { return targetAmount; }
    MissionTargetID GetTargetID() const { return tgID; }
    const std::optional<ItemPackage>& GetReward() const { return rw; }

    // Copies every saved member of `other` (the re-typing of a saved quest).
    void CopySavedFrom(const Quest& other);
    void Bind(const QuestLinks& links) { m_Links = links; }
    const QuestLinks& links() const { return m_Links; }

    virtual void WriteSave(nlohmann::ordered_json& out) const;
    // Absent keys keep their values; a value of the wrong type throws.
    virtual void ReadSave(const nlohmann::json& in);

    MissionTargetID tgID = MissionTargetID::PASSED_LEVEL;
    int id = 0;
    int iid = 0;
    std::optional<QuestInfo> qif;
    int rk = 0;
    std::string clds = "0";
    std::string tgs = "0";
    int iclm = 0;
    std::optional<ItemPackage> rw;
    int sid = 0;
    std::vector<int> subPs;
    int lv = 0;
    int ft = 0;

    BigNumber targetAmount;
    BigNumber collected;
    float finishTime = 0.0f;

protected:
    // The amount of one event; none when the text cannot be read (the event is dropped).
    virtual std::optional<BigNumber> ReadAmount(const std::string& info) const;
    // The description format of `qif` in the current language.
    std::string DescriptionFormat() const;
    // Raises the claim message when the count has just reached the target.
    void CheckReached(const BigNumber& before) const;
    // Reads a saved amount text; keeps `fallback` (and logs) when it cannot be read.
    static BigNumber ReadSavedText(const std::string& text, BigNumber fallback, const char* what);

    QuestLinks m_Links;
};

void to_json(nlohmann::ordered_json& out, const Quest& quest);
void from_json(const nlohmann::json& in, Quest& quest);

}  // namespace quintet
