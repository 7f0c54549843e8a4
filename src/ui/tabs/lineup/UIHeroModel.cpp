/*
 * Builds a hero for display. It finds the model through the game data and the prefab manager,
 * instantiates it under the parent, switches its physics off and then sets up drawing, skin and
 * identity on the Hero component. The caller gets that Hero, or nullptr with a warning in the log.
 */
#include "ui/tabs/lineup/UIHeroModel.h"

#include <string>

#include "battle/units/Hero.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/Templates.h"

namespace quintet {

Hero* UIHeroModel::Show(host::Transform& parent, int heroID, Class classType, int rank, float scale, int sortingOrder) {
    const GameData* data = GameData::m_Instance;
    const HeroDataConfig* config = data != nullptr ? data->GetHeroDataConfig(heroID, classType) : nullptr;
    const PrefabManager* prefabs = PrefabManager::Instance();
    // A missing config or prefab manager leaves model null, so the check below covers a failure at
    // each step of the lookup.
    const host::Template* model = config != nullptr && prefabs != nullptr ? prefabs->GetHeroPrefabByID(config->GetPrefabName()) : nullptr;
    if (model == nullptr) {
        host::Log::Warning("UIHeroModel: no model for hero " + std::to_string(heroID));
        return nullptr;
    }
    host::GameObject& object = host::Instantiate(*model, &parent);
    object.transform().SetLocalPosition({});
    // One factor on all three axes keeps the model's proportions.
    object.transform().SetLocalScale({scale, scale, scale});
    for (host::Rigidbody2D* body : object.GetComponentsInChildren<host::Rigidbody2D>(true)) {
        body->gravityScale = 0.0f;
        body->SetEnabled(false);
    }
    for (host::Collider2D* collider : object.GetComponentsInChildren<host::Collider2D>(true)) collider->SetEnabled(false);
    Hero* hero = object.GetComponent<Hero>();
    if (hero == nullptr) {
        host::Log::Warning("UIHeroModel: the model of hero " + std::to_string(heroID) + " is no hero");
        return nullptr;
    }
    hero->SetSortingLayer("UI");
    hero->SetSortingOrder(sortingOrder);
    hero->InitAnimator();
    hero->UpdateSkinHero(rank);
    // The identity comes from the arguments, so the returned Hero carries the id, class and rank
    // the caller asked for.
    hero->m_CharacterID = heroID;
    hero->m_Class = classType;
    hero->m_Rank = rank;
    hero->SetHeroInUI(true);
    return hero;
}

}  // namespace quintet
