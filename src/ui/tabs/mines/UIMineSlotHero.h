#pragma once

#include <functional>

#include "core/Enums.h"
#include "host/object/Component.h"

namespace host {
class Button;
}

namespace quintet {

class UIHeroIcon;

// One of the three places of the hero-choice popup; its remove button empties it.
class UIMineSlotHero : public host::Component {
public:
    void Awake() override;
    void OnEnable() override { UpdateHero(); }

    void UpdateHero();
    void AddHero(int cid, Class classType, Race race, int level, int rank);
    void Clear();
    void OnClear();
    bool IsFree() const { return m_CharacterID == 0; }

    int CharacterID() const { return m_CharacterID; }
    Class ClassType() const { return m_ClassType; }
    int Level() const { return m_Level; }

    int m_SlotID = 1;
    host::Button* m_ButtonRemove = nullptr;
    UIHeroIcon* m_UIHeroIcon = nullptr;
    std::function<void(int slotID)> m_OnClearCallback;

private:
    int m_CharacterID = 0;
    int m_Level = 0;
    int m_Rank = 0;
    Class m_ClassType = Class::NONE;
    Race m_Race = Race::NONE;
};

}  // namespace quintet
