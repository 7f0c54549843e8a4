#pragma once

#include "data/EquipItemConfigData.h"

// A row of the "ItemBoost" table (boots).
struct BoostItemConfigData : EquipItemConfigData {};
