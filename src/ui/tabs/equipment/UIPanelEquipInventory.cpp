/*
 * Fills a grid of cards with the profile's unused equipment and opens an item popup on a tap.
 * Setup clears both filters and repaints their buttons, and each filter handler changes one of
 * them; all three end in UpdateInventory, which queries, filters, sorts and hands the list to
 * UpdateItemImage. The chosen class and race are the shared state, so they must be set before
 * UpdateInventory runs.
 */
#include "ui/tabs/equipment/UIPanelEquipInventory.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/Utilss.h"
#include "host/log/Log.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/EquipmentFilter.h"
#include "ui/tabs/equipment/PoolRows.h"
#include "ui/tabs/equipment/PopupEquipItem.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIPanelEquipInventory::Awake() {
    // The message runs the whole Setup, so an equipment change also drops the chosen class and
    // race.
    EventManager::StartListening(Messages::UpdateEquipment, *this, [this] { Setup(); });
}

void UIPanelEquipInventory::Setup() {
    m_SelectedClass = Class::NONE;
    m_SelectedRace = Race::NONE;
    EquipmentFilter::Paint(m_ButtonSelectClasses, m_BGClassSprites, 0);
    EquipmentFilter::Paint(m_ButtonSelectRaces, m_BGRaceSprites, 0);
    UpdateInventory();
}

void UIPanelEquipInventory::UpdateInventory() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile the cards already shown stay as they are.
    if (profile == nullptr) return;
    std::vector<EquipItemData*> items =
        m_SelectedClass != Class::NONE ? profile->GetUnUsingEquipItem(m_SelectedClass) : profile->GetUnUsingEquipItem();
    SetShown(m_TextEmpty, items.empty());
    // The class is filtered by the profile's query and the race here, so with both chosen an item
    // must match both.
    if (m_SelectedRace != Race::NONE)
        std::erase_if(items, [this](const EquipItemData* item) { return item->rc != m_SelectedRace; });
    std::sort(items.begin(), items.end(), Utilss::sortEquipItem<EquipItemData*>);
    UpdateItemImage(items);
}

void UIPanelEquipInventory::UpdateItemImage(const std::vector<EquipItemData*>& list) {
    ShowPoolRows(m_UIEquipItems, m_UIEquipItemTemplate, m_UIEquipItemContent, list,
                 [this](UIEquipItem& card, EquipItemData* item) {
                     // The callback ignores the item it is passed and keeps a reference to the
                     // pooled card, which must therefore outlive it; the tap uses the inventory id
                     // the card holds at that moment.
                     card.Setup(*item, [this, &card](EquipItemData*) { OnClickOnItem(card); });
                 },
                 "UIPanelEquipInventory");
    m_Shown = static_cast<int>(list.size());
}

void UIPanelEquipInventory::OnSelectClass(int classType) {
    m_SelectedClass = static_cast<Class>(EquipmentFilter::Toggle(static_cast<int>(m_SelectedClass), classType));
    EquipmentFilter::Paint(m_ButtonSelectClasses, m_BGClassSprites, static_cast<int>(m_SelectedClass));
    UpdateInventory();
}

void UIPanelEquipInventory::OnSelectRace(int race) {
    m_SelectedRace = static_cast<Race>(EquipmentFilter::Toggle(static_cast<int>(m_SelectedRace), race));
    EquipmentFilter::Paint(m_ButtonSelectRaces, m_BGRaceSprites, static_cast<int>(m_SelectedRace));
    UpdateInventory();
}

void UIPanelEquipInventory::OnClickOnItem(const UIEquipItem& card) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Looked up again by id, since the item may have left the profile after the card was filled.
    EquipItemData* item = profile != nullptr ? profile->GetEquipmentItem(card.m_InventoryID) : nullptr;
    if (item == nullptr) {
        host::Log::Warning("UIPanelEquipInventory: tap on item " + std::to_string(card.m_InventoryID) + ", which is gone");
        return;
    }
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupEquipItem*>(manager->GetUICanvasByID(UIID::POPUP_EQUIP_ITEM)) : nullptr;
    if (popup == nullptr) return;
    popup->SetupShowItem(item);
    manager->ShowUIPopup(popup, false);
}

}  // namespace quintet
