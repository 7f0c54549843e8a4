#pragma once

#include <vector>

#include "core/Enums.h"
#include "ui/framework/UICanvas.h"

namespace host {
class Button;
class Transform;
}  // namespace host

namespace quintet {

class HeroProfileData;
class UIHeroCompareInfo;
class UIHeroIcon;
class UIHeroLineUpSlot;
class UIHeroListToReplace;

// Puts a chosen owned hero into one line-up slot, the slot's hero and the candidate side by side;
// its own row of slots picks the target. The row offers no removal.
class PopupCompareHero : public UICanvas {
public:
    PopupCompareHero() : UICanvas(UIID::POPUP_COMPARE_HERO) {}

    void Awake() override;
    void Update() override;

    void Setup(int slotID, HeroProfileData* oldHero, HeroProfileData* newHero);
    void SetupFreeSlot(int slotID);
    void SetupLineUp();
    void SetupReplaceList();
    void SetupNewHero(HeroProfileData* hero);
    void SetupOldHero(HeroProfileData* hero);
    void SetupFreeSlotUI();
    void ChangeToFreeSlot(int slotID);
    UIHeroIcon* GetHeroIconFromReplaceList(int cid, Class classType) const;

    void OnChangeOldHero(int slotID, int cid, Class classType);
    void OnChangeNewHero(int cid, Class classType);
    void OnConfirmReplace();

    int m_SlotID = 0;
    std::vector<UIHeroLineUpSlot*> m_HeroLineUps;
    UIHeroCompareInfo* m_UIOldHero = nullptr;
    UIHeroCompareInfo* m_UINewHero = nullptr;
    UIHeroListToReplace* m_UIHeroListToReplace = nullptr;
    UIHeroIcon* m_SelectedNewHeroIcon = nullptr;
    host::Button* m_ButtonReplace = nullptr;
    host::Transform* m_SelectLineUpHeroPoint = nullptr;
    host::Transform* m_SelectNewHeroPoint = nullptr;

private:
    void UpdateReplaceButton();
};

}  // namespace quintet
