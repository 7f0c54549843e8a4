/*
 * Saves and loads a quest's two numbers through one shared key list; m_Texts is not in it, so
 * reading leaves that pointer as it was.
 */
#include "data/QuestInfo.h"

#include "data/SaveKeys.h"

namespace quintet {

namespace {

constexpr SaveKey<QuestInfo> kInfoKeys[] = {
    Key<&QuestInfo::id>("id", SaveKind::Number),
    Key<&QuestInfo::dID>("dID", SaveKind::Number),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const QuestInfo& info) { out = WriteKeys(info, SaveKeys<QuestInfo>(kInfoKeys)); }

void from_json(const nlohmann::json& in, QuestInfo& info) { ReadKeys(in, info, SaveKeys<QuestInfo>(kInfoKeys)); }

}  // namespace quintet
