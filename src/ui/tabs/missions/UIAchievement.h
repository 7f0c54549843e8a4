#pragma once

#include <memory>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

class Achievement;
class UIItem;
class UIProgressBar;

// One achievement: its current level's progress and reward, with Go or Claim, ticked when every
// level is done.
class UIAchievement : public host::Component {
public:
    void Awake() override;

    void Setup(std::shared_ptr<Achievement> achievement);
    void UpdateButtonClaim();
    // Only the current level, completed and unclaimed, of an achievement not yet done.
    void OnClaim();
    void OnGo();

    const std::shared_ptr<Achievement>& GetAchievement() const { return m_Achievement; }

    UIItem* m_UIItem = nullptr;
    host::Button* m_ButtonClaim = nullptr;
    host::Button* m_ButtonGo = nullptr;
    UIProgressBar* m_UIProgressBar = nullptr;
    host::Text* m_TextAchievementDescription = nullptr;
    host::GameObject* m_DoneTicked = nullptr;

private:
    std::shared_ptr<Achievement> m_Achievement;
};

}  // namespace quintet
