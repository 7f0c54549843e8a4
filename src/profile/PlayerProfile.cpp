#include "profile/PlayerProfile.h"

#include <climits>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "profile/DailyQuestManager.h"
#include "profile/MissionData.h"
#include "profile/MissionNotifier.h"
#include "profile/ProfileTables.h"
#include "profile/RefillSave.h"
#include "profile/RewardGranter.h"
#include "profile/SaveChecks.h"
#include "profile/SaveFields.h"

namespace quintet {

using ojson = nlohmann::ordered_json;

PlayerProfile::PlayerProfile(ProfileOutlets outlets)
    : mtk(900, 5, 5, kMineTicketKey, Messages::MTK, ""),
      gad(1800, 1, 1, kFreeAdsGemKey, Messages::GAD, ""),
      trb(1800, 1, 1, "BF", Messages::UpdateBF, ""),
      bte(600, 5, 5, "BT", Messages::UpdateBT, ""),
      trfb(14400, 1, 1, "BT", Messages::UpdateBox, ""),
      trfs(7200, 1, 1, "SpinTime", Messages::UpdateSpin, ""),
      ars(600, 1, 1, kAdsSpinKey, Messages::UpdateSpin, ""),
      stp(345600, 1, 1, "ST", "", ""),
      nbr(3600, 1, 1, "NB", "", ""),
      m_Outlets(std::move(outlets)) {
    const GameData& data = ProfileTables();
    m_MissionData = std::make_unique<GameDataMissionData>(data);
    m_DailyQuestManager = std::make_unique<DailyQuestManager>(*this, *this, *m_MissionData);
    GameData::m_Instance->SetOwnedHeroes(&heroes);
    LinkRecords();
}

PlayerProfile::~PlayerProfile() {
    if (GameData::m_Instance != nullptr) GameData::m_Instance->SetOwnedHeroes(nullptr);
}

void PlayerProfile::LinkRecords() {
    md.SetHeroRecords(&heroes);
    if (bf) bf->SetLinks(&trb, this);
}

void PlayerProfile::Notify(int mID, const std::string& info) {
    if (m_Outlets.notifier != nullptr) {
        m_Outlets.notifier->NotifyMission(mID, info);
    } else {
        NotifyDailyQuest(mID, info);
    }
}

ItemPackage PlayerProfile::Grant(const ItemPackage& package) {
    if (m_Outlets.granter != nullptr) return m_Outlets.granter->ProcessItemPackage(package);
    host::Log::Error("PlayerProfile: no reward entry; reward of kind " +
                     std::to_string(static_cast<int>(package.item)) + " not granted");
    return package;
}

void PlayerProfile::Trigger(std::string_view message) const { EventManager::TriggerEvent(message); }

// ---------------------------------------------------------------- the save

void PlayerProfile::SaveDataToLocal(bool checkCooldown) {
    if (checkCooldown && m_SaveCooldownTime > 0.0f) return;
    m_SaveCooldownTime = 5.0f;
    PrepareDataToSave();
    const std::string text = ToJsonString();
    if (m_Outlets.saveText) m_Outlets.saveText(text);
}

void PlayerProfile::PrepareDataToSave() {
    LOT = NowText();
    if (bf) bf->SaveData();
}

std::string PlayerProfile::ToJsonString() const { return ToJson().dump(); }

ojson PlayerProfile::ToJson() const { return WriteKeys(*this, SaveKeyList()); }

namespace {

// No saved field is floating-point and every integer is 32-bit: anything else anywhere in the
// text is damage, caught before any record reads it.
void CheckNumbers(const nlohmann::json& value, const std::string& path) {
    switch (value.type()) {
        case nlohmann::json::value_t::number_float:
            throw CorruptSaveError("value at " + path + " is not a whole number");
        case nlohmann::json::value_t::number_integer: {
            const auto n = value.get<std::int64_t>();
            if (n < INT_MIN || n > INT_MAX) throw CorruptSaveError("value at " + path + " is out of range");
            break;
        }
        case nlohmann::json::value_t::number_unsigned:
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
                throw CorruptSaveError("value at " + path + " is out of range");
            break;
        case nlohmann::json::value_t::object:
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
            if (it == in.end()) continue;
            if (key.kind == SaveKind::List && !it->is_null() && !it->is_array())
                throw CorruptSaveError("\"" + std::string(key.key) + "\" is not a list");
            // The profile's own texts read null as empty.
            if (it->is_null() && key.text != nullptr) *key.text(*this) = std::string();
            else key.read(*it, *this);
        }
    } catch (const CorruptSaveError&) {
        throw;
    } catch (const std::exception& error) {
        throw CorruptSaveError(std::string("a value has the wrong type or form: ") + error.what());
    }
    // The values the game cannot run on make the save corrupt; smaller slips, here and in the
    // nested records, are repaired at load instead (the key lists hold each field's range).
    CheckSavedValues(*this, SaveKeyList());
    for (const auto& hero : heroes.scpd) CheckSavedValues(*hero, HeroProfileData::SaveKeyList(), HeroRecordName(*hero));
    for (StoneData& stone : stones.sd)
        CheckSavedValues(stone, StoneData::SaveKeyList(), "stone " + std::to_string(stone.i));
    LinkRecords();
}

}  // namespace quintet
