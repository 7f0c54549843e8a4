/*
 * Builds the profile, turns it into save text and reads that text back. A save first refreshes the
 * fields that other objects feed, then walks the key list into JSON. A read refuses damaged text
 * in stages, fills the fields through the same list, checks their values and links the records
 * again. It fills the object in place, so a profile whose read threw is only partly filled and
 * must be dropped.
 */
#include "profile/record/PlayerProfile.h"

#include <climits>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "profile/missions/daily/DailyQuestManager.h"
#include "profile/missions/MissionData.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/record/ProfileManager.h"
#include "profile/tables/ProfileTables.h"
#include "profile/record/GameSave.h"
#include "profile/save/RefillSave.h"
#include "profile/faces/RewardGranter.h"
#include "profile/save/SaveFields.h"
#include "host/text/JsonDepth.h"
#include "profile/save/SaveChecks.h"

namespace quintet {

using ojson = nlohmann::ordered_json;

PlayerProfile::PlayerProfile()
    : mtk(900, 5, 5, kMineTicketKey, Messages::MTK, ""),
      gad(1800, 1, 1, kFreeAdsGemKey, Messages::GAD, ""),
      trb(1800, 1, 1, "BF", Messages::UpdateBF, ""),
      bte(600, 5, 5, "BT", Messages::UpdateBT, ""),
      trfb(14400, 1, 1, "BT", Messages::UpdateBox, ""),
      trfs(7200, 1, 1, "SpinTime", Messages::UpdateSpin, ""),
      ars(600, 1, 1, kAdsSpinKey, Messages::UpdateSpin, ""),
      stp(345600, 1, 1, "ST", "", ""),
      nbr(3600, 1, 1, "NB", "", "") {
    const GameData& data = ProfileTables();
    m_MissionData = std::make_unique<GameDataMissionData>(data);
    // The manager is handed the mission data made one line above, so this order must stay.
    m_DailyQuestManager = std::make_unique<DailyQuestManager>(*this, *this, *m_MissionData);
    m_OwnedHeroes = host::Seam<OwnedHeroes>::Register(heroes);
    LinkRecords();
}

// Defined here because deleting through unique_ptr needs the complete types, which the header only
// declares.
PlayerProfile::~PlayerProfile() = default;

// Gives md and bf the pointers they need into this profile. bf is optional, so it is linked only
// when present.
void PlayerProfile::LinkRecords() {
    md.SetHeroRecords(&heroes);
    if (bf) bf->SetLinks(&trb, this);
}

void PlayerProfile::Notify(int mID, const std::string& info) {
    // When no notifier takes the event, the daily quests are told directly so that it still counts
    // for them.
    const bool told = host::Seam<MissionNotifier>::Call([&](MissionNotifier& notifier) { notifier.NotifyMission(mID, info); });
    if (!told) NotifyDailyQuest(mID, info);
}

// Without a granter the package comes back unchanged, so the return value alone does not show that
// a reward was paid.
ItemPackage PlayerProfile::Grant(const ItemPackage& package) {
    if (RewardGranter* granter = host::Seam<RewardGranter>::Current()) return granter->ProcessItemPackage(package);
    host::Log::Error("PlayerProfile: no reward entry; reward of kind " +
                     std::to_string(static_cast<int>(package.item)) + " not granted");
    return package;
}

void PlayerProfile::Trigger(std::string_view message) const { EventManager::TriggerEvent(message); }

// ---------------------------------------------------------------- the save

void PlayerProfile::SaveDataToLocal(bool checkCooldown) {
    // Passing false skips this wait and saves at once.
    if (checkCooldown && m_SaveCooldownTime > 0.0f) return;
    m_SaveCooldownTime = 5.0f;
    // Only the live profile is the player's save; a profile of its own (a test's) stores nothing.
    if (ProfileManager::MyProfile() == this) GameSave::Now();
}

std::string PlayerProfile::SaveText() {
    // Must come before the text is made, or the save would hold an old LOT and old boss fight
    // data.
    PrepareDataToSave();
    return ToJsonString();
}

void PlayerProfile::PrepareDataToSave() {
    LOT = LatestTimeText(LOT);
    if (bf) bf->SaveData();
}

// dump throws when a string is not valid UTF-8, so a failure here reaches the caller of SaveText.
std::string PlayerProfile::ToJsonString() const { return ToJson().dump(); }

ojson PlayerProfile::ToJson() const { return WriteKeys(*this, SaveKeyList()); }

namespace {

// No saved field is floating-point and every integer is 32-bit: anything else anywhere in the
// text is damage, caught before any record reads it.
void CheckNumbers(const nlohmann::json& value, const std::string& path) {
    switch (value.type()) {
        // Text such as 1.0 or 1e3 also parses as floating point, as does a whole number too large
        // for 64 bits, so these are refused too.
        case nlohmann::json::value_t::number_float:
            throw CorruptSaveError("value at " + path + " is not a whole number");
        case nlohmann::json::value_t::number_integer: {
            const auto n = value.get<std::int64_t>();
            if (n < INT_MIN || n > INT_MAX) throw CorruptSaveError("value at " + path + " is out of range");
            break;
        }
        // The parser stores whole numbers without a minus sign as unsigned, so only the upper
        // bound matters: 2147483647 passes, 2147483648 does not.
        case nlohmann::json::value_t::number_unsigned:
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
                throw CorruptSaveError("value at " + path + " is out of range");
            break;
        case nlohmann::json::value_t::object:
            // The path grows on the way down, so an error names the exact spot, such as $.sps[2].c
            // for the third sale offer's price.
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

std::string HeroRecordName(const HeroProfileData& hero) {
    return "hero " + std::to_string(hero.cid) + " of class " + std::to_string(static_cast<int>(hero.clt));
}

}  // namespace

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
    CheckNumbers(in, "$");
    try {
        for (const SaveKey<PlayerProfile>& key : SaveKeyList()) {
            const auto it = in.find(std::string(key.key));
            // A key missing from the text is no error here: the field keeps the value it got at
            // construction.
            if (it == in.end()) continue;
            if (key.kind == SaveKind::List && !it->is_null() && !it->is_array())
                throw CorruptSaveError("\"" + std::string(key.key) + "\" is not a list");
            // The profile's own texts read null as empty.
            if (it->is_null() && key.text != nullptr) *key.text(*this) = std::string();
            else key.read(*it, *this);
        }
    } catch (const CorruptSaveError&) {
        // Passed on as it is, so that the handler below does not wrap its message a second time.
        throw;
    } catch (const std::exception& error) {
        throw CorruptSaveError(std::string("a value has the wrong type or form: ") + error.what());
    }
    // The values the game cannot run on make the save corrupt; smaller slips, here and in the
    // nested records, are repaired at load instead (the key lists hold each field's range).
    CheckSavedValues(*this, SaveKeyList());
    // Nested records have key lists of their own, and the name passed along lets an error tell
    // which hero is at fault.
    for (const auto& hero : heroes.scpd) CheckSavedValues(*hero, HeroProfileData::SaveKeyList(), HeroRecordName(*hero));
    for (StoneData& stone : stones.sd)
        CheckSavedValues(stone, StoneData::SaveKeyList(), "stone " + std::to_string(stone.i));
    // The read may have created bf, which the constructor's linking could not cover.
    LinkRecords();
}

}  // namespace quintet
