#pragma once

#include "host/object/Component.h"

namespace quintet {

// The kinds of field pickups; no pickup reads it.
enum class IngameItemType { Gold = 0 };

// Something that lies on the battlefield until it is picked up.
class IngameItem : public host::Component {
public:
    virtual void PickUp() {}
};

// Pickup kinds kept for the templates; nothing creates them and they do nothing of their own.
class AttackBooster : public IngameItem {};
class EnergyBooster : public IngameItem {};
class HealthBooster : public IngameItem {};

}  // namespace quintet
