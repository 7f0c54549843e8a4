/*
 * Turns a reward into one of several looks on the same card. Setup first resets the shared parts,
 * then picks a branch by item kind: configured equipment goes to the nested equipment card, while
 * stones, hero pieces and the rest use the plain content. The ItemPackage fields i2 and i3 change
 * meaning with the kind, so each branch reads them in its own way.
 */
#include "ui/widgets/UIItem.h"

#include "core/SpriteManager.h"
#include "data/EquipItemConfigData.h"
#include "data/GameData.h"
#include "data/ItemPackage.h"
#include "data/StoneConfig.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/UIEquipItem.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// A range test, which holds only while the equipment kinds stay together in the Item enum, from
// EQUIP_ITEM to BOOTS_ITEM.
bool IsEquipment(Item item) { return item >= Item::EQUIP_ITEM && item <= Item::BOOTS_ITEM; }

}  // namespace

void UIItem::ShowEquipCard(bool shown) {
    if (m_UIEquipItem != nullptr) m_UIEquipItem->gameObject().SetActive(shown);
}

void UIItem::Setup(const ItemPackage& ip) {
    // A card may be set up again for another kind of reward, so the equipment card and class panel
    // of the last one are hidden before a branch is chosen.
    ShowEquipCard(false);
    SetShown(m_Content, true);
    SetShown(m_PanelClass, false);
    const SpriteManager* sprites = SpriteManager::Instance();
    const GameData* data = GameData::m_Instance;
    const EquipItemConfigData* equipment =
        IsEquipment(ip.item) && data != nullptr ? data->GetEquipItemConfigData(ip.i2, ip.item) : nullptr;
    if (equipment != nullptr) {
        SetShown(m_Content, false);
        ShowEquipCard(true);
        if (m_UIEquipItem != nullptr) {
            // For equipment, i2 is the configuration id and i3 the race; for a hero piece, i2 is
            // the hero and i3 the class.
            m_UIEquipItem->Setup(-1, ip.i2, equipment->equipmentType, 0, 1, static_cast<Race>(ip.i3), equipment->rarity,
                                 equipment->classType, {});
        }
        return;
    }
    // An equipment reward not yet rolled has no configuration: it shows as a plain equipment icon.
    if (ip.item == Item::STONE) {
        ShowStars(true);
        if (sprites != nullptr) SetSprite(m_ImageItem, sprites->GetStoneSprite(ip.i2).name());
        const StoneConfig* stone = data != nullptr ? data->GetStoneConfig(ip.i2) : nullptr;
        // A stone without a configuration gets level 0, which turns all its stars off.
        if (m_UIStars != nullptr) m_UIStars->SetStar(stone != nullptr ? stone->level : 0);
        SetLabel(m_TextAmount, ip.GetAmount().ToString3());
        return;
    }
    if (ip.item != Item::HERO_PIECE) {
        // Equipment that gets this far shares one icon: a BOOTS_ITEM without a configuration asks
        // for the EQUIP_ITEM sprite.
        const Item shown = IsEquipment(ip.item) ? Item::EQUIP_ITEM : ip.item;
        if (sprites != nullptr) SetSprite(m_ImageItem, sprites->GetItemSprite(shown).name());
        SetLabel(m_TextAmount, ip.GetAmount().ToString3());
        ShowStars(false);
        return;
    }
    // Only hero pieces remain here. Their amount is shown as a whole number, not in the short form
    // used for the other kinds.
    SetHeroPiece(ip.i2, static_cast<Class>(ip.i3), ip.GetAmount().ToInt());
    ShowStars(false);
    SetShown(m_PanelClass, true);
    if (sprites != nullptr) SetSprite(m_ImageClass, sprites->GetMiniClassSprite(static_cast<Class>(ip.i3)).name());
}

void UIItem::Setup(const std::string& icon, BigNumber amount) { Setup(icon, amount.ToString3()); }

// Takes the sprite name as given, with no lookup in SpriteManager, and hides the piece, equipment
// and class parts that an earlier reward may have left on.
void UIItem::Setup(const std::string& icon, const std::string& amount) {
    SetShown(m_ImagePiece, false);
    SetSprite(m_ImageItem, icon);
    SetLabel(m_TextAmount, amount);
    SetShown(m_Content, true);
    ShowEquipCard(false);
    SetShown(m_PanelClass, false);
}

void UIItem::SetHeroPiece(int heroID, Class classType, int amount) {
    SetShown(m_ImagePiece, true);
    if (const SpriteManager* sprites = SpriteManager::Instance()) {
        SetSprite(m_ImageItem, sprites->GetHeroSprite(heroID, classType).name());
    }
    SetLabel(m_TextAmount, std::to_string(amount));
    SetShown(m_Content, true);
    ShowEquipCard(false);
    SetShown(m_PanelClass, true);
}

void UIItem::ShowStars(bool isActive) {
    if (m_UIStars != nullptr) m_UIStars->gameObject().SetActive(isActive);
}

}  // namespace quintet
