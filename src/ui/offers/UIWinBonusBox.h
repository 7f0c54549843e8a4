#pragma once

#include "host/object/Component.h"
#include "ui/widgets/RewardedVideo.h"

namespace host {
class Button;
}  // namespace host

namespace quintet {

class UIProgressBar;

// The HUD's offer after a won level: for 90 seconds a video opens the win box popup with its
// three rewards already granted.
class UIWinBonusBox : public host::Component {
public:
    static constexpr float kOfferSeconds = 90.0f;

    // The template stores the box shown, so that its label wakes with the tree; it hides until Active.
    void Start() override;
    void Update() override;

    void Active();
    // The box's button (an editor binding).
    void OnWatchVideoOpenBox();
    void OnWatchVideoSuccess();
    void OnClose();
    void UpdateProgress();

    // Editor-set.
    UIProgressBar* m_UIProgress = nullptr;
    // Not tappable while no video is ready.
    host::Button* m_ButtonWatch = nullptr;

    float m_MaxTime = kOfferSeconds;
    float m_Time = 0.0f;

private:
    RewardedVideo m_Video;
};

}  // namespace quintet
