/*
 * Mirrors a profile counter in `collected` and compares it with the target of the current level.
 * Bind comes before init, which takes the done flag from the record, reads the counter and loads
 * the level's target and reward. Each matching event may add to the counter, which is then read
 * back rather than summed here.
 */
#include "profile/missions/achievements/Achievement.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/TextFormat.h"
#include "host/log/Log.h"
#include "profile/missions/achievements/AchievementLevels.h"
#include "profile/missions/achievements/AchievementRecord.h"

namespace quintet {

Achievement::Achievement(int kind, MissionTargetID target, Item rewardKind, int lastLevel, MissionGoTarget goTarget)
    : id(kind), maxLevel(lastLevel), rewardType(rewardKind), targetID(target), m_GoTarget(goTarget) {}

void Achievement::Bind(MissionProfileValues* values, AchievementRecord* record) {
    m_Values = values;
    m_Record = record;
}

void Achievement::init() {
    isClaimed = m_Record != nullptr && m_Record->IsCompletedAchievement(id);
    collected = ReadCounter();
    UpdateAchievementInfo();
}

void Achievement::UpdateAchievementInfo() {
    level = std::clamp(level, 0, maxLevel);
    const auto levels = AchievementLevels(id);
    if (levels.empty()) return;
    // The index is held to the last row, so a maxLevel beyond the ladder repeats that row. For
    // kind 8, level 2 gives a target of 50 and a reward of 30.
    const AchievementLevel& row = levels[static_cast<std::size_t>(std::min<int>(level, static_cast<int>(levels.size()) - 1))];
    targetNum = row.target;
    reward = row.reward;
}

void Achievement::onNotify(MissionTargetID eventId, const std::string& info) {
    if (eventId != targetID) return;
    onCollect(info);
}

void Achievement::onCollect(const std::string& info) {
    if (ReadsAmount()) {
        int amount = 0;
        const auto [end, error] = std::from_chars(info.data(), info.data() + info.size(), amount);
        // The whole text must be one integer: "12" passes, while "12x", "+5" and an empty text are
        // logged and add nothing. The counter is read again below in either case.
        if (error != std::errc() || end != info.data() + info.size()) {
            host::Log::Error("Achievement " + std::to_string(id) + ": unreadable amount \"" + info + "\"");
        } else {
            AddToCounter(amount);
        }
    }
    const int before = collected;
    collected = ReadCounter();
    if (before < targetNum && collected >= targetNum) EventManager::TriggerEvent(Messages::CheckQuestOrAchievementClaim);
}

float Achievement::getProgress() const {
    if (targetNum == 0) return 0.0f;
    // 64 bits: a counter past two million times 1000 would overflow an int.
    const std::int64_t permille = static_cast<std::int64_t>(collected) * 1000 / targetNum;
    return std::min(static_cast<float>(permille) / 1000.0f, 1.0f);
}

std::string Achievement::GetTitle() const { return getDescription(); }

std::string Achievement::getDescription() const {
    const std::string format = achievementInfo ? achievementInfo->GetDesFormat() : description;
    return FormatText(format, {std::to_string(targetNum)});
}

std::string Achievement::getProgressString() const {
    return std::to_string(collected) + "/" + std::to_string(targetNum);
}

void Achievement::onUpLevel() {
    // Returning here leaves isClaimed set at the last level, which IsCompletedAll relies on. Below
    // it the flag is cleared for the next level, while the count carries on without a reset.
    if (level >= maxLevel) return;
    if (m_Record != nullptr) m_Record->LevelUpAchievement(id);
    isClaimed = false;
    ++level;
    UpdateAchievementInfo();
}

bool Achievement::IsCompleted() { return collected >= targetNum; }

bool Achievement::IsCompletedAll() {
    return level > maxLevel || (IsCompleted() && isClaimed && level == maxLevel);
}

}  // namespace quintet
