/*
 * Carries a screen from registration through opening, animation and closing. Init must run with
 * m_ID set; it caches the components and registers the canvas with GUIManager. Closing normally
 * goes through the manager, which hides the popup and updates its stack. Fades run as host tweens,
 * while slides and moves use the single m_Motion slot that LateUpdate advances, so starting one
 * motion replaces another. IsClosing guards against a repeated close until OnStartOpen clears it.
 */
#include "ui/framework/UICanvas.h"

#include <algorithm>

#include "host/anim/Animator.h"
#include "host/app/Application.h"
#include "host/object/GameObject.h"
#include "host/time/Time.h"
#include "host/tween/Tweens.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "ui/framework/GUIManager.h"

namespace quintet {

namespace {

// Fading in shrinks from 5% oversize to normal, and fading out grows back to it.
constexpr float kFadeScale = 1.05f;

host::Tween Fading(host::Tween tween) {
    tween.SetEase(host::Ease::Flash).SetUpdate(host::TweenUpdate::Late, true);
    return tween;
}

bool IsTallScreen() {
    const int width = host::Application::screenWidth();
    return width > 0 && static_cast<float>(host::Application::screenHeight()) / static_cast<float>(width) >
                            GUIManager::kTallScreenRatio;
}

}  // namespace

void UICanvas::Init(bool isActive) {
    m_RectTransform = gameObject().GetComponent<host::RectTransform>();
    m_Animator = gameObject().GetComponent<host::Animator>();
    m_CanvasGroup = gameObject().GetComponent<host::CanvasGroup>();
    if (GUIManager* manager = GUIManager::Instance()) {
        manager->RegisterUI(*this);
        gameObject().SetActive(isActive);
    } else {
        // The object is left as it is for now: switching it off here would stop LateUpdate, which
        // has to finish the registration.
        m_WaitsForManager = true;
        m_ActiveOnceRegistered = isActive;
    }
    if (IsTallScreen()) {
        if (m_RectTransform != nullptr) {
            const host::Vector2 min = m_RectTransform->offsetMin();
            const host::Vector2 max = m_RectTransform->offsetMax();
            // Keeps the horizontal offsets, pins the bottom and lowers the top edge by 100.
            // m_OffsetY stores the same inset so that slides, which rewrite the whole rectangle,
            // preserve it.
            m_RectTransform->SetRect({min.x, 0.0f}, {max.x, -100.0f});
        }
        m_OffsetY = 100.0f;
    }
    m_IsInit = true;
}

void UICanvas::LateUpdate() {
    if (m_WaitsForManager) {
        m_WaitsForManager = false;
        if (GUIManager* manager = GUIManager::Instance()) manager->RegisterUI(*this);
        gameObject().SetActive(m_ActiveOnceRegistered);
        return;
    }
    if (!m_Motion.apply) return;
    m_Motion.elapsed += host::Time::deltaTime();
    // A motion of zero seconds counts as complete on its first step, which also avoids dividing by
    // zero.
    const float p = m_Motion.seconds > 0.0f ? std::clamp(m_Motion.elapsed / m_Motion.seconds, 0.0f, 1.0f) : 1.0f;
    // Smooths the start and end: p = 0.25 gives 0.0625 * 2.5 = 0.156, p = 0.5 gives 0.5, and p = 1
    // gives exactly 1.
    m_Motion.apply(p * p * (3.0f - 2.0f * p));
    if (m_Motion.elapsed < m_Motion.seconds) return;
    // The slot is emptied before done runs, because done may start a new motion or switch the
    // screen off, and clearing it afterwards would wipe out that new motion.
    Motion finished = std::move(m_Motion);
    m_Motion = {};
    if (finished.done) finished.done();
    if (finished.holdsBackKey) {
        if (GUIManager* manager = GUIManager::Instance()) manager->HoldBackkey(false);
    }
}

void UICanvas::OnDisable() {
    // A slide cut short by a hide must not leave the back key held.
    if (m_Motion.holdsBackKey) {
        if (GUIManager* manager = GUIManager::Instance()) manager->HoldBackkey(false);
    }
    // The interrupted motion is dropped without calling its done.
    m_Motion = {};
}

void UICanvas::OnDestroy() {
    GUIManager* manager = GUIManager::Instance();
    // Another canvas may have registered under the same id since; its entry must survive this
    // one's destruction.
    if (manager != nullptr && manager->GetRegistered(m_ID) == this) manager->RemoveUICanvas(*this);
}

void UICanvas::OnStartOpen() {
    IsClosing = false;
    FadeIn();
}

void UICanvas::OnClose() {
    if (IsClosing) return;
    if (GUIManager* manager = GUIManager::Instance()) manager->HideUIPopup(this, IsAutoRemove, IsOpenPrevious);
    else HidePopup();
    // Set after the hide and before the callback, so a callback that calls OnClose again returns
    // at once.
    IsClosing = true;
    if (CloseCallback) {
        // A copy: the callback may set a new one.
        auto callback = CloseCallback;
        callback();
    }
}

// The end of an outgoing slide: it leaves the stack without running CloseCallback, raising
// PopupClose or reopening the popup below.
void UICanvas::OnClose2() {
    FadeOut();
    if (GUIManager* manager = GUIManager::Instance()) manager->RemoveOpenedCanvas(*this);
    IsClosing = true;
}

void UICanvas::OnClosed() { gameObject().SetActive(false); }

void UICanvas::ShowPanel() { gameObject().SetActive(true); }

void UICanvas::Hide() { gameObject().SetActive(false); }

// A popup shown again during its fade-out would otherwise be switched off when the old scale tween
// completed.
void UICanvas::CancelPendingFadeOut() {
    m_FadeOutAlpha.Kill();
    m_FadeOutScale.Kill();
}

void UICanvas::ShowPopup() {
    CancelPendingFadeOut();
    gameObject().SetActive(true);
    OnStartOpen();
    if (m_Animator != nullptr) {
        if (m_CanvasGroup != nullptr) m_CanvasGroup->alpha = 0.0f;
        // Clears triggers left from an earlier show or hide, so a stale Disappear can't play over
        // this opening.
        m_Animator->ResetTrigger("Appear");
        m_Animator->ResetTrigger("Disappear");
        m_Animator->SetTrigger("Appear");
    }
}

void UICanvas::ShowPopupToSwitch() {
    CancelPendingFadeOut();
    gameObject().SetActive(true);
    if (m_Animator != nullptr) {
        m_Animator->ResetTrigger("Appear");
        m_Animator->ResetTrigger("Disappear");
    }
    if (m_CanvasGroup != nullptr) m_CanvasGroup->alpha = 1.0f;
    OnStartOpen();
}

void UICanvas::FadeIn() {
    host::Transform& own = transform();
    if (!IsUsingFading) {
        own.SetLocalScale({1.0f, 1.0f, 1.0f});
        return;
    }
    if (m_CanvasGroup != nullptr) {
        m_CanvasGroup->alpha = 0.0f;
        Fading(host::Tweens::Fade(*m_CanvasGroup, 1.0f, kFadeSeconds));
    }
    own.SetLocalScale({kFadeScale, kFadeScale, kFadeScale});
    Fading(host::Tweens::Scale(own, 1.0f, kFadeSeconds));
}

void UICanvas::FadeOut() {
    if (!IsUsingFading) {
        gameObject().SetActive(false);
        return;
    }
    if (m_CanvasGroup != nullptr) m_FadeOutAlpha = Fading(host::Tweens::Fade(*m_CanvasGroup, 0.0f, kFadeSeconds));
    host::Ref<host::GameObject> self(gameObject());
    m_FadeOutScale = Fading(host::Tweens::Scale(transform(), kFadeScale, kFadeSeconds));
    // Switching off hangs on the scale tween because the alpha tween exists only with a
    // CanvasGroup. The weak reference covers an object destroyed during the fade.
    m_FadeOutScale.OnComplete([self] {
        if (host::GameObject* object = self.Get()) object->SetActive(false);
    });
}

void UICanvas::SetPosition(host::Vector3 position) { transform().SetPosition(position); }

void UICanvas::SetLocalPosition(host::Vector3 position) { transform().SetLocalPosition(position); }

void UICanvas::SetRect(float left, float top, float right, float bottom) {
    // Right and top are insets, hence the minus signs. Slide passes x and -x, so x = 300 puts both
    // side offsets at 300: the screen shifts without changing width.
    if (m_RectTransform != nullptr) m_RectTransform->SetRect({left, bottom}, {-right, -top});
}

void UICanvas::StartMotion(float seconds, bool holdsBackKey, std::function<void(float)> apply,
                           std::function<void()> done) {
    // The replaced motion will not reach its own release, so its hold on the back key is given up
    // here.
    if (m_Motion.holdsBackKey && !holdsBackKey) {
        if (GUIManager* manager = GUIManager::Instance()) manager->HoldBackkey(false);
    }
    m_Motion = {std::move(apply), std::move(done), seconds, 0.0f, holdsBackKey};
    if (holdsBackKey) {
        if (GUIManager* manager = GUIManager::Instance()) manager->HoldBackkey(true);
    }
}

void UICanvas::Slide(float from, float to, bool closeAfter) {
    // Puts the screen at its starting point now, since the first step comes only in LateUpdate.
    SetRect(from, m_OffsetY, -from, 0.0f);
    StartMotion(
        kSlideSeconds, true,
        [this, from, to](float s) {
            const float x = from + (to - from) * s;
            SetRect(x, m_OffsetY, -x, 0.0f);
        },
        closeAfter ? std::function<void()>([this] { OnClose2(); }) : std::function<void()>());
}

// Positive offsets lie to the right, so this starts at +kSlideDistance and ends at 0.
void UICanvas::MoveRightToCenter() { Slide(kSlideDistance, 0.0f, false); }

void UICanvas::MoveLeftToCenter() { Slide(-kSlideDistance, 0.0f, false); }

void UICanvas::MoveCenterToLeft() { Slide(0.0f, -kSlideDistance, true); }

void UICanvas::MoveCenterToRight() { Slide(0.0f, kSlideDistance, true); }

void UICanvas::MoveContentTopToMid() {
    host::RectTransform* content = m_Content;
    if (content == nullptr) return;
    host::Ref<host::RectTransform> held(*content);
    content->transform().SetLocalPosition({0.0f, 1920.0f, 0.0f});
    // The content drops from 1920 to 0, passing 960 at s = 0.5; the weak reference lets it be
    // destroyed on the way.
    StartMotion(0.3f, false, [held](float s) {
        if (host::RectTransform* moved = held.Get()) moved->transform().SetLocalPosition({0.0f, 1920.0f * (1.0f - s), 0.0f});
    }, {});
}

void UICanvas::MoveToTarget(host::Vector3 start, host::Vector3 end, float seconds, std::function<void()> callback) {
    transform().SetLocalPosition(start);
    // A negative duration becomes 0, so the screen reaches the end point on the next LateUpdate
    // that runs the motion. The callback is lost if another motion or a hide cuts this one short.
    StartMotion(std::max(seconds, 0.0f), false, [this, start, end](float s) {
        transform().SetLocalPosition(start + (end - start) * s);
    }, std::move(callback));
}

}  // namespace quintet
