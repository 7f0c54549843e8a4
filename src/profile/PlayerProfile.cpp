/*
 * Builds the player's profile and turns it into save text and back. ToJson writes the fields under
 * short keys; ReadSaveText takes them in again in stages: nesting depth, parsing, a check of the
 * numbers, the field reads, then ranges, amounts and dates. Damage found at a stage throws
 * CorruptSaveError, and as fields are written while they are read, a profile whose read threw can
 * be part old and part new. LinkRecords ties together the members that point at one another, after
 * construction and after a successful read.
 */
#include "profile/PlayerProfile.h"

#include <climits>
#include <cmath>

#include "core/DateText.h"
#include "core/EventManager.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "profile/DailyQuestManager.h"
#include "profile/MissionData.h"
#include "profile/MissionNotifier.h"
#include "profile/ProfileTables.h"
#include "profile/RefillSave.h"
#include "profile/RewardGranter.h"
#include "profile/SaveFields.h"
#include "host/text/JsonDepth.h"

namespace quintet {

using ojson = nlohmann::ordered_json;

PlayerProfile::PlayerProfile(ProfileOutlets outlets)
    : mtk(900, 5, 5, "MTK", "MTK", ""),
      gad(1800, 1, 1, "GAD", "GAD", ""),
      trb(1800, 1, 1, "BF", "UpdateBF", ""),
      bte(600, 5, 5, "BT", "UpdateBT", ""),
      trfb(14400, 1, 1, "BT", "UpdateBox", ""),
      trfs(7200, 1, 1, "SpinTime", "UpdateSpin", ""),
      ars(600, 1, 1, kAdsSpinKey, "UpdateSpin", ""),
      stp(345600, 1, 1, "ST", "", ""),
      nbr(3600, 1, 1, "NB", "", ""),
      m_Outlets(std::move(outlets)) {
    const GameData& data = ProfileTables();
    m_MissionData = std::make_unique<GameDataMissionData>(data);
    // Takes the mission data by dereferencing it, so that must be built first.
    m_DailyQuestManager = std::make_unique<DailyQuestManager>(*this, *this, *m_MissionData);
    // GameData gets a raw pointer to the heroes member; the destructor takes it back before the
    // member dies.
    GameData::m_Instance->SetOwnedHeroes(&heroes);
    LinkRecords();
}

PlayerProfile::~PlayerProfile() {
    if (GameData::m_Instance != nullptr) GameData::m_Instance->SetOwnedHeroes(nullptr);
}

// Needed after construction and again after a read, because reading can put new records in place
// of md and bf. The pointers aim at members of this object, so it must stay at one address.
void PlayerProfile::LinkRecords() {
    md.SetHeroRecords(&heroes);
    if (bf) bf->SetLinks(&trb, this);
}

void PlayerProfile::Notify(int mID, const std::string& info) {
    if (m_Outlets.notifier != nullptr) {
        m_Outlets.notifier->NotifyMission(mID, info);
    } else {
        // With no notifier set, the daily quests are still told directly.
        NotifyDailyQuest(mID, info);
    }
}

ItemPackage PlayerProfile::Grant(const ItemPackage& package) {
    if (m_Outlets.granter != nullptr) return m_Outlets.granter->ProcessItemPackage(package);
    host::Log::Error("PlayerProfile: no reward entry; reward of kind " +
                     std::to_string(static_cast<int>(package.item)) + " not granted");
    // The package comes back unchanged although nothing was granted, so the return value is no
    // proof of a grant.
    return package;
}

void PlayerProfile::Trigger(const char* message) const { EventManager::TriggerEvent(message); }

// ---------------------------------------------------------------- the save

void PlayerProfile::SaveDataToLocal(bool checkCooldown) {
    // Checked saves are skipped while the cooldown is above 0. With checkCooldown false the save
    // goes ahead regardless, and it restarts the cooldown at 5 too.
    if (checkCooldown && m_SaveCooldownTime > 0.0f) return;
    m_SaveCooldownTime = 5.0f;
    // Must come before the text is made: it updates LOT and bf, which ToJson reads.
    PrepareDataToSave();
    const std::string text = ToJsonString();
    if (m_Outlets.saveText) m_Outlets.saveText(text);
}

void PlayerProfile::PrepareDataToSave() {
    LOT = LatestTimeText(LOT);
    if (bf) bf->SaveData();
}

std::string PlayerProfile::ToJsonString() const { return ToJson().dump(); }

namespace {

template <class T>
ojson Plain(const T& value) {
    // Plain json sorts the keys of an object while ordered_json keeps insertion order, so records
    // written this way have their keys in alphabetical order.
    return ojson(nlohmann::json(value));
}

template <class T>
ojson Optional(const std::optional<T>& value) {
    // An empty optional is written as null rather than left out, and ReadOptional turns that null
    // back into empty.
    return value ? ojson(*value) : ojson(nullptr);
}

}  // namespace

// The keys are the save format: a field added here needs its read in ReadSaveText under the same
// key, or it is lost on load.
ojson PlayerProfile::ToJson() const {
    ojson out = ojson::object();
    out["prm"] = prm;
    out["pw"] = pw;
    out["wv"] = wv;
    out["cc"] = cc;
    out["ls"] = ls;
    out["es"] = es;
    out["igc"] = igc;
    out["ex"] = ex;
    out["OG"] = OG;
    out["LOT"] = LOT;
    out["dgt"] = dgt;
    out["pd"] = pd;
    const std::pair<const char*, int> counters[] = {
        {"atk", atk}, {"akb", akb}, {"abfk", abfk}, {"alh", alh}, {"nb", nb},   {"eb", eb},   {"hb", hb},
        {"eib", eib}, {"ws", ws},   {"rst", rst},   {"ra", ra},   {"dd", dd},   {"vp", vp},   {"td", td},
        {"bh", bh},   {"ton", ton}, {"toe", toe},   {"ts", ts},   {"dg", dg},   {"st1", st1}, {"st2", st2},
        {"st3", st3}, {"st4", st4}, {"qlv", qlv},   {"btl", btl}, {"mu", mu},   {"hwr", hwr}, {"har", har},
        {"hhr", hhr}, {"hbr", hbr}, {"tu", tu},     {"v", v},     {"asp", asp}, {"hip", hip}, {"pbf", pbf}};
    for (const auto& [key, value] : counters) out[key] = value;
    out["isp"] = Optional(isp);
    out["spq"] = spq ? Plain(*spq) : ojson(nullptr);
    out["edm"] = Plain(edm);
    out["bf"] = bf ? Plain(*bf) : ojson(nullptr);
    out["mtk"] = mtk;
    out["gad"] = gad;
    out["trb"] = trb;
    out["bte"] = bte;
    out["trfb"] = trfb;
    out["trfs"] = trfs;
    out["ars"] = ars;
    out["stp"] = stp;
    out["nbr"] = nbr;
    out["cp"] = Plain(cp);
    out["acs"] = acs;
    out["cacs"] = cacs;
    ojson quests = ojson::array();
    // A null quest is written as null, but the read skips it, so a list of three with one null
    // comes back with two.
    for (const auto& quest : ql) quests.push_back(quest ? Plain(*quest) : ojson(nullptr));
    out["ql"] = std::move(quests);
    out["scpd"] = Plain(heroes);
    ojson slots = ojson::array();
    for (const LineUpHero& slot : lu) {
        ojson entry = ojson::object();
        entry["sid"] = slot.sid;
        entry["cid"] = slot.cid;
        entry["clt"] = static_cast<int>(slot.clt);
        slots.push_back(std::move(entry));
    }
    out["lu"] = std::move(slots);
    out["sd"] = Plain(stones.sd);
    ojson daily = ojson::array();
    for (const auto& quest : dlq) daily.push_back(quest ? Plain(*quest) : ojson(nullptr));
    out["dlq"] = std::move(daily);
    out["sps"] = sps;
    out["md"] = Plain(md);
    out["ga"] = Optional(ga);
    out["ea"] = Optional(ea);
    out["ia"] = Optional(ia);
    out["sa"] = Optional(sa);
    out["aqe"] = Optional(aqe);
    out["aqn"] = Optional(aqn);
    out["aqg"] = Optional(aqg);
    out["abt"] = Optional(abt);
    out["gbt"] = Optional(gbt);
    out["arbt"] = Optional(arbt);
    out["atbt"] = Optional(atbt);
    return out;
}

namespace {

// No saved field is floating-point and every integer is 32-bit: anything else anywhere in the
// text is damage, caught before any record reads it.
void CheckNumbers(const nlohmann::json& value, const std::string& path) {
    switch (value.type()) {
        // Whole numbers too large for 64 bits also land here, since the parser turns them into
        // floating-point.
        case nlohmann::json::value_t::number_float:
            throw CorruptSaveError("value at " + path + " is not a whole number");
        case nlohmann::json::value_t::number_integer: {
            const auto n = value.get<std::int64_t>();
            if (n < INT_MIN || n > INT_MAX) throw CorruptSaveError("value at " + path + " is out of range");
            break;
        }
        // The parser gives non-negative numbers this type, so 2147483648, one above INT_MAX, is
        // caught here, and negative ones in the case above.
        case nlohmann::json::value_t::number_unsigned:
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
                throw CorruptSaveError("value at " + path + " is out of range");
            break;
        case nlohmann::json::value_t::object:
            // The path grows on the way down, as in $.lu[2].sid, so the error names the exact
            // place.
            for (const auto& [key, item] : value.items()) CheckNumbers(item, path + "." + key);
            break;
        case nlohmann::json::value_t::array: {
            std::size_t index = 0;
            for (const auto& item : value) CheckNumbers(item, path + "[" + std::to_string(index++) + "]");
            break;
        }
        default: break;
    }
}

// A missing key keeps the field and null empties it. Another type makes get throw, which
// ReadSaveText turns into CorruptSaveError.
void ReadString(const nlohmann::json& in, const char* key, std::string& field) {
    const auto it = in.find(key);
    if (it == in.end()) return;
    field = it->is_null() ? std::string() : it->get<std::string>();
}

// ReadSaveText calls this for its exceptions alone and drops the result; the fields stay text.
// Empty text passes as a default amount.
BigNumber ReadAmount(const std::string& text, const char* key) {
    if (text.empty()) return BigNumber();
    BigNumber amount;
    try {
        amount = BigNumber(text);
    } catch (const std::exception&) {
        throw CorruptSaveError(std::string("amount \"") + key + "\" is not a number: \"" + text + "\"");
    }
    if (!std::isfinite(amount.v) || amount < BigNumber()) {
        throw CorruptSaveError(std::string("amount \"") + key + "\" is out of range: \"" + text + "\"");
    }
    return amount;
}

// Swallows the parse error, as it runs before ReadAmount to pick out values to repair: "-5" gives
// true, while unreadable or infinite text gives false and is left for ReadAmount to refuse.
bool IsNegativeAmount(const std::string& text) {
    if (text.empty()) return false;
    try {
        const BigNumber amount(text);
        return std::isfinite(amount.v) && amount < BigNumber();
    } catch (const std::exception&) {
        return false;  // reported as unreadable by the amount check
    }
}

void CheckDate(const std::string& text, const char* key) {
    if (!text.empty() && !DateText::Parse(text))
        throw CorruptSaveError(std::string("date \"") + key + "\" cannot be read: \"" + text + "\"");
}

// A present nested record; null keeps the construction value.
template <class T>
void ReadRecord(const nlohmann::json& in, const char* key, T& field) {
    const auto it = in.find(key);
    if (it == in.end() || it->is_null()) return;
    // Keys missing from the text keep the field's construction values.
    T read = [&] {
        if constexpr (std::is_copy_constructible_v<T>) return field;
        else return T();
    }();
    // Fills a separate value that is moved over at the end, so a throw midway leaves the field
    // whole.
    from_json(*it, read);
    field = std::move(read);
}

template <class T>
void ReadOptional(const nlohmann::json& in, const char* key, std::optional<T>& field) {
    const auto it = in.find(key);
    if (it == in.end()) return;
    if (it->is_null()) {
        field.reset();
        return;
    }
    // Starts from T's defaults rather than the present value, so keys missing from the text fall
    // back to those, unlike in ReadRecord.
    T read;
    from_json(*it, read);
    field = std::move(read);
}

// Null and a missing key both give nullptr, on which callers keep the list they have, while a
// value that is not a list throws. The pointer is into in and must not outlive it.
const nlohmann::json* ListAt(const nlohmann::json& in, const char* key) {
    const auto it = in.find(key);
    if (it == in.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw CorruptSaveError(std::string("\"") + key + "\" is not a list");
    return &*it;
}

void CheckAtLeast(int value, int least, const char* key) {
    if (value < least)
        throw CorruptSaveError(std::string("\"") + key + "\" is out of range: " + std::to_string(value));
}

}  // namespace

// Missing keys keep what the profile holds, so a save without some field, read into a fresh
// profile, leaves that field at its value from construction.
void PlayerProfile::ReadSaveText(const std::string& text) {
    // The checks below recurse: a text nested deeper than any save is refused before them.
    if (host::JsonNestsDeeper(text))
        throw CorruptSaveError("the text nests deeper than " + std::to_string(host::kJsonDepthLimit) + " levels");
    nlohmann::json in;
    try {
        in = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw CorruptSaveError(std::string("the text does not parse: ") + error.what());
    }
    if (!in.is_object()) throw CorruptSaveError("the text is not an object");
    // Has to run before the fields are read: converting to int would quietly turn 1.5 into 1 and
    // could wrap 4294967297 to 1.
    CheckNumbers(in, "$");
    try {
        // Pointers and keys pair by position, and the loop runs on the length of ints. A new field
        // must go into both arrays at the same place, or later values land in the wrong fields.
        int* const ints[] = {&prm, &pw,  &wv,  &cc,  &ls,  &atk, &akb, &abfk, &alh, &nb,  &eb,  &hb,
                             &eib, &ws,  &rst, &ra,  &dd,  &vp,  &td,  &bh,   &ton, &toe, &ts,  &dg,
                             &st1, &st2, &st3, &st4, &qlv, &btl, &mu,  &hwr,  &har, &hhr, &hbr, &tu,
                             &v,   &asp, &hip, &pbf};
        const char* const intKeys[] = {"prm", "pw",  "wv",  "cc",  "ls",  "atk", "akb", "abfk", "alh", "nb",
                                       "eb",  "hb",  "eib", "ws",  "rst", "ra",  "dd",  "vp",   "td",  "bh",
                                       "ton", "toe", "ts",  "dg",  "st1", "st2", "st3", "st4",  "qlv", "btl",
                                       "mu",  "hwr", "har", "hhr", "hbr", "tu",  "v",   "asp",  "hip", "pbf"};
        for (std::size_t k = 0; k < std::size(ints); ++k) ReadKey(in, intKeys[k], *ints[k]);
        ReadString(in, "es", es);
        ReadString(in, "igc", igc);
        ReadString(in, "ex", ex);
        ReadString(in, "OG", OG);
        ReadString(in, "LOT", LOT);
        ReadString(in, "dgt", dgt);
        ReadString(in, "pd", pd);
        ReadOptional(in, "isp", isp);
        if (const auto it = in.find("spq"); it != in.end()) {
            if (it->is_null()) {
                spq.reset();
            } else {
                // Filled before it replaces spq, so the old quest stays if from_json throws.
                auto quest = std::make_shared<Quest>();
                from_json(*it, *quest);
                spq = std::move(quest);
            }
        }
        ReadRecord(in, "edm", edm);
        ReadOptional(in, "bf", bf);
        // Paired by position like the integers. ReadRecord starts from the unit as it stands, so a
        // key missing from the save keeps its value from the constructor.
        TimeRefillUnit* const counters[] = {&mtk, &gad, &trb, &bte, &trfb, &trfs, &ars, &stp, &nbr};
        const char* const counterKeys[] = {"mtk", "gad", "trb", "bte", "trfb", "trfs", "ars", "stp", "nbr"};
        for (std::size_t k = 0; k < std::size(counters); ++k) ReadRecord(in, counterKeys[k], *counters[k]);
        if (const auto* list = ListAt(in, "cp")) list->get_to(cp);
        if (const auto* list = ListAt(in, "acs")) list->get_to(acs);
        if (const auto* list = ListAt(in, "cacs")) list->get_to(cacs);
        if (const auto* list = ListAt(in, "ql")) {
            // Cleared only once the list is known to be there, so a save without it keeps the
            // present quests.
            ql.clear();
            for (const auto& entry : *list) {
                if (entry.is_null()) continue;
                auto quest = std::make_shared<Quest>();
                from_json(entry, *quest);
                ql.push_back(std::move(quest));
            }
        }
        if (const auto* list = ListAt(in, "scpd")) from_json(*list, heroes);
        if (const auto* list = ListAt(in, "lu")) {
            lu.clear();
            for (const auto& entry : *list) {
                if (entry.is_null()) continue;
                LineUpHero slot;
                ReadKey(entry, "sid", slot.sid);
                ReadKey(entry, "cid", slot.cid);
                ReadKey(entry, "clt", slot.clt);
                lu.push_back(slot);
            }
        }
        if (const auto* list = ListAt(in, "sd")) list->get_to(stones.sd);
        if (const auto* list = ListAt(in, "dlq")) {
            dlq.clear();
            for (const auto& entry : *list) {
                if (entry.is_null()) continue;
                auto quest = std::make_shared<DailyQuest>();
                from_json(entry, *quest);
                dlq.push_back(std::move(quest));
            }
        }
        if (const auto* list = ListAt(in, "sps")) {
            sps.clear();
            for (const auto& entry : *list) {
                if (entry.is_null()) continue;
                SalePackage sale;
                from_json(entry, sale);
                sps.push_back(std::move(sale));
            }
        }
        ReadRecord(in, "md", md);
        ReadOptional(in, "ga", ga);
        ReadOptional(in, "ea", ea);
        ReadOptional(in, "ia", ia);
        ReadOptional(in, "sa", sa);
        ReadOptional(in, "aqe", aqe);
        ReadOptional(in, "aqn", aqn);
        ReadOptional(in, "aqg", aqg);
        ReadOptional(in, "abt", abt);
        ReadOptional(in, "gbt", gbt);
        ReadOptional(in, "arbt", arbt);
        ReadOptional(in, "atbt", atbt);
    } catch (const CorruptSaveError&) {
        // Already names the damage, so it leaves unwrapped.
        throw;
    } catch (const std::exception& error) {
        // Errors from the JSON library become CorruptSaveError too, so the caller has one kind of
        // failure to handle.
        throw CorruptSaveError(std::string("a value has the wrong type or form: ") + error.what());
    }
    // The values the game cannot run on; smaller slips are repaired at load instead.
    CheckAtLeast(wv, 1, "wv");
    // 0 is allowed for these, whereas wv above and dg below start at 1.
    for (const auto& [value, key] : {std::pair{pw, "pw"}, {cc, "cc"}, {rst, "rst"}, {mu, "mu"}, {td, "td"}})
        CheckAtLeast(value, 0, key);
    // Lucky stones, boxes and essence are spent without a check (the screens check first), so
    // the game itself can write them below 0: such a slip is set to 0 rather than costing the
    // player the whole save.
    for (const auto& [value, key] : {std::pair{&ls, "ls"}, {&nb, "nb"}, {&eb, "eb"}, {&hb, "hb"}, {&eib, "eib"}}) {
        // A saved "nb" of -3 is logged and becomes 0; 0 and above pass untouched.
        if (*value >= 0) continue;
        host::Log::Warning(std::string("PlayerProfile: \"") + key + "\" of " + std::to_string(*value) + " read as 0");
        *value = 0;
    }
    // Must precede the ReadAmount loop below, which would refuse the whole save over a negative
    // es. An es of "-5" becomes "0".
    if (IsNegativeAmount(es)) {
        host::Log::Warning("PlayerProfile: essence \"" + es + "\" read as 0");
        es = "0";
    }
    CheckAtLeast(dg, 1, "dg");
    if (hip < 1 || hip > 4) throw CorruptSaveError("\"hip\" is out of range: " + std::to_string(hip));
    for (const auto& [value, key] : {std::pair{&igc, "igc"}, {&es, "es"}, {&ex, "ex"}, {&OG, "OG"}})
        ReadAmount(*value, key);
    for (const auto& [value, key] : {std::pair{&LOT, "LOT"}, {&dgt, "dgt"}, {&pd, "pd"}}) CheckDate(*value, key);
    // Comes last, once the records are final; a throw above skips it.
    LinkRecords();
}

}  // namespace quintet
