#pragma once

#include <memory>
#include <vector>

#include "core/MiniPool.h"
#include "host/object/Component.h"
#include "host/resources/Templates.h"
#include "ui/tabs/missions/UIAchievement.h"

namespace host {
class Transform;
}

namespace quintet {

class Achievement;

// The achievement tab of the mission popup: claimable levels first, achievements done last.
class UIPanelAchievement : public host::Component {
public:
    void Awake() override;

    void Setup();
    // The rows' order: a claimable level, then the rest, then every level done; the manager's
    // order within each group.
    static std::vector<std::shared_ptr<Achievement>> SortedAchievements(std::vector<std::shared_ptr<Achievement>> list);

    const host::Template* m_UIAchievementTemplate = nullptr;
    host::Transform* m_UIAchievemenParent = nullptr;
    MiniPool<UIAchievement> m_UIAchievements;
};

}  // namespace quintet
