/*
 * Maps an equipment type to the mission target of an upgrade or an enhance, and passes a target to
 * the registered MissionNotifier. Choosing and sending are separate steps, so a caller takes the
 * target from Upgrade or Enhance and hands it to Notify.
 */
#pragma once

#include "core/Enums.h"
#include "host/engine/Seam.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"

namespace quintet {

// The mission events of the upgrade and the fuse, one of each kind per try.
struct EquipmentMissions {
    static void Notify(MissionTargetID mission) {
        host::Seam<MissionNotifier>::Call([mission](MissionNotifier& notifier) {
            notifier.NotifyMission(static_cast<int>(mission), "1");
        });
    }
    // A type without a case of its own, NONE as well as WEAPON, falls to the default and gives
    // UPGRADE_WEAPON.
    static MissionTargetID Upgrade(EquipmentType type) {
        switch (type) {
            case EquipmentType::HELMET: return MissionTargetID::UPGRADE_HELMET;
            case EquipmentType::ARMOR: return MissionTargetID::UPGRADE_ARMOR;
            case EquipmentType::BOOTS: return MissionTargetID::UPGRADE_BOOTS;
            default: return MissionTargetID::UPGRADE_WEAPON;
        }
    }
    static MissionTargetID Enhance(EquipmentType type) {
        switch (type) {
            case EquipmentType::HELMET: return MissionTargetID::ENHANCE_HELMET;
            case EquipmentType::ARMOR: return MissionTargetID::ENHANCE_ARMOR;
            case EquipmentType::BOOTS: return MissionTargetID::ENHANCE_WING;
            default: return MissionTargetID::ENHANCE_WEAPON;
        }
    }
};

}  // namespace quintet
