#pragma once

#include <memory>

#include "host/object/Component.h"

namespace host {
class Button;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class Quest;
class UIProgressBar;

// The standing quest to pass a campaign level for skill points: its progress and its claim.
class UIQuestLevelSkillPoint : public host::Component {
public:
    void Awake() override;
    void Update() override { UpdateStatus(); }

    void Setup();
    void UpdateStatus();
    void OnClaim();

    host::Transform* m_SkillPointPos = nullptr;
    host::Text* m_TextQuestDescription = nullptr;
    host::Text* m_TextRewardAmount = nullptr;
    host::Button* m_ButtonClaim = nullptr;
    UIProgressBar* m_UIProgress = nullptr;
    // The quest manager's quest; replaced there at each claim.
    std::weak_ptr<Quest> m_Quest;

private:
    bool IsClaimable(const std::shared_ptr<Quest>& quest) const;
};

}  // namespace quintet
