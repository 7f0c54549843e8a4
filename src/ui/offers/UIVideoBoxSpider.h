#pragma once

#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/tween/Tween.h"

namespace host {
class Animator;
class Button;
class RectTransform;
}  // namespace host

namespace quintet {

// The spider that drops down on its thread with a gift box, from time to time while a rewarded
// video is ready; its box opens the gold offer. It moves in its own canvas units: the markers and
// the spider are its children.
class UIVideoBoxSpider : public host::Component {
public:
    static constexpr float kDefaultRate = 180.0f;
    static constexpr float kFirstCooldown = 90.0f;
    static constexpr float kMoveSeconds = 1.0f;
    // A unit of the drop's height, in canvas units.
    static constexpr float kUnit = 100.0f;
    // Where the spider waits out of sight, and the top of its thread.
    static constexpr float kOutOfSightY = 30.0f * kUnit;
    static constexpr float kThreadTopY = 2.0f * kUnit;

    // The first run: the remote rate's listener, the box's tap, the first cooldown, out of sight.
    void Start() override;
    void Update() override;

    void Prepare();
    // "fb_spider_time" in seconds when the remote configuration has a usable one.
    void UpdateRemoteConfig();
    bool IsReadyRewardVideoBox() const;
    void Show();
    void Hide();
    void ShowVideoSpider() { Show(); }
    // The offer closed: the next spider comes a rate later.
    void HideSpiderVideo();
    void OpenVideoBox();

    // Editor-set.
    host::RectTransform* m_Spider = nullptr;
    host::Animator* m_Animator = nullptr;
    host::RectTransform* m_LeftPos = nullptr;
    host::RectTransform* m_RightPos = nullptr;
    host::RectTransform* m_BottomPos = nullptr;
    host::Button* m_ButtonOpenBox = nullptr;

    host::Vector3 m_TargetPos;
    bool IsShowing = false;
    float m_RewardVideoBoxRate = kDefaultRate;
    float m_RewardVideoBoxCooldown = 0.0f;

private:
    void SetTapTarget(bool interactable);
    void MoveSpider(host::Vector2 to, void (UIVideoBoxSpider::*done)());
    void OnDropped();
    void OnRaised();

    host::Tween m_Move;
};

}  // namespace quintet
