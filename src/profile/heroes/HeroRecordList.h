#pragma once

#include "core/Enums.h"
#include "data/faces/OwnedHeroes.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/faces/HeroRecordSource.h"

#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quintet {

// Every hero record of the player, locked ones included, in the order met. `scpd` owns each
// record on the heap, so neither its growth nor a map's moves a live record; the class maps
// hold the same records without ownership.
class HeroRecordList final : public OwnedHeroes, public HeroRecordSource {
public:
    std::vector<std::unique_ptr<HeroProfileData>> scpd;

    // A new record initialised for that hero, linked and filed; the existing one when the
    // player already has it.
    HeroProfileData& AddHero(int heroID, Class classType);
    // Files a record of the list under its class and id; a class outside 1..4, or an id
    // already filed, leaves the maps as they are.
    void AddToClassMap(HeroProfileData& hero, Class classType);
    // Files every record by class, links it and loads it; a second record of one hero is
    // dropped (logged) so that every list sees the same object.
    void Load(const HeroProfileLinks& links);

    HeroProfileData* GetHeroProfile(int heroID, Class classType) const override;
    std::vector<HeroKey> GetHeroRecords() const override;
    // The records of one class by hero id; empty for a class outside the four.
    const std::map<int, HeroProfileData*>& GetClassHeroes(Class classType) const;

private:
    std::map<int, HeroProfileData*>* ClassMap(Class classType);

    HeroProfileLinks m_Links;
    std::map<int, HeroProfileData*> m_Warriors;
    std::map<int, HeroProfileData*> m_Rangers;
    std::map<int, HeroProfileData*> m_Mages;
    std::map<int, HeroProfileData*> m_Priests;
};

void to_json(nlohmann::ordered_json& out, const HeroRecordList& heroes);
// Reads the records only; Load files and links them.
void from_json(const nlohmann::json& in, HeroRecordList& heroes);

}  // namespace quintet
