/*
 * Fills the achievement, quest and daily gift tables from table rows and answers lookups on them.
 * Each load clears its own container first, so loading again replaces the old content. Achievement
 * and quest entries keep a pointer to the text source passed in, while gifts are stored under
 * consecutive days from 1, which the wrapping in GetDailyGift relies on.
 */
#include "data/MissionTables.h"

#include <string>

#include "data/TableLoader.h"
#include "host/log/Log.h"

namespace quintet {

void MissionTables::LoadAchievement(const DataText& data, const GameTextSource& texts) {
    m_AchievementInfos.clear();
    LoadTable(data, "Achievement", kRowError, host::LogLevel::Error, [&](const TableRow& row) {
        AchievementInfo info;
        info.id = row.Int("ID");
        info.desFormatTextID = row.Int("TextID");
        info.m_Texts = &texts;
        m_AchievementInfos.push_back(info);
    });
}

void MissionTables::LoadQuest(const DataText& data, const GameTextSource& texts) {
    m_QuestInfos.clear();
    LoadTable(data, "Quest", kRowError, host::LogLevel::Error, [&](const TableRow& row) {
        QuestInfo info;
        info.id = row.Int("ID");
        info.dID = row.Int("TextID");
        info.m_Texts = &texts;
        m_QuestInfos.push_back(info);
    });
}

void MissionTables::LoadDailyGift(const DataText& data) {
    m_DailyGiftConfig.clear();
    LoadTable(data, "DailyGift", kRowError, host::LogLevel::Error, [this](const TableRow& row) {
        DailyGift gift;
        gift.day = row.Int("Day");
        const auto kind = static_cast<Item>(row.Int("Item", 0));
        const int amount = row.Int("Amount", 0);
        const int i2 = row.Int("ID2", 0);
        const int i3 = row.Int("ID3", 0);
        gift.reward = ItemPackage(kind, amount);
        gift.reward.i2 = i2;
        gift.reward.i3 = i3;
        // Keyed by position, so a rejected row moves the later days up one.
        const int day = static_cast<int>(m_DailyGiftConfig.size()) + 1;
        m_DailyGiftConfig.emplace(day, std::move(gift));
    });
}

const QuestInfo* MissionTables::GetQuestInfo(int id) const {
    for (const QuestInfo& info : m_QuestInfos)
        if (info.id == id) return &info;
    return nullptr;
}

const DailyGift* MissionTables::GetDailyGift(int day) const {
    if (m_DailyGiftConfig.empty()) {
        host::Log::Error("\"DailyGift\" is empty; day " + std::to_string(day) + " has no gift");
        return nullptr;
    }
    // The load leaves no gaps in the keys 1..days, so the wrapped key is present for at(). With 7
    // gifts, day 7 gives 6 % 7 + 1 = 7 and day 8 gives 7 % 7 + 1 = 1.
    const int days = static_cast<int>(m_DailyGiftConfig.size());
    const int key = day < 1 ? 1 : (day - 1) % days + 1;
    return &m_DailyGiftConfig.at(key);
}

// Any slot other than 3, 4 or 5 gets 0, which includes numbers that are no slot at all, such as -1
// or 9.
int MissionTables::GetLineUpSlotRequireLevel(int slot) {
    switch (slot) {
        case 3: return 6;
        case 4: return 21;
        case 5: return 51;
        default: return 0;
    }
}

}  // namespace quintet
