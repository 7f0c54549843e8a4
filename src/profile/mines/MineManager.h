#pragma once

#include "core/Enums.h"
#include "profile/mines/MineData.h"

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quintet {

class HeroRecordSource;

// The working mine floors, in the order their digs started; a free floor has no entry.
// A floor returned by GetMineData stays valid until a floor is added or claimed.
class MineManager {
public:
    std::vector<MineData> mds;

    // The profile's hero records, for the level a hero brings to a floor; not owned.
    void SetHeroRecords(const HeroRecordSource* heroes) {
        m_Heroes = heroes;
        for (MineData& mine : mds) mine.SetHeroRecords(heroes);
    }

    // Starts the floor's dig when it has none; a hero the profile does not hold is refused.
    void AddHeroToMine(int heroID, Class classType, int floorID);
    void ClearHero(int floorID);
    void ClaimBag(int floorID) { RemoveMineData(floorID); }
    void RemoveMineData(int floorID);
    // The frame countdown of every digging floor, by the scaled frame time.
    void Update();
    void LoadMine();

    MineData* GetMineData(int floorID);
    const MineData* GetMineByHero(int heroID, Class classType) const;
    int GetMineIDByHero(int heroID, Class classType) const;
    bool HasAnyMineToClaim() const;

private:
    const HeroRecordSource* m_Heroes = nullptr;
};

void to_json(nlohmann::ordered_json& out, const MineManager& manager);
void from_json(const nlohmann::json& in, MineManager& manager);

}  // namespace quintet
