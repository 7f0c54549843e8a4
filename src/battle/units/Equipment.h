#pragma once

#include "battle/units/IngameObject.h"

namespace quintet {

class Character;

// The base of every weapon: which configuration row it is, at what level and rank, and whose.
class Equipment : public IngameObject {
public:
    virtual void Init(int deviceId, int level, int rank, Character* owner) {
        m_DeviceID = deviceId;
        m_Level = level;
        m_Rank = rank;
        m_Owner = owner;
    }
    using IngameObject::Init;
    int Level() const { return m_Level; }
    void SetLevel(int level) { m_Level = level; }
    Character* Owner() const { return m_Owner; }

    int m_DeviceID = 0;
    int m_Level = 0;
    int m_Rank = 0;

protected:
    Character* m_Owner = nullptr;
};

}  // namespace quintet
