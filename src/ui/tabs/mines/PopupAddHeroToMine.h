#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/MiniPool.h"
#include "host/resources/Templates.h"
#include "ui/framework/UICanvas.h"
#include "ui/tabs/mines/UIMineHero.h"
#include "ui/widgets/UIItem.h"

namespace host {
class Button;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class UIMineSlotHero;
struct MineEssenceConfig;

// Choosing the three heroes who work a floor: the unlocked heroes as cards, three slots, the
// heroes' bonus and the dig's rewards. The choice is written only by the confirm.
class PopupAddHeroToMine : public UICanvas {
public:
    static constexpr int kHeroesAFloor = 3;

    PopupAddHeroToMine() : UICanvas(UIID::POPUP_ADD_HERO_TO_MINE) {}
    void Awake() override;

    void Setup(int mineID);
    void UpdateBonusPercentage();
    void UpdateRewards();
    void OnClickToMineHero(int heroID, Class classType, Race race, int level, int rank, bool isSelected, int slotID);
    void RemoveHeroFromSlot(int slotID);
    UIMineHero* GetUIMineHero(int heroID, Class classType) const;
    UIMineSlotHero* GetFreeSlot() const;
    bool IsHasAnyFreeSlot() const { return GetFreeSlot() != nullptr; }
    void AddHeroToSlot(int slotID, int heroID, Class classType, Race race, int level, int rank);
    void RemoveSelectedHeroFromHeroPool(int slotID);
    // Writes the choice: only three heroes, none of them digging on another floor now.
    void OnConfirm();
    void OnCancel() { OnClose(); }

    int FilledSlots() const;
    float BonusPercent() const { return m_MineBonusPer; }

    host::Button* m_ButtonConfirm = nullptr;
    host::Text* m_TextFloor = nullptr;
    host::Text* m_TextTime = nullptr;
    host::Text* m_TextBonusFromHeroes = nullptr;
    const host::Template* m_UIMineHeroTemplate = nullptr;
    host::Transform* m_UIMineHeroParent = nullptr;
    MiniPool<UIMineHero> m_UIMineHeroList;
    std::vector<UIMineSlotHero*> m_UIMineSlotHero;
    const host::Template* m_UIItemRewardTemplate = nullptr;
    host::Transform* m_UIItemRewardParent = nullptr;
    MiniPool<UIItem> m_UIItemRewards;

private:
    int m_MineID = 0;
    const MineEssenceConfig* m_MineConfig = nullptr;
    float m_MineBonusPer = 0.0f;
};

}  // namespace quintet
