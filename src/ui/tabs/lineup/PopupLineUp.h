#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/units/Hero.h"
#include "core/BigNumber.h"
#include "core/Enums.h"
#include "core/MiniPool.h"
#include "host/object/Ref.h"
#include "host/resources/Templates.h"
#include "ui/framework/UICanvas.h"
#include "ui/widgets/UIHeroIcon.h"

namespace host {
class Animator;
class GameObject;
class LayoutGroup;
class Mask;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class HeroProfileData;
class UIHeroLineUpSlot;

// Who fights in which of the five slots: the slots with a live model above each hero, the owned
// heroes outside the line-up as a grid to tap or drag in, and the tap damage. Every change goes to
// the profile at once and is announced with "UpdateLineUp", from which this popup rebuilds too.
class PopupLineUp : public UICanvas {
public:
    static constexpr float kModelScale = 150.0f;
    static constexpr int kModelOrder = 11;
    static constexpr int kSlotOrder = 12;
    static constexpr int kDraggedOrder = 13;

    PopupLineUp() : UICanvas(UIID::POPUP_LINE_UP) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClose() override;

    void Setup();
    void SetTapDamage(BigNumber value);
    void SetupLineUpSlot();
    void SetupHeroList();
    void UpdateRemoveButton();
    // The slot of this popup under a screen point; nullptr when none.
    UIHeroLineUpSlot* FindSlotOnTouch(float x, float y) const;

    void OnStartDragHero();
    void OnEndDragHero(UIHeroIcon& icon);
    void OnStartDragHeroInLineUp(UIHeroLineUpSlot& slot);
    void OnEndDragHeroInLineUp(UIHeroLineUpSlot& dragSlot);
    void OnRemoveHeroInLineUp(UIHeroLineUpSlot& slot);
    void OnChangeHeroLineUpSlot(int slotID, int cid, Class classType);
    void OnSetHeroToFreeSlot(int slotID);
    void OnAddHeroToSlot(int slotID, int cid, Class classType);
    void CheckTutorial();

    // The model shown above a slot (index slot − 1); nullptr where none.
    Hero* ModelOf(int index) const;
    int ModelsMade() const { return m_ModelsMade; }

    std::vector<UIHeroLineUpSlot*> m_HeroIconSlots;
    std::vector<host::Ref<Hero>> m_Heroes;
    MiniPool<UIHeroIcon> m_UIHeroIcons;
    const host::Template* m_UIHeroIconTemplate = nullptr;
    host::Transform* m_UIHeroParent = nullptr;
    host::LayoutGroup* m_PanelHeroListGridLayout = nullptr;
    host::Mask* m_Mask = nullptr;
    std::uint32_t m_SlotCastLayerMask = 0;
    host::Text* m_TextTapDamage = nullptr;
    host::Text* m_TextTapDamageChange = nullptr;
    host::Animator* m_TapDamageChangeAnimator = nullptr;
    BigNumber m_TapDamage;
    std::map<int, HeroProfileData*> m_LineUpDic;
    host::GameObject* m_PanelReplaceHero = nullptr;
    host::GameObject* m_UIReplaceHeroIcon = nullptr;
    host::GameObject* m_UIHeroListToReplace = nullptr;

private:
    void SetupModels();
    void EndGridDrag(UIHeroIcon& icon);
    int m_ModelsMade = 0;
};

}  // namespace quintet
