#pragma once

#include <cstdint>

#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "ui/tabs/stones/StoneHeroKey.h"

namespace host {
class Image;
}

namespace quintet {

class HeroProfileData;
class UIHeroStoneSlot;
class UIStone;
class UIStoneInventory;

// The stacks a hero's stones are dragged from: a drag carries a stone's picture under the finger
// and the release over an open slot puts the stone there.
class UIPanelStoneToEquip : public host::Component {
public:
    void Update() override;
    void OnDisable() override;

    void Setup(const HeroProfileData& hero);
    void OnStartDrag(int stoneID);
    // The stone slot under a screen point; nullptr when none.
    UIHeroStoneSlot* FindSlotOnTouch(host::Vector2 screenPoint) const;
    void OnShowStoneInfo(UIStone& card);
    void OnClose();

    HeroProfileData* Hero() const { return m_HeroData.Find(); }

    // Editor-set.
    UIStoneInventory* m_UIStoneInventory = nullptr;
    host::Image* m_ImageDraggingStone = nullptr;
    std::uint32_t m_SlotCastLayerMask = 0;

    int m_StoneID = 0;
    bool IsDragging = false;

private:
    void FollowPointer();
    void Drop();
    void EndDrag();

    StoneHeroKey m_HeroData;
};

}  // namespace quintet
