/*
 * Resolves a stone stack's id to its table row on demand and keeps the row for later calls. Level
 * and type both go through that lookup, and only the id and the amount are saved.
 */
#include "profile/stones/StoneData.h"

#include "data/GameData.h"
#include "profile/tables/ProfileTables.h"

namespace quintet {

const StoneConfig* StoneData::GetStoneConfig() const {
    // Comparing ids refreshes the row when i changes, say from 3 to 7. A missing row leaves null,
    // so the next call looks again.
    if (m_StoneConfig == nullptr || m_StoneConfig->id != i) m_StoneConfig = ProfileTables().GetStoneConfig(i);
    return m_StoneConfig;
}

int StoneData::GetStoneLevel() const {
    const StoneConfig* config = GetStoneConfig();
    return config != nullptr ? config->level : 0;
}

StoneType StoneData::GetStoneType() const {
    const StoneConfig* config = GetStoneConfig();
    return config != nullptr ? config->stoneType : StoneType::NONE;
}

namespace {

// Under Repair, CheckSavedValues turns an amount of -4 into 0 with a warning.
constexpr SaveKey<StoneData> kStoneKeys[] = {
    Key<&StoneData::i>("i", SaveKind::Number),
    Key<&StoneData::a>("a", SaveKind::Number, SaveRange<StoneData>{.policy = OutOfRange::Repair, .least = 0}),
};

}  // namespace

SaveKeys<StoneData> StoneData::SaveKeyList() { return kStoneKeys; }

void to_json(nlohmann::ordered_json& out, const StoneData& stone) { out = WriteKeys(stone, StoneData::SaveKeyList()); }

void from_json(const nlohmann::json& in, StoneData& stone) { ReadKeys(in, stone, StoneData::SaveKeyList()); }

}  // namespace quintet
