#pragma once

#include <functional>
#include <string>

#include "core/Enums.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

namespace quintet {

class Skill;
struct SkillDataConfig;

// One node of the talent tree: its icon, points out of its maximum, dark while it has none,
// covered while its requirement is not met.
class UISkill : public host::Component {
public:
    using SelectAction = std::function<void(const SkillDataConfig&)>;

    void Awake() override;

    void Setup(const std::string& sprite, const SkillDataConfig& config, SelectAction onSelect);
    void UpdateInfo();
    // The node's requirement: none (0), 10 points in node 4, 5 or 6 (−1), else 30 in that node.
    static bool IsGoodToLearnSkill(int requiredID, Class classType);
    void OnSelect();
    void ActiveSelectedBorder(bool isActive);
    int GetSkillID() const;

    host::Image* m_ImageSkill = nullptr;
    host::Text* m_TextPoint = nullptr;
    host::Text* m_TextMaxPoint = nullptr;
    host::GameObject* m_BlackPanel = nullptr;
    host::GameObject* m_LockedPanel = nullptr;
    host::GameObject* m_SelectedBorder = nullptr;
    host::Button* m_ButtonSelect = nullptr;
    const Skill* m_Skill = nullptr;  // read afresh by UpdateInfo: a tree's nodes move as it grows
    const SkillDataConfig* m_SkillDataConfig = nullptr;
    SelectAction m_OnSelect;
};

}  // namespace quintet
