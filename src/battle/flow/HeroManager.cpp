/*
 * Keeps a list of hero units in step with the line-up: index i holds the unit of slot i + 1, and
 * an empty slot holds an empty handle. InitHeroes builds the list from the line-up; later edits go
 * through RefreshLineUp, which works slot by slot on the list as it stands, and during combat they
 * wait behind IsNeedUpdate until ResetHeroes runs. Units come from SpawnHero, and its callers
 * finish their setup. The damage tally is rebuilt from the line-up at the end of each of these
 * passes, so totals must be read before the next one.
 */
#include "battle/flow/HeroManager.h"

#include <string>

#include "battle/flow/HeroPositions.h"
#include "battle/units/Hero.h"
#include "battle/units/HeroMoveToNextCampaignRoundState.h"
#include "battle/units/HeroWaitState.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "data/HeroDataConfig.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {
namespace {

UnitsDirector* Director() { return host::Seam<UnitsDirector>::Current(); }

void PutSummonEffect(host::Vector3 at) {
    if (UnitsDirector* director = Director()) director->PutSummonEffect(at);
}

}  // namespace

void HeroManager::Awake() { m_PositionsSeam = host::Seam<LineUpPositions>::Register(*this); }

void HeroManager::Start() {
    EventManager::StartListening(std::string(Messages::UpdateLineUp), *this, [this] { UpdateLineUp(); });
}

// A handed-in source wins over the profile. The result is a reference, so the empty line-up has to
// be static to outlive the call.
const HeroManager::LineUp& HeroManager::CurrentLineUp() const {
    static const LineUp kEmpty;
    if (m_LineUpSource != nullptr) return *m_LineUpSource;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetHeroLineUp() : kEmpty;
}

// A missing key and a key with a null entry mean the same to the callers: the slot is unoccupied.
HeroProfileData* HeroManager::EntryAt(const LineUp& lineUp, int slot) {
    const auto found = lineUp.find(slot);
    return found != lineUp.end() ? found->second : nullptr;
}

bool HeroManager::IsSameHero(const Hero& hero, const HeroProfileData& entry) {
    return hero.m_CharacterID == entry.cid && hero.m_Class == entry.clt;
}

Hero* HeroManager::GetHero(int slot) const {
    // Slots count from 1, so slot 1 is index 0. Zero has to be refused here: 0 - 1 on the unsigned
    // index would wrap round to a huge number.
    if (slot < 1 || static_cast<std::size_t>(slot) > m_Heros.size()) return nullptr;
    return m_Heros[static_cast<std::size_t>(slot) - 1].Get();
}

// Gives back a unit that is placed and numbered but not yet set up; side, profile and weapons are
// the caller's work. A non-null result also means that the config row exists, so callers read it
// without a test.
Hero* HeroManager::SpawnHero(HeroProfileData& entry, int slot, host::Vector3& at) {
    const HeroDataConfig* config = entry.GetHeroConfigData();
    const PrefabManager* prefabs = PrefabManager::Instance();
    const host::Template* prefab =
        config != nullptr && prefabs != nullptr ? prefabs->GetHeroPrefabByID(config->GetPrefabName()) : nullptr;
    if (prefab == nullptr) {
        host::Log::Error("Line-up slot " + std::to_string(slot) + ": hero " + std::to_string(entry.cid) +
                         (config != nullptr ? " has no template \"" + config->GetPrefabName() + "\"" : " has no config row") +
                         "; the slot stays empty");
        return nullptr;
    }
    at = GetFreePosition(slot, config->platform);
    host::GameObject* object = SimplePool::Spawn(*prefab, at, {});
    Hero* hero = object != nullptr ? object->GetComponent<Hero>() : nullptr;
    if (hero == nullptr) {
        host::Log::Error("Template \"" + config->GetPrefabName() + "\" carries no hero; slot " + std::to_string(slot) +
                         " stays empty");
        // The object goes back to the pool, or it would stay on the field without an owner.
        if (object != nullptr) SimplePool::Despawn(*object);
        return nullptr;
    }
    // A pooled object may come back with the scale its last use left, so it is set afresh.
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    hero->m_SlotID = slot;
    return hero;
}

void HeroManager::InitHeroes() {
    const LineUp& lineUp = CurrentLineUp();
    m_Heros.clear();
    for (int slot = 1; slot <= static_cast<int>(lineUp.size()); ++slot) {
        HeroProfileData* entry = EntryAt(lineUp, slot);
        host::Vector3 at;
        Hero* hero = entry != nullptr ? SpawnHero(*entry, slot, at) : nullptr;
        if (hero != nullptr) {
            const HeroDataConfig& config = *entry->GetHeroConfigData();
            // The side first: the weapons take the side they aim at when they are set up.
            hero->SetTeam(IngameTeam::Team1);
            hero->InitHero(config);
            hero->UpdateHeroProfile(*entry);
            hero->InitWeapons(config.GetWeaponDataConfigs());
            hero->RegisterInScene();
            hero->MixStartCooldown();
            hero->FaceRight();
            hero->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            PutSummonEffect(hero->transform().position());
        }
        // An empty handle is stored too. Skipping it would move later heroes to lower indices:
        // with slot 2 empty, GetHero(3) would find the hero of slot 4.
        m_Heros.emplace_back(hero);
    }
    InitHeroDamage();
}

void HeroManager::InitHeroDamage() {
    m_InstageTeamDamage.clear();
    const LineUp& lineUp = CurrentLineUp();
    // Totals start from zero and rows exist only for occupied slots, so an edit also drops the
    // rows of heroes that left.
    for (const auto& [slot, entry] : lineUp)
        if (entry != nullptr) m_InstageTeamDamage.push_back({entry->cid, entry->clt, BigNumber()});
}

void HeroManager::UpdateLineUp() {
    UnitsDirector* director = Director();
    // Units are not swapped in a running fight. The flag makes the next ResetHeroes do the
    // refresh.
    if (director != nullptr && director->GetPlayState() == PlayState::COMBAT) {
        IsNeedUpdate = true;
        return;
    }
    RefreshLineUp();
}

void HeroManager::RefreshLineUp() {
    m_InstageEXP = 0;
    const LineUp& lineUp = CurrentLineUp();
    for (std::size_t i = 0; i < m_Heros.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        HeroProfileData* entry = EntryAt(lineUp, slot);
        Hero* hero = m_Heros[i].Get();
        // Three outcomes per slot: an occupied slot with another hero or none gets a new unit, the
        // same hero is reset in place, and an emptied slot gives up its unit.
        if (entry != nullptr && (hero == nullptr || !IsSameHero(*hero, *entry))) {
            host::Vector3 at;
            Hero* fresh = SpawnHero(*entry, slot, at);
            // A failed spawn leaves the slot as it was, the old hero included.
            if (fresh == nullptr) continue;
            const HeroDataConfig& config = *entry->GetHeroConfigData();
            fresh->SetTeam(IngameTeam::Team1);
            fresh->RegisterInScene();
            fresh->InitHero(config);
            fresh->UpdateHeroProfile(*entry);
            fresh->InitWeapons(config.GetWeaponDataConfigs());
            if (hero != nullptr) {
                // A replacement that is dead from the start is put at (100, 100), away from its
                // slot.
                if (fresh->IsDead()) fresh->transform().SetPosition({100.0f, 100.0f, 0.0f});
                fresh->GetStateMachine().ChangeState(HeroWaitState::Instance());
                hero->Deactive();
            } else {
                fresh->GetStateMachine().ChangeState(HeroWaitState::Instance());
            }
            m_Heros[i] = Handle<Hero>(fresh);
            fresh->Reset();
            fresh->InitHealthBar();
            // The effect uses the spawn position, since the hero itself may have been moved to
            // (100, 100) above.
            PutSummonEffect(at);
        } else if (entry != nullptr) {
            hero->Reset();
            hero->SetTeam(IngameTeam::Team1);
            hero->InitHealthBar();
            hero->ReturnLineUp();
        } else if (hero != nullptr) {
            hero->Deactive();
            m_Heros[i].Reset();
        }
    }
    InitHeroDamage();
}

void HeroManager::ResetHeroes(bool isResetPosition) {
    // A waiting edit turns the reset into a refresh of the whole line-up, which resets the units
    // that stay and rebuilds the tally itself, hence the early return.
    if (IsNeedUpdate) {
        RefreshLineUp();
        IsNeedUpdate = false;
        return;
    }
    for (const Handle<Hero>& handle : m_Heros) {
        Hero* hero = handle.Get();
        if (hero == nullptr) continue;
        hero->gameObject().SetActive(true);
        hero->Reborn(isResetPosition);
        hero->Reset();
        hero->InitHealthBar();
    }
    InitHeroDamage();
}

void HeroManager::HeroFight(float power) {
    for (const Handle<Hero>& handle : m_Heros) {
        Hero* hero = handle.Get();
        if (hero == nullptr || hero->IsDead()) continue;
        hero->SetBonusMultiplerToWeapon(power);
        hero->Fight();
    }
}

void HeroManager::SetHeroAttackBooster(float power) {
    for (const Handle<Hero>& handle : m_Heros)
        if (Hero* hero = handle.Get()) hero->SetBonusAttackBooster(power);
}

void HeroManager::MoveToNextRound() {
    for (const Handle<Hero>& handle : m_Heros) {
        Hero* hero = handle.Get();
        if (hero == nullptr || hero->IsDead()) continue;
        hero->GetStateMachine().ChangeState(HeroMoveToNextCampaignRoundState::Instance());
    }
}

bool HeroManager::IsAllHeroDead() const {
    // Empty slots count as dead, so a field without heroes gives true.
    for (const Handle<Hero>& handle : m_Heros) {
        const Hero* hero = handle.Get();
        if (hero != nullptr && !hero->IsDead()) return false;
    }
    return true;
}

void HeroManager::AddDamageDeal(int heroID, Class classType, BigNumber damage) {
    // Id and class together name the row; damage from a hero with no row is dropped.
    for (HeroDamaged& entry : m_InstageTeamDamage)
        if (entry.heroID == heroID && entry.classType == classType) entry.AddDamage(damage);
}

void HeroManager::UpdateHeroStats() {
    const LineUp& lineUp = CurrentLineUp();
    for (int slot = 1; slot <= static_cast<int>(lineUp.size()); ++slot) {
        HeroProfileData* entry = EntryAt(lineUp, slot);
        Hero* hero = GetHero(slot);
        // Only the entry's own hero: while an edit waits for the fight's end, the slot's unit
        // is still the old hero and must not take the new one's record.
        if (entry == nullptr || hero == nullptr || !IsSameHero(*hero, *entry)) continue;
        hero->UpdateHeroProfile(*entry);
        if (const HeroDataConfig* config = entry->GetHeroConfigData()) hero->UpdateWeapon(config->GetWeaponDataConfigs());
    }
}

std::vector<host::Vector3> HeroManager::GetLevelUpPositions(int slotID, int heroID, Class classType) const {
    std::vector<host::Vector3> positions;
    // The slot number only opens or closes the search; the heroes are found by id and class, so
    // they may stand in another slot.
    if (slotID <= 0) return positions;
    for (const Handle<Hero>& handle : m_Heros) {
        Hero* hero = handle.Get();
        if (hero != nullptr && !hero->IsDead() && hero->m_CharacterID == heroID && hero->m_Class == classType)
            positions.push_back(hero->transform().position());
    }
    return positions;
}

host::Vector3 HeroManager::GetFreePosition(int slotID, Platform platform) {
    return m_HeroPoisitons != nullptr ? m_HeroPoisitons->GetFreePosition(slotID, platform) : host::Vector3{};
}

void HeroManager::ResetHeroPosition() {
    if (m_HeroPoisitons != nullptr) m_HeroPoisitons->ResetHeroPosition();
}

}  // namespace quintet
