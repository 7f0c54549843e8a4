#pragma once

#include <functional>

#include "core/UIID.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/object/Ref.h"
#include "host/tween/Tween.h"

namespace host {
class Animator;
class CanvasGroup;
class RectTransform;
}  // namespace host

namespace quintet {

// The base of every screen and popup: it registers with the screen manager under its id, holds
// the open and close steps screens override, and runs the fades (unscaled, so popups open while
// the game is paused) and the sideways slides (scaled, holding the back key).
class UICanvas : public host::Component {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.45f;
    static constexpr float kSlideDistance = 1440.0f;

    explicit UICanvas(UIID id = UIID::PANEL_INGAME) : m_ID(id) {}

    void Awake() override { Init(false); }
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Registers with the screen manager, then leaves the screen active or not. Made before the
    // manager (a scene's build wakes the manager last), the screen registers at the end of the
    // frame, then takes the state asked.
    void Init(bool isActive);
    int ID() const { return static_cast<int>(m_ID); }

    virtual void OnStartOpen();
    virtual void OnOpened() {}
    virtual void OnBack() { OnClose(); }
    // Hides the popup through the screen manager, then runs the close callback. A close while
    // already closing does nothing, so an override's follow-up runs once: overrides return
    // early when `IsClosing` was set on entry.
    virtual void OnClose();
    virtual void OnClose2();
    virtual void OnClosing() {}
    virtual void OnClosed();

    void ShowPanel();
    void Hide();
    // Activates, runs the open step and the "Appear" animation.
    void ShowPopup();
    void HidePopup() { FadeOut(); }
    void ShowPopupToSwitch();
    void FadeIn();
    void FadeOut();

    void SetPosition(host::Vector3 position);
    void SetLocalPosition(host::Vector3 position);
    // Offsets from the parent's edges: min = (left, bottom), max = (-right, -top).
    void SetRect(float left, float top, float right, float bottom);

    void MoveRightToCenter();
    void MoveLeftToCenter();
    void MoveCenterToLeft();
    void MoveCenterToRight();
    void MoveContentTopToMid();
    void MoveToTarget(host::Vector3 start, host::Vector3 end, float seconds, std::function<void()> callback);
    bool IsMoving() const { return static_cast<bool>(m_Motion.apply); }

    host::RectTransform* RectTransform() const { return m_RectTransform; }
    bool isAutomaticClose() const { return IsAutomaticClose; }
    bool IsInit() const { return m_IsInit; }
    float OffsetY() const { return m_OffsetY; }

    UIID m_ID;
    bool IsAvoidBackKey = false;
    bool IsOpenPrevious = true;
    bool IsAutoRemove = false;
    bool IsUsingFading = true;
    bool IsAutomaticClose = false;
    bool IsClosing = false;
    std::function<void()> CloseCallback;
    // Editor-set: the inner content the top-to-middle move carries.
    host::RectTransform* m_Content = nullptr;

private:
    // One smoothstep movement a frame at a time, at the end of the frame in scaled time.
    struct Motion {
        std::function<void(float)> apply;
        std::function<void()> done;
        float seconds = 0.0f;
        float elapsed = 0.0f;
        bool holdsBackKey = false;
    };
    void StartMotion(float seconds, bool holdsBackKey, std::function<void(float)> apply, std::function<void()> done);
    void Slide(float from, float to, bool closeAfter);
    void CancelPendingFadeOut();

    host::RectTransform* m_RectTransform = nullptr;
    host::Animator* m_Animator = nullptr;
    host::CanvasGroup* m_CanvasGroup = nullptr;
    host::Tween m_FadeOutAlpha;
    host::Tween m_FadeOutScale;
    Motion m_Motion;
    float m_OffsetY = 0.0f;
    bool m_IsInit = false;
    bool m_WaitsForManager = false;
    // A screen that stays shown (the HUD) stays shown when it registers late.
    bool m_ActiveOnceRegistered = false;
};

}  // namespace quintet
