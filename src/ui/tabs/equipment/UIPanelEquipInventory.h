/*
 * Holds two filters and a pool of item cards for a panel that is filled on request. Setup starts
 * over with no filter, while UpdateInventory rebuilds the list under the filters in force. The
 * template and the parent of the cards are assigned from outside.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/MiniPool.h"
#include "host/object/Component.h"
#include "host/resources/Templates.h"
#include "ui/widgets/UIEquipItem.h"

namespace host {
class Button;
class Transform;
}  // namespace host

namespace quintet {

class EquipItemData;

// The inventory's equipment tab: the free items, filterable by class and race; a tap shows the
// item in the equipment popup.
class UIPanelEquipInventory : public host::Component {
public:
    void Awake() override;

    void Setup();
    void UpdateInventory();
    void UpdateItemImage(const std::vector<EquipItemData*>& list);
    void OnSelectClass(int classType);
    void OnSelectRace(int race);
    void OnClickOnItem(const UIEquipItem& card);

    Class SelectedClass() const { return m_SelectedClass; }
    Race SelectedRace() const { return m_SelectedRace; }
    int ShownCards() const { return m_Shown; }

    // Editor-set.
    const host::Template* m_UIEquipItemTemplate = nullptr;
    host::Transform* m_UIEquipItemContent = nullptr;
    std::vector<host::Button*> m_ButtonSelectClasses;
    std::vector<host::Button*> m_ButtonSelectRaces;
    std::vector<std::string> m_BGClassSprites;
    std::vector<std::string> m_BGRaceSprites;
    host::GameObject* m_TextEmpty = nullptr;
    MiniPool<UIEquipItem> m_UIEquipItems;

private:
    // NONE means the filter is off; the class and race filters are independent and can both be on.
    Class m_SelectedClass = Class::NONE;
    Race m_SelectedRace = Race::NONE;
    // Length of the list last given to UpdateItemImage; 0 until then.
    int m_Shown = 0;
};

}  // namespace quintet
