/*
 * Holds the floors being mined and passes the frame step and the hero records on to them. A floor
 * enters the list when a first hero is sent to it and leaves through RemoveMineData; clearing its
 * heroes does not stop the dig. After a save is read, LoadMine must run before Update: until then
 * a digging floor has 0 seconds left, and the first Update would complete it.
 */
#include "profile/mines/MineManager.h"

#include "data/SaveKeys.h"
#include "host/log/Log.h"
#include "host/time/Time.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/faces/HeroRecordSource.h"

#include <algorithm>

namespace quintet {

void MineManager::AddHeroToMine(int heroID, Class classType, int floorID) {
    // Checked before the floor is created, so an unknown hero cannot start a dig.
    const HeroProfileData* hero = m_Heroes != nullptr ? m_Heroes->GetHeroProfile(heroID, classType) : nullptr;
    if (hero == nullptr) {
        host::Log::Error("No hero record " + std::to_string(heroID) + " of class " +
                         std::to_string(static_cast<int>(classType)) + " for mine " + std::to_string(floorID));
        return;
    }
    MineData* mine = GetMineData(floorID);
    if (mine == nullptr) {
        mine = &mds.emplace_back();
        mine->init(floorID);
        // Reads back the pair init has just written; a dig whose config time is 0 is completed
        // here, as init leaves it DIGGING.
        mine->Load();
    }
    mine->SetHeroRecords(m_Heroes);
    mine->AddHero(heroID, classType, hero->lv);
}

void MineManager::ClearHero(int floorID) {
    if (MineData* mine = GetMineData(floorID)) mine->ClearHero();
}

void MineManager::RemoveMineData(int floorID) {
    std::erase_if(mds, [floorID](const MineData& mine) { return mine.id == floorID; });
}

void MineManager::Update() {
    const float step = host::Time::deltaTime();
    for (MineData& mine : mds) mine.Tick(step);
}

void MineManager::LoadMine() {
    for (MineData& mine : mds) {
        // The pointer is not part of the save, so floors read from one receive it here.
        mine.SetHeroRecords(m_Heroes);
        mine.Load();
    }
}

MineData* MineManager::GetMineData(int floorID) {
    const auto it = std::find_if(mds.begin(), mds.end(), [floorID](const MineData& m) { return m.id == floorID; });
    return it != mds.end() ? &*it : nullptr;
}

const MineData* MineManager::GetMineByHero(int heroID, Class classType) const {
    // If a hero stands on several floors, the first in list order is returned; MineData::AddHero
    // looks for duplicates on its own floor only.
    const auto it = std::find_if(mds.begin(), mds.end(),
                                 [&](const MineData& m) { return m.IsHasHero(heroID, classType); });
    return it != mds.end() ? &*it : nullptr;
}

int MineManager::GetMineIDByHero(int heroID, Class classType) const {
    const MineData* mine = GetMineByHero(heroID, classType);
    // 0 stands for no floor, so a floor with id 0 could not be told from none.
    return mine != nullptr ? mine->id : 0;
}

bool MineManager::HasAnyMineToClaim() const {
    // Goes by the status, not the time left, so a floor counts once Load, Tick or BoostTime has
    // marked it.
    return std::any_of(mds.begin(), mds.end(), [](const MineData& m) { return m.ms == MineStatus::COMPLETE; });
}

namespace {

constexpr SaveKey<MineManager> kMineManagerKeys[] = {Key<&MineManager::mds>("mds", SaveKind::List)};

}  // namespace

void to_json(nlohmann::ordered_json& out, const MineManager& manager) {
    out = WriteKeys(manager, SaveKeys<MineManager>(kMineManagerKeys));
}

void from_json(const nlohmann::json& in, MineManager& manager) {
    ReadKeys(in, manager, SaveKeys<MineManager>(kMineManagerKeys));
}

}  // namespace quintet
