#include "profile/offers/AdsQuest.h"

#include "host/storage/PlayerPrefs.h"
#include "profile/save/RefillSave.h"
#include "profile/save/SaveFields.h"

namespace quintet {

void AdsQuest::Init(int id, int goal, int cooldownSeconds, int limit) {
    g = goal;
    i = id;
    t = MiniTimeRefill(cooldownSeconds, 1, "a" + std::to_string(id));
    c = 0;
    l = limit;
}

void AdsQuest::Load() {
    t.cv = host::PlayerPrefs::GetInt(t.kv, 1);
    if (t.cv < 0) t.cv = 0;
    t.PreloadData();
}

void to_json(nlohmann::ordered_json& out, const AdsQuest& q) {
    out = nlohmann::ordered_json::object();
    out["i"] = q.i;
    out["c"] = q.c;
    out["g"] = q.g;
    out["m"] = q.m;
    out["l"] = q.l;
    out["t"] = q.t;
}

void from_json(const nlohmann::json& in, AdsQuest& q) {
    ReadKey(in, "i", q.i);
    ReadKey(in, "c", q.c);
    ReadKey(in, "g", q.g);
    ReadKey(in, "m", q.m);
    ReadKey(in, "l", q.l);
    ReadKey(in, "t", q.t);
    if (q.c < 0) q.c = 0;
    if (q.m < 0) q.m = 0;
}

}  // namespace quintet
