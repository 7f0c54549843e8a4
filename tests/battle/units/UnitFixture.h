#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/Character.h"
#include "battle/units/CharacterAnimator.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/UnitTypes.h"
#include "battle/units/Weapon.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/SimplePool.h"
#include "data/WeaponDataConfig.h"
#include "host/anim/AnimationAssets.h"
#include "host/anim/Animator.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/render/MeshRenderer.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/Templates.h"

namespace quintet::testing {

// The battle flow as the units see it, recording every call; effects named by a registered
// template are spawned from their pool.
struct RecordingDirector : UnitsDirector {
    // One reported number, be it a damage text, a miss or a heal.
    struct Number {
        BigNumber amount;
        host::Vector3 at;
        DamageType type;
    };
    // Misses are listed here too, with an amount of zero, so the size is not the number of hits
    // alone.
    std::vector<Number> texts;
    std::vector<Number> heals;
    std::vector<std::string> effects;
    int misses = 0;

    void PutTextDamage(BigNumber damage, host::Vector3 position, DamageType type) override {
        texts.push_back({damage, position, type});
    }
    void PutMiss(host::Vector3 position, DamageType type) override {
        ++misses;
        texts.push_back({BigNumber(), position, type});
    }
    host::GameObject* PutEffect(std::string_view name, host::Vector3 position) override {
        // The name is copied into a string, because the view may not outlive the call. It is
        // recorded even if no template has that name.
        effects.emplace_back(name);
        const host::Template* effect = host::Templates::Find(name);
        // Null tells the caller that no object was made, which is the result for names without a
        // template.
        return effect != nullptr ? SimplePool::Spawn(*effect, position, {}) : nullptr;
    }
    // A heal has no damage type; NORMAL just fills the field.
    void PutEffectHeal(BigNumber amount, host::Vector3 position) override { heals.push_back({amount, position, DamageType::NORMAL}); }
};

// A unit whose frame is its global state's: the step of every fighting unit.
class ScriptedUnit : public Character {
public:
    // The base step runs first, then the running state, so each engine frame advances both.
    void Update() override {
        Character::Update();
        OnRunning();
    }
};

// Equal amounts, whatever form each is held in.
inline ::testing::AssertionResult SameAmount(BigNumber a, BigNumber b) {
    const double x = a.ToFloat(), y = b.ToFloat();
    // The tolerance is relative to the second amount, and absolute for amounts below 1: 30 allows
    // 0.003, while 0.5 allows 0.0001. Put the expected value second.
    if (std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " is not " << b.ToString();
}

// Base for tests of units. Each test gets its own engine and an empty record.
class UnitFixture : public ::testing::Test {
protected:
    // Runs after the members below are built, so the engine already exists when the component
    // types are declared.
    UnitFixture() { DeclareUnitTypes(host::ComponentTypes::Of()); }

    // A unit on its side with the authored hero controller on a child model (when `animated`).
    ScriptedUnit& MakeUnit(IngameTeam team, BigNumber hp = BigNumber(1000), host::Vector3 at = {}, bool animated = false,
                           const char* name = "Unit") {
        host::GameObject& root = host::GameObject::Create(name);
        root.transform().SetPosition(at);
        // Without gravity a unit stays where the test put it while frames run.
        root.AddComponent<host::Rigidbody2D>().gravityScale = 0.0f;
        root.AddComponent<host::BoxCollider2D>();
        // The model goes on a child and is complete before the unit component is added, so the
        // unit can find it from the start.
        if (animated) {
            host::GameObject& model = host::GameObject::Create("Model", &root.transform());
            model.AddComponent<host::Animator>(host::AnimationAssets::Controller("Hero"));
            model.AddComponent<CharacterAnimator>();
            model.AddComponent<host::MeshRenderer>();
        }
        ScriptedUnit& unit = root.AddComponent<ScriptedUnit>();
        // Both are set, so the unit begins at full health.
        unit.MaxHp = hp;
        unit.m_HP = hp;
        unit.SetTeam(team);
        return unit;
    }

    // A weapon row: damage, rate of fire, range, with the rank lines given.
    const WeaponDataConfig& Row(float damage, float rate, float range = 5.0f, std::vector<WeaponRankStats> ranks = {}) {
        // A deque keeps references to its elements valid when it grows at the end, so rows handed
        // out earlier can still be used. A vector would break them.
        WeaponDataConfig& row = m_Rows.emplace_back();
        // The size already includes the new row, so ids start at 1.
        row.id = static_cast<int>(m_Rows.size());
        row.damage = damage;
        row.attackSpeed = rate;
        row.attackRange = range;
        row.spreadAmount = 1;
        row.rankStats = std::move(ranks);
        return row;
    }

    template <class W = Weapon>
    W& AddWeapon(Character& unit, AttackType type) {
        W& weapon = unit.gameObject().AddComponent<W>();
        weapon.attackType = type;
        // Weapons keep the order in which they were added, so the latest is the last in the list.
        unit.m_Weapons.push_back(&weapon);
        return weapon;
    }

    // A hit with just its owner and type filled in; the other fields keep their defaults.
    static DamageInfo HitBy(Creature* attacker, DamageType type) {
        DamageInfo info;
        info.owner = Handle<Creature>(attacker);
        info.damageType = type;
        return info;
    }

    host::Engine engine;
    RecordingDirector director;
    // Declared after the director, so it is destroyed first and the seam does not keep a director
    // that is gone.
    host::Seam<UnitsDirector>::Registration registration = host::Seam<UnitsDirector>::Register(director);
    std::deque<WeaponDataConfig> m_Rows;
};

}  // namespace quintet::testing
