#pragma once

namespace quintet {

class MissionProfileValues;
class MissionData;
class DailyQuestRecord;
class ProfileSaver;

// What a quest reaches of the profile and the tables, handed by the manager that holds it.
// Any of them may be missing; a quest then skips what needs it.
struct QuestLinks {
    MissionProfileValues* values = nullptr;
    const MissionData* data = nullptr;
    DailyQuestRecord* daily = nullptr;
    ProfileSaver* saver = nullptr;
};

}  // namespace quintet
