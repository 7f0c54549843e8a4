#pragma once

#include <vector>

#include "host/object/Component.h"
#include "ui/tabs/stones/StoneHeroKey.h"

namespace quintet {

class HeroProfileData;
class UIHeroStoneSlot;
class UIPanelStoneToEquip;

// A hero's stone slots, as many open as the hero's rank; a tap on an open slot brings up the
// stacks to drag from, a tap on a held stone (with the stacks up) its details.
class UIPanelHeroStone : public host::Component {
public:
    void Setup(const HeroProfileData* hero);
    void UpdateStones();
    void OnClickSlot(int stoneID);
    void OnRemoveStone(int slotID, int stoneID);

    HeroProfileData* Hero() const { return m_HeroData.Find(); }

    // Editor-set.
    UIPanelStoneToEquip* m_UIPanelStoneToEquip = nullptr;
    std::vector<UIHeroStoneSlot*> m_UIHeroStoneSlot;

private:
    StoneHeroKey m_HeroData;
};

}  // namespace quintet
