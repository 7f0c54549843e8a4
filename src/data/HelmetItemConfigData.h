#pragma once

#include "data/EquipItemConfigData.h"

// A row of the "ItemHelmet" table (helmet).
struct HelmetItemConfigData : EquipItemConfigData {};
