#include "profile/stones/StoneData.h"

#include "data/GameData.h"
#include "profile/tables/ProfileTables.h"
#include "profile/save/SaveFields.h"

namespace quintet {

const StoneConfig* StoneData::GetStoneConfig() const {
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

void to_json(nlohmann::json& out, const StoneData& stone) { out = nlohmann::json{{"i", stone.i}, {"a", stone.a}}; }

void from_json(const nlohmann::json& in, StoneData& stone) {
    ReadKey(in, "i", stone.i);
    ReadKey(in, "a", stone.a);
}

}  // namespace quintet
