#pragma once

#include "core/Enums.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "ui/tabs/mines/MineHeroDelegates.h"

namespace host {
class Text;
}

namespace quintet {

class UIHeroIcon;

// A hero card of the hero-choice popup: ticked while chosen, locked while the hero works a floor.
class UIMineHero : public host::Component {
public:
    void Setup(int heroID, Class classType, Race race, int level, int rank);
    void SetMine(int mineID);
    void SetSelect(bool isSelected, int slotID);
    // Bound to the card's button in its template.
    void OnClick();

    bool IsWorking() const { return m_MineID > 0; }
    int HeroID() const { return m_HeroID; }
    Class ClassType() const { return m_ClassType; }
    int SlotID() const { return m_SlotID; }

    UIHeroIcon* m_UIHeroIcon = nullptr;
    host::GameObject* m_ImageTicked = nullptr;
    host::GameObject* m_PanelLock = nullptr;
    host::Text* m_TextMine = nullptr;
    OnClickMineHero m_OnClickCallback;
    IsHasFreeSlot m_IsHasFreeSlot;
    bool IsSelected = false;

private:
    int m_SlotID = -1;
    int m_MineID = 0;
    int m_HeroID = 0;
    int m_HeroLevel = 0;
    int m_HeroRank = 1;
    Class m_ClassType = Class::NONE;
    Race m_Race = Race::NONE;
};

}  // namespace quintet
