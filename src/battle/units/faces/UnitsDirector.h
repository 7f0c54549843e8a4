#pragma once

#include <string_view>

#include "battle/units/values/DamageType.h"
#include "battle/units/values/EnemyType.h"
#include "battle/units/values/IngameTeam.h"
#include "battle/units/values/PlayState.h"
#include "core/BigNumber.h"
#include "core/Enums.h"
#include "data/Platform.h"
#include "host/math/Vector.h"

namespace host {
class GameObject;
class Transform;
}  // namespace host

namespace quintet {

class EquipItemData;

// What the battle units ask of the battle director above them, reached through
// host::Seam<UnitsDirector> (the camera and the line-up answer their own faces, CameraShake and
// LineUpPositions). Every call is optional for an
// implementer: the defaults do nothing, so each owner answers its own part.
class UnitsDirector {
public:
    virtual ~UnitsDirector() = default;

    // The floating damage number of a hit.
    virtual void PutTextDamage(BigNumber /*damage*/, host::Vector3 /*position*/, DamageType /*type*/) {}
    virtual void PutMiss(host::Vector3 /*position*/, DamageType /*type*/) {}
    // A pooled effect by template name at the position; nullptr when there is none.
    virtual host::GameObject* PutEffect(std::string_view /*name*/, host::Vector3 /*position*/) { return nullptr; }
    // A bullet's impact effect by name at the position; "None" shows nothing.
    virtual void PutEffectImpact(std::string_view /*name*/, host::Vector3 /*position*/) {}
    // The HUD's anchors the pickups fly to: the gold counter and the inventory button. nullptr
    // when there is no HUD; the pickups then fly to stand-ins that follow the camera.
    virtual host::Transform* GoldIconAnchor() { return nullptr; }
    virtual host::Transform* InventoryButtonAnchor() { return nullptr; }
    // Gives a dropped item's card its look; nothing without the screens.
    virtual void SetupEquipCard(host::GameObject& /*card*/, const EquipItemData& /*item*/) {}
    // The floating heal number.
    virtual void PutEffectHeal(BigNumber /*amount*/, host::Vector3 /*position*/) {}
    virtual void PutSummonEffect(host::Vector3 /*position*/) {}
    // A unit of that side fell.
    virtual void MarkKillCharacter(IngameTeam /*team*/) {}
    // Damage taken by `team`, credited to the dealing hero.
    virtual void AddDamageDeal(IngameTeam /*team*/, int /*characterID*/, Class /*classType*/, BigNumber /*damage*/) {}
    // The talent-tree bonus of a stat for a class on that side; 0 when the side has no team data.
    virtual float GetBonusSkillTreeStat(IngameTeam /*team*/, StatType /*stat*/, Class /*classType*/) { return 0.0f; }
    virtual PlayState GetPlayState() const { return PlayState::WAIT; }
    // Adds a dead enemy's gold to the fight's takings; answers the gold with its multipliers.
    virtual BigNumber AddGold(BigNumber gold) { return gold; }
    // An item dropped by a boss of that mine group at the position (made only where drops exist).
    virtual void DropRandomItem(int /*group*/, EnemyType /*type*/, host::Vector3 /*position*/) {}
    // The gold of a dead enemy laid out as pickups.
    virtual void DropGoldFromEnemy(BigNumber /*amount*/, host::Vector3 /*position*/) {}
};

}  // namespace quintet
