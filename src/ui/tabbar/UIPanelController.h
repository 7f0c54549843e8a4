#pragma once

#include "core/UIState.h"
#include "host/object/GameObject.h"
#include "host/object/Singleton.h"

namespace host {
class Button;
class Image;
class RectTransform;
}  // namespace host

namespace quintet {

// The sliding panel under the battlefield that carries the bar's pages, at half or full height.
// It approaches its target by a quarter of the distance a frame, so its speed follows the frame
// rate; while it moves its blocker swallows taps.
class UIPanelController : public host::Singleton<UIPanelController, host::SingletonRule::KeepLatest> {
public:
    static constexpr float kApproach = 0.25f;
    static constexpr float kArrived = 0.05f;

    void Start() override;
    void Update() override;

    void Collapse();
    void Expand();
    void ExpandnCollapse();
    void LockExtend(bool isLock) { IsLockExtend = isLock; }
    // The panel's top edge from its parent's top (negative downwards).
    float TopOffset() const;

    host::RectTransform* m_Rect = nullptr;
    UIState m_State = UIState::FULL;
    UIState m_TargetState = UIState::HALF;
    host::Button* m_ButtonCollapse = nullptr;
    float m_TargetFull = -350.0f;
    float m_TargetHalf = -1118.0f;
    float m_Duration = kApproach;
    host::GameObject* m_Blocker = nullptr;
    host::GameObject* m_PanelBlack = nullptr;
    host::Image* m_ImageNarrow = nullptr;
    bool IsLockExtend = false;
    bool isMoving = false;

protected:
    void AwakeSingleton() override;

private:
    void SetTopOffset(float y);
};

}  // namespace quintet
