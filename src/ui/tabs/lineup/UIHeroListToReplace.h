#pragma once

#include <functional>
#include <vector>

#include "core/Enums.h"
#include "core/MiniPool.h"
#include "host/object/Component.h"
#include "host/resources/Templates.h"
#include "ui/widgets/UIHeroIcon.h"

namespace host {
class Transform;
}

namespace quintet {

class HeroProfileData;

// The comparison's candidates: one icon per owned hero outside the line-up.
class UIHeroListToReplace : public host::Component {
public:
    // The list comes in the owned-hero order.
    void Setup(const std::vector<HeroProfileData*>& heroes);
    void OnSelect(int slotID, int cid, Class classType);
    UIHeroIcon* GetHeroIcon(int cid, Class classType) const;

    const host::Template* m_UIHeroIconTemplate = nullptr;
    host::Transform* m_UIHeroParent = nullptr;
    MiniPool<UIHeroIcon> m_UIHeroIcons;
    std::function<void(int cid, Class classType)> m_OnSelect;
    int m_TotalHero = 0;
};

}  // namespace quintet
