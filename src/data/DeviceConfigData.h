#pragma once

#include "core/Enums.h"
#include "data/StatConfig.h"

#include <vector>

namespace quintet {

// The part every configured device shares: its id within its table and its kind.
struct DeviceConfigData {
    int id = 0;
    int rank = 0;
    int characterID = 0;
    std::vector<StatConfig> statConfigs;
    EquipmentType equipmentType = EquipmentType::NONE;

    void Init(int deviceId, int character, EquipmentType type) {
        id = deviceId;
        characterID = character;
        equipmentType = type;
    }
};

}  // namespace quintet
