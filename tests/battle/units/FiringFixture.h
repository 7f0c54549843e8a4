#pragma once

#include <string>
#include <vector>

#include "UnitFixture.h"
#include "battle/units/Bullet.h"
#include "battle/units/BulletBoomerang.h"
#include "battle/units/BulletMeteor.h"
#include "battle/units/ShootPattern.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "host/anim/Animator.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/random/Random.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"

namespace quintet::testing {

// Which of the registry's two lists hold the bullet templates.
enum class BulletLists { Both, BulletOnly, GeneralOnly };

// Units that fire real bullets from pools through the host's contacts. Bullet templates: the
// weapon rows' "Bullet_1", "Bullet_Slash", "Bullet_Invi", a boomerang and a meteor, in both
// template lists unless told otherwise (a pattern then finds its bullets only in its own pool);
// effects only in the in-game list.
class FiringFixture : public UnitFixture {
protected:
    explicit FiringFixture(BulletLists lists = BulletLists::Both) {
        for (const char* name : {"Bullet_1", "Bullet_Slash", "Bullet_Invi"}) BulletTemplate<Bullet>(name);
        BulletTemplate<BulletBoomerang>("Bullet_Boomerang");
        BulletTemplate<BulletMeteor>("Bullet_Meteor");
        for (const char* name : {"Effect_EM01_Skill", "Effect_Vines", "Effect_ThunderStrike"}) {
            host::Templates::Register(name, [](host::GameObject&) {});
        }
        prefabs = &host::GameObject::Create("Prefabs").AddComponent<PrefabManager>();
        for (const char* name : {"Bullet_1", "Bullet_Slash", "Bullet_Invi", "Bullet_Boomerang", "Bullet_Meteor"}) {
            if (lists != BulletLists::GeneralOnly) prefabs->m_BulletPrefabs.push_back(host::Templates::Find(name));
            if (lists != BulletLists::BulletOnly) prefabs->m_IngameObjectPrefabs.push_back(host::Templates::Find(name));
        }
        for (const char* name : {"Effect_EM01_Skill", "Effect_Vines", "Effect_ThunderStrike"}) {
            prefabs->m_IngameObjectPrefabs.push_back(host::Templates::Find(name));
        }
        prefabs->InitPrefab();
        host::Random::InitState(7);
    }

    template <class B>
    static void BulletTemplate(const std::string& name) {
        host::Templates::Register(name, [](host::GameObject& root) {
            auto& body = root.AddComponent<host::Rigidbody2D>();
            body.bodyType = host::RigidbodyType2D::Kinematic;
            body.gravityScale = 0.0f;
            root.AddComponent<host::CircleCollider2D>().isTrigger = true;
            root.GetComponent<host::CircleCollider2D>()->radius = 0.2f;
            root.AddComponent<B>();
        });
    }

    // A registered unit of that side.
    ScriptedUnit& Fighter(IngameTeam team, host::Vector3 at, BigNumber hp = BigNumber(1000000)) {
        ScriptedUnit& unit = MakeUnit(team, hp, at);
        unit.RegisterInScene();
        return unit;
    }

    // A weapon of `unit` firing through a pattern of kind P, set up from a row of that damage.
    template <class P>
    P& Arm(ScriptedUnit& unit, float damage = 100.0f, int amount = 1, AttackType type = AttackType::NORMAL_ATTACK,
           std::string bullet = "Bullet_1") {
        Weapon& weapon = AddWeapon(unit, type);
        P& pattern = unit.gameObject().AddComponent<P>();
        weapon.m_ShootPattern = &pattern;
        WeaponDataConfig& row = const_cast<WeaponDataConfig&>(Row(damage, 1.0f, 8.0f));
        row.spreadAmount = amount;
        row.bulletSpeed = 12.0f;
        row.bulletMaxSpeed = 12.0f;
        row.bulletMinSpeed = 12.0f;
        row.bulletPrefabName = std::move(bullet);
        row.bulletEndEffectName = "None";
        weapon.Init(0, 1, 1, &unit);
        weapon.InitWeapon(&row, IngameType::ENEMY);
        pattern.SetWeapon(&weapon);
        return pattern;
    }

    // The bullets now out of their pools.
    static std::vector<Bullet*> Flying() {
        std::vector<Bullet*> out;
        for (host::GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects()) {
            for (Bullet* bullet : root->GetComponentsInChildren<Bullet>()) out.push_back(bullet);
        }
        return out;
    }

    PrefabManager* prefabs = nullptr;
};

}  // namespace quintet::testing
