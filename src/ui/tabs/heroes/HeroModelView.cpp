/*
 * Makes, reuses and destroys the single hero model of a screen. Show compares the wanted hero with
 * the id, class and rank stored for the living model and either shows it again or replaces it.
 * Clear destroys the object and resets those keys together, and the destructor calls it, so a
 * model never outlives its view.
 */
#include "ui/tabs/heroes/HeroModelView.h"

#include "battle/units/Hero.h"
#include "core/PrefabManager.h"
#include "data/HeroDataConfig.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/Templates.h"

namespace quintet {

HeroModelView::~HeroModelView() { Clear(); }

Hero* HeroModelView::hero() const {
    host::GameObject* object = m_Object.Get();
    return object != nullptr ? object->GetComponent<Hero>() : nullptr;
}

bool HeroModelView::Show(const HeroDataConfig& config, int rank, int skinRank, host::Transform& parent, Look look) {
    // IsAlive comes first: if the object was destroyed elsewhere, the stored keys still match but
    // a new model has to be made.
    if (m_Object.IsAlive() && m_ID == config.id && m_Class == config.classType && m_Rank == rank) {
        SetShown(true);
        return false;
    }
    const PrefabManager* prefabs = PrefabManager::Instance();
    const host::Template* prefab = prefabs != nullptr ? prefabs->GetHeroPrefabByID(config.GetPrefabName()) : nullptr;
    // The old model goes before the prefab check, so a hero without a prefab leaves the place
    // empty instead of showing the previous hero. False is returned then too, so it does not prove
    // that a model is visible.
    Clear();
    if (prefab == nullptr) return false;
    host::GameObject& object = host::Instantiate(*prefab, &parent);
    object.transform().SetLocalPosition({});
    object.transform().SetLocalScale({look.scale, look.scale, look.scale});
    m_Object = host::Ref<host::GameObject>(&object);
    m_ID = config.id;
    m_Class = config.classType;
    m_Rank = rank;
    if (auto* body = object.GetComponent<host::Rigidbody2D>()) body->gravityScale = 0.0f;
    if (auto* collider = object.GetComponent<host::Collider2D>()) collider->SetEnabled(false);
    if (Hero* unit = object.GetComponent<Hero>()) {
        // Rank, class and id are filled in before the animator and skin calls, so those calls find
        // this hero's values on the unit.
        unit->m_Rank = rank;
        unit->m_Class = config.classType;
        unit->m_CharacterID = config.id;
        unit->InitAnimator();
        unit->SetHeroInUI(true);
        unit->SetSortingLayer("UI");
        unit->SetSortingOrder(look.sortingOrder);
        unit->UpdateSkinHero(skinRank);
        unit->SetEnabled(false);
    }
    return true;
}

void HeroModelView::SetShown(bool shown) {
    host::GameObject* object = m_Object.Get();
    if (object == nullptr) return;
    object->SetActive(shown);
    // A disabled unit misses its own re-enabling step, so the pose is set here.
    if (Hero* unit = object->GetComponent<Hero>(); unit != nullptr && shown) unit->SetHeroInUI(true);
}

void HeroModelView::Clear() {
    if (host::GameObject* object = m_Object.Get()) host::Destroy(*object);
    m_Object = {};
    m_ID = 0;
    m_Class = Class::NONE;
    m_Rank = 0;
}

}  // namespace quintet
