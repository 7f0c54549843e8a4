#pragma once

#include <memory>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

class DailyQuest;
class UIItem;
class UIProgressBar;
class UIStars;

// One daily quest: its progress, reward and stars, with Go, Watch or Claim.
class UIDailyQuest : public host::Component {
public:
    void Awake() override;

    void Setup(std::shared_ptr<DailyQuest> quest);
    void UpdateButtonClaim();
    // Only a completed quest not yet claimed is claimed: the streak's gifts count each claim.
    void OnClaim();
    void OnWatchVideo();
    void OnWatchSuccess();
    void OnGo();

    const std::shared_ptr<DailyQuest>& Quest() const { return m_DailyQuest; }

    UIItem* m_UIItem = nullptr;
    host::Button* m_ButtonClaim = nullptr;
    host::Button* m_ButtonGo = nullptr;
    host::Button* m_ButtonWatch = nullptr;
    UIProgressBar* m_UIProgressBar = nullptr;
    host::Text* m_TextQuestDescription = nullptr;
    host::GameObject* m_DoneTicked = nullptr;
    UIStars* m_UIStars = nullptr;

private:
    std::shared_ptr<DailyQuest> m_DailyQuest;
};

}  // namespace quintet
