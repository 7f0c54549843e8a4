/*
 * Builds the player's state when the singleton wakes, then serves as the way in to it for the rest
 * of the game. AwakeSingleton registers the mission and reward seams and calls CreateOrLoad, which
 * leaves the profile and both mission managers standing together, from the save or from a fresh
 * player. Start then links the tutorial and starts the managers, and Update drives the profile and
 * the main quests every frame. Events go out through NotifyMission, and rewards come in through
 * ProcessItemPackage, which returns what was really given.
 */
#include "profile/record/ProfileManager.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "data/Keys.h"
#include "host/engine/Seam.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/random/Random.h"
#include "host/storage/PlayerPrefs.h"
#include "host/time/Time.h"
#include "profile/missions/achievements/AchievementManager.h"
#include "profile/missions/MissionData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/tables/ProfileTables.h"
#include "profile/missions/quests/QuestManager.h"
#include "profile/faces/RemoteValues.h"
#include "profile/tutorial/TutorialManager.h"
#include "profile/save/SaveFields.h"

namespace quintet {

ProfileManager::ProfileManager() = default;
// Defined here, where the profile and manager types are complete; the header only declares them,
// and unique_ptr needs the full type to delete. Members die in reverse order of declaration, so
// the managers go before the profile they were built on.
ProfileManager::~ProfileManager() = default;

// Lends the profile without giving up ownership; null while there is no singleton or no profile
// yet.
PlayerProfile* ProfileManager::MyProfile() {
    ProfileManager* manager = Instance();
    return manager != nullptr ? manager->m_LocalProfile.get() : nullptr;
}

// The seams are registered before the profile exists, so the null tests in NotifyMission and
// ProcessItemPackage cover a call that arrives while CreateOrLoad is still running.
void ProfileManager::AwakeSingleton() {
    host::DontDestroyOnLoad(gameObject());
    m_Notifier = host::Seam<MissionNotifier>::Register(*this);
    m_Granter = host::Seam<RewardGranter>::Register(*this);
    CreateOrLoad();
    EventManager::StartListening(Messages::UpdateRemoteConfigs, *this, [this] { UpdateRemoteConfigs(); });
    EventManager::StartListening(Messages::NewDay, *this, [this] { ResetDailyFeature(); });
}

void ProfileManager::CreateOrLoad() {
    host::Log::Info("Create Or Load Data");
    host::Log::Info("Load Data");
    // A missing key yields the empty default, which means a first run and not a corrupt save.
    const std::string text = host::PlayerPrefs::GetString(PlayerProfile::kSaveKey, "");
    if (text.empty()) {
        StartNewPlayer();
        return;
    }
    try {
        auto profile = std::make_unique<PlayerProfile>();
        profile->ReadSaveText(text);
        // Installed only after the text has been read, so a text that fails to parse never becomes
        // the live profile. The managers are built on the profile's mission data before
        // LoadLocalProfile runs, the same order as in StartNewPlayer.
        m_LocalProfile = std::move(profile);
        m_AchievementManager = std::make_unique<AchievementManager>(*m_LocalProfile, *m_LocalProfile,
                                                                    m_LocalProfile->GetMissionData());
        m_QuestManager =
            std::make_unique<QuestManager>(*m_LocalProfile, *m_LocalProfile, m_LocalProfile->GetMissionData());
        m_LocalProfile->LoadLocalProfile();
        return;
    } catch (const std::exception& error) {
        // Aside first, committed on its own, so that nothing written later can lose it.
        m_QuestManager.reset();
        // The managers were built on the profile, so they are released before it. All three may
        // still be null here, when ReadSaveText itself threw.
        m_AchievementManager.reset();
        m_LocalProfile.reset();
        m_CorruptSaveKey = KeepCorruptSave(text, error.what());
    }
    StartNewPlayer();
}

// Saves last, so that the first stored text already holds what CreateNewPlayer set up.
void ProfileManager::StartNewPlayer() {
    m_LocalProfile = std::make_unique<PlayerProfile>();
    m_AchievementManager =
        std::make_unique<AchievementManager>(*m_LocalProfile, *m_LocalProfile, m_LocalProfile->GetMissionData());
    m_QuestManager = std::make_unique<QuestManager>(*m_LocalProfile, *m_LocalProfile, m_LocalProfile->GetMissionData());
    m_LocalProfile->CreateNewPlayer();
    m_LocalProfile->SaveDataToLocal(false);
}

// Takes the first free number, so earlier kept texts are not overwritten: with 1 and 2 present,
// this one goes under 3. The time and the reason sit beside it under the same key with a suffix. A
// failed commit changes only the log line; the key is returned either way.
std::string ProfileManager::KeepCorruptSave(const std::string& text, const std::string& reason) {
    int n = 1;
    while (host::PlayerPrefs::HasKey(kCorruptKeyPrefix + std::to_string(n))) ++n;
    const std::string key = kCorruptKeyPrefix + std::to_string(n);
    host::PlayerPrefs::SetString(key, text);
    host::PlayerPrefs::SetString(key + ".found", NowText());
    host::PlayerPrefs::SetString(key + ".reason", reason);
    const bool kept = host::PlayerPrefs::Save();
    host::Log::Error("Corrupt save \"" + std::string(PlayerProfile::kSaveKey) + "\": " + reason + ". Its text is " +
                     (kept ? "kept" : "NOT committed (store failure), held") + " under \"" + key +
                     "\"; a new player starts.");
    return key;
}

void ProfileManager::Start() {
    // Testing the profile alone is enough for the managers used below, as CreateOrLoad finishes
    // only with all three made.
    if (!m_LocalProfile) return;
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetProfile(m_LocalProfile.get());
    m_AchievementManager->Load();
    m_QuestManager->Init(m_LocalProfile->ql, m_LocalProfile->spq);
}

void ProfileManager::Update() {
    // A developer's pause: S stops and restarts game time.
    if (host::Input::GetKeyDown(host::KeyCode::S)) host::Time::SetTimeScale(host::Time::timeScale() == 0.0f ? 1.0f : 0.0f);
    if (m_LocalProfile) m_LocalProfile->Update();
    if (m_QuestManager) m_QuestManager->Update();
}

void ProfileManager::OnApplicationPause(bool paused) {
    // Acts on the return to the game only, not on leaving it.
    if (!paused && m_LocalProfile) m_LocalProfile->UpdatePause();
}

void ProfileManager::ResetDailyFeature() {
    if (m_LocalProfile) m_LocalProfile->ResetDailyFeature();
}

void ProfileManager::UpdateRemoteConfigs() {
    const RemoteValues* remote = host::Seam<RemoteValues>::Current();
    if (remote == nullptr) return;
    const auto value = remote->GetConfigValue(Keys::key_remote_auto_popup_win);
    // Once a reader is present, a missing value or anything but exactly 1 switches the flag off.
    IsAutoSkipWinLose = value && *value == 1.0;
}

// Each receiver is told independently; the managers take the converted id, the daily quests the
// raw number.
void ProfileManager::NotifyMission(int mID, const std::string& info) {
    const auto id = static_cast<MissionTargetID>(mID);
    if (m_AchievementManager) m_AchievementManager->Notify(id, info);
    if (m_QuestManager) m_QuestManager->Notify(id, info);
    if (m_LocalProfile) m_LocalProfile->NotifyDailyQuest(mID, info);
}

// The copy starts with the item and amount only, so a case that needs more fields must fill them
// in itself. Callers get back the concrete reward: a package of 5 mage pieces that draws hero 12
// adds 5 pieces of hero 12 and returns a package naming that hero with amount 5.
ItemPackage ProfileManager::ProcessItemPackage(const ItemPackage& ip) {
    ItemPackage copy(ip.item, ip.GetAmount());
    PlayerProfile* profile = m_LocalProfile.get();
    if (profile == nullptr) return copy;
    const BigNumber amount = ip.GetAmount();
    // Counters that take an int get this value; gold, skill points and essence keep the full
    // BigNumber.
    const int whole = amount.ToInt();
    const GameData& data = ProfileTables();
    auto pieces = [&](const HeroDataConfig* hero) {
        if (hero == nullptr) {
            host::Log::Error("ProfileManager: no hero to give pieces of");
            return;
        }
        profile->AddHeroPiece(hero->id, hero->classType, whole);
        copy.initHeroPiece(hero->id, hero->classType, 0);
        // initHeroPiece was given 0, so the real amount is put back afterwards as a BigNumber.
        copy.SetAmount(amount);
    };
    switch (ip.item) {
        case Item::GOLD: profile->AddGold(amount, true); break;
        case Item::GEM: profile->AddGem(whole); break;
        case Item::RANDOM_HERO_PIECE: {
            const HeroDataConfig* hero = data.GetRandomHeroPiece();
            // Falls back to any random hero when no piece can be drawn; if that is null too,
            // `pieces` logs and grants nothing.
            pieces(hero != nullptr ? hero : data.GetRandomHero());
            break;
        }
        case Item::NORMAL_BOX: profile->AddNormalBox(whole); break;
        case Item::RARE_BOX:
        case Item::EPIC_BOX: profile->AddEpicBox(whole); break;
        case Item::WARRIOR_PIECE: pieces(data.GetRandomHeroPieceByClass(Class::WARRIOR)); break;
        case Item::RANGER_PIECE: pieces(data.GetRandomHeroPieceByClass(Class::RANGER)); break;
        case Item::MAGE_PIECE: pieces(data.GetRandomHeroPieceByClass(Class::MAGE)); break;
        case Item::PRIEST_PIECE: pieces(data.GetRandomHeroPieceByClass(Class::PRIEST)); break;
        case Item::SPIN_TICKET: profile->AddRemainingSpinTime(whole); break;
        case Item::HERO_PIECE:
            profile->AddHeroPiece(ip.i2, static_cast<Class>(ip.i3), whole);
            copy.i2 = ip.i2;
            copy.i3 = ip.i3;
            break;
        case Item::SKILL_POINT: profile->AddSkillPoint(amount, true); break;
        case Item::STONE:
            profile->AddStoneToInventory(ip.i2, whole);
            copy.i2 = ip.i2;
            break;
        case Item::VIDEO_BOX: break;
        case Item::EQUIP_ITEM: {
            // On the way in i2 is read as a rarity; the returned copy describes the drawn item
            // instead.
            const EquipItemConfigData* config = data.GetRandomItemByRarity(static_cast<Rarity>(ip.i2));
            if (config == nullptr) {
                host::Log::Error("ProfileManager: no equipment of rarity " + std::to_string(ip.i2));
                break;
            }
            const auto race = static_cast<Race>(host::Random::Range(1, 5));
            profile->AddNewItem(config->id, config->equipmentType, race);
            copy.initEquipment(config->id, config->equipmentType, race, 0);
            copy.SetAmount(amount);
            break;
        }
        case Item::WEAPON_ITEM:
        case Item::HELMET_ITEM:
        case Item::ARMOR_ITEM:
        case Item::BOOTS_ITEM:
            profile->AddNewItem(ip.i2, ip.item, static_cast<Race>(ip.i3));
            copy.i2 = ip.i2;
            copy.i3 = ip.i3;
            break;
        case Item::ESSENCE: profile->AddEssence(amount, true); break;
        case Item::LUCKY_STONE: profile->AddLuckyStone(whole, true); break;
        case Item::HERO_BOX: profile->AddHeroBox(whole); break;
        case Item::EQUIPMENT_BOX: profile->AddEquipmentBox(whole); break;
    }
    return copy;
}

void ProfileManager::ClaimQuestReward(const Quest& quest) {
    // The reward is granted before the next quest is accepted, so `quest` is not read once the
    // manager has changed its state. Listeners of the event run after both.
    if (quest.GetReward()) ProcessItemPackage(*quest.GetReward());
    if (m_QuestManager) m_QuestManager->AcceptNewQuest();
    EventManager::TriggerEvent(Messages::QuestLevelUp);
}

}  // namespace quintet
