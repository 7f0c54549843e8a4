/*
 * Keeps the hero records in one owning list and finds them through four maps of plain pointers,
 * one per class, keyed by hero id. Reading a save fills only the list; Load must follow, because
 * it rebuilds the maps and then links and loads the records. AddHero files a record made during
 * play in the same maps and gives it the links that Load stored.
 */
#include "profile/heroes/HeroRecordList.h"

#include "data/SaveKeys.h"
#include "host/log/Log.h"

namespace quintet {

std::map<int, HeroProfileData*>* HeroRecordList::ClassMap(Class classType) {
    switch (classType) {
        case Class::WARRIOR: return &m_Warriors;
        case Class::RANGER: return &m_Rangers;
        case Class::MAGE: return &m_Mages;
        case Class::PRIEST: return &m_Priests;
        default: return nullptr;
    }
}

const std::map<int, HeroProfileData*>& HeroRecordList::GetClassHeroes(Class classType) const {
    // Gives an unknown class an empty map that outlives the call, so the returned reference stays
    // valid.
    static const std::map<int, HeroProfileData*> kNone;
    // The cast lets this const lookup share ClassMap's switch; nothing is changed, and the map is
    // handed out as const.
    const auto* map = const_cast<HeroRecordList*>(this)->ClassMap(classType);
    return map != nullptr ? *map : kNone;
}

HeroProfileData& HeroRecordList::AddHero(int heroID, Class classType) {
    if (HeroProfileData* held = GetHeroProfile(heroID, classType)) return *held;
    HeroProfileData& hero = *scpd.emplace_back(std::make_unique<HeroProfileData>());
    hero.Init(heroID, classType);
    hero.SetLinks(m_Links);
    if (auto* map = ClassMap(classType)) (*map)[heroID] = &hero;
    return hero;
}

void HeroRecordList::AddToClassMap(HeroProfileData& hero, Class classType) {
    if (auto* map = ClassMap(classType)) map->try_emplace(hero.cid, &hero);
}

void HeroRecordList::Load(const HeroProfileLinks& links) {
    m_Links = links;
    for (auto* map : {&m_Warriors, &m_Rangers, &m_Mages, &m_Priests}) map->clear();
    // The first record of a class and id wins: for ids 3, 5, 3 in one class, try_emplace refuses
    // the third and that record is freed. The maps may store hero.get() during the erase, since
    // only the owning pointers shift.
    std::erase_if(scpd, [this](const std::unique_ptr<HeroProfileData>& hero) {
        if (hero == nullptr) return true;
        auto* map = ClassMap(hero->clt);
        if (map == nullptr) return false;  // kept in the save, reached by no class
        if (!map->try_emplace(hero->cid, hero.get()).second) {
            host::Log::Error("A second record of hero " + std::to_string(hero->cid) + " of class " +
                             std::to_string(static_cast<int>(hero->clt)) + " is dropped");
            return true;
        }
        return false;
    });
    // Runs after the filing, so a dropped or null entry is never linked or loaded.
    for (const auto& hero : scpd) {
        hero->SetLinks(m_Links);
        hero->Load();
    }
}

HeroProfileData* HeroRecordList::GetHeroProfile(int heroID, Class classType) const {
    const auto& map = GetClassHeroes(classType);
    const auto it = map.find(heroID);
    return it != map.end() ? it->second : nullptr;
}

std::vector<HeroKey> HeroRecordList::GetHeroRecords() const {
    std::vector<HeroKey> keys;
    keys.reserve(scpd.size());
    for (const auto& hero : scpd) keys.push_back({hero->cid, hero->clt});
    return keys;
}

void to_json(nlohmann::ordered_json& out, const HeroRecordList& heroes) { out = save::Write(heroes.scpd); }

void from_json(const nlohmann::json& in, HeroRecordList& heroes) {
    // The class maps still point at the records freed here until Load clears them, so no lookup
    // may come in between.
    heroes.scpd.clear();
    save::Read(in, heroes.scpd);
}

}  // namespace quintet
