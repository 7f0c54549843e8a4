/*
 * Sets up, loads and saves a watched-video quest. The timer's count is read from its own
 * preference key on load, besides being part of the JSON record.
 */
#include "profile/offers/AdsQuest.h"

#include "data/SaveKeys.h"
#include "host/storage/PlayerPrefs.h"
#include "profile/save/RefillSave.h"

namespace quintet {

// m is not reset, so setting up a used quest again keeps its claims.
void AdsQuest::Init(int id, int goal, int cooldownSeconds, int limit) {
    g = goal;
    i = id;
    t = MiniTimeRefill(cooldownSeconds, 1, "a" + std::to_string(id));
    c = 0;
    l = limit;
}

void AdsQuest::Load() {
    // With no stored value the count is 1, which IsWaiting reads as ready to watch.
    t.cv = host::PlayerPrefs::GetInt(t.kv, 1);
    if (t.cv < 0) t.cv = 0;
    t.PreloadData();
}

namespace {

constexpr SaveKey<AdsQuest> kQuestKeys[] = {
    Key<&AdsQuest::i>("i", SaveKind::Number), Key<&AdsQuest::c>("c", SaveKind::Number),
    Key<&AdsQuest::g>("g", SaveKind::Number), Key<&AdsQuest::m>("m", SaveKind::Number),
    Key<&AdsQuest::l>("l", SaveKind::Number), Key<&AdsQuest::t>("t", SaveKind::Record),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const AdsQuest& q) { out = WriteKeys(q, SaveKeys<AdsQuest>(kQuestKeys)); }

void from_json(const nlohmann::json& in, AdsQuest& q) {
    ReadKeys(in, q, SaveKeys<AdsQuest>(kQuestKeys));
    if (q.c < 0) q.c = 0;
    if (q.m < 0) q.m = 0;
}

}  // namespace quintet
