/*
 * Runs a timed offer as a cycle: Update counts the cooldown down, Show lowers the spider once the
 * conditions hold, a tap on its box opens the gold offer, and HideSpiderVideo raises it and starts
 * the cooldown again. IsShowing keeps a second Show from starting while one is under way. The box
 * takes taps only once the drop has ended, and the two moves share one tween handle.
 */
#include "ui/offers/UIVideoBoxSpider.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/anim/Animator.h"
#include "host/engine/Seam.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "host/tween/Tweens.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "profile/faces/RemoteValues.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/offers/PopupOfferBox.h"
#include "ui/widgets/RewardedVideo.h"

namespace quintet {

namespace {

constexpr const char* kSpiderTimeKey = "fb_spider_time";

}  // namespace

void UIVideoBoxSpider::Start() {
    EventManager::StartListening(Messages::UpdateRemoteConfigs, *this, [this] { UpdateRemoteConfig(); });
    if (m_ButtonOpenBox != nullptr) GUIManager::AddClickEvent(*m_ButtonOpenBox, [this] { OpenVideoBox(); });
    // The first wait has its own length; the rate applies from the first HideSpiderVideo on.
    m_RewardVideoBoxCooldown = kFirstCooldown;
    Prepare();
}

void UIVideoBoxSpider::Prepare() {
    IsShowing = false;
    SetTapTarget(false);
    if (m_Spider == nullptr) return;
    m_Spider->anchoredPosition = {0.0f, kOutOfSightY};
    // Out of sight and out of the screen's list of buttons.
    m_Spider->gameObject().SetActive(false);
}

void UIVideoBoxSpider::UpdateRemoteConfig() {
    const RemoteValues* remote = host::Seam<RemoteValues>::Current();
    if (remote == nullptr) return;
    // The key has no default: a server without it means no wait at all.
    const double seconds = remote->GetConfigValue(kSpiderTimeKey).value_or(0.0);
    // A negative, infinite or NaN value falls back to 180 s, while 0 is kept. A new rate does not
    // touch a cooldown already running.
    m_RewardVideoBoxRate = std::isfinite(seconds) && seconds >= 0.0 ? static_cast<float>(seconds) : kDefaultRate;
}

bool UIVideoBoxSpider::IsReadyRewardVideoBox() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Nine passed levels are not enough; the tenth opens the offer.
    return profile != nullptr && profile->GetPassedLevel() > 9 && m_RewardVideoBoxCooldown <= 0.0f &&
           RewardedVideo::IsReady() && !IsShowing;
}

void UIVideoBoxSpider::Update() {
    if (m_RewardVideoBoxCooldown > 0.0f) m_RewardVideoBoxCooldown -= host::Time::deltaTime();
    if (IsReadyRewardVideoBox()) Show();
}

void UIVideoBoxSpider::Show() {
    IsShowing = true;
    SetTapTarget(false);
    if (m_Animator != nullptr) m_Animator->SetTrigger("Idle");
    const float left = m_LeftPos != nullptr ? m_LeftPos->anchoredPosition.x : 0.0f;
    const float right = m_RightPos != nullptr ? m_RightPos->anchoredPosition.x : 0.0f;
    const float bottom = m_BottomPos != nullptr ? m_BottomPos->anchoredPosition.y : 0.0f;
    const float x = host::Random::Range(left, right);
    // The stop lies 50 to 100 canvas units below the marker: with the marker at -200, between -250
    // and -300.
    const float y = bottom - host::Random::Range(0.5f, 1.0f) * kUnit;
    m_TargetPos = {x, y, 20.0f};
    if (m_Spider != nullptr) {
        m_Spider->gameObject().SetActive(true);
        // Starting at the target's x makes the drop a straight vertical line.
        m_Spider->anchoredPosition = {x, kThreadTopY};
    }
    MoveSpider({x, y}, &UIVideoBoxSpider::OnDropped);
}

// This leaves the cooldown alone. Called by itself with the cooldown run out, it lets the next
// Update show the spider again, which is why HideSpiderVideo sets the cooldown first.
void UIVideoBoxSpider::Hide() {
    IsShowing = false;
    SetTapTarget(false);
    if (m_Animator != nullptr) m_Animator->SetTrigger("Hide");
    const float x = m_Spider != nullptr ? m_Spider->anchoredPosition.x : 0.0f;
    MoveSpider({x, kThreadTopY}, &UIVideoBoxSpider::OnRaised);
}

void UIVideoBoxSpider::HideSpiderVideo() {
    m_RewardVideoBoxCooldown = m_RewardVideoBoxRate;
    Hide();
}

void UIVideoBoxSpider::OpenVideoBox() {
    // The spider stays down until the offer closes; its box opens the offer once.
    if (!IsShowing || m_ButtonOpenBox == nullptr || !m_ButtonOpenBox->interactable) return;
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupOfferBox*>(manager->GetUICanvasByID(UIID::POPUP_OFFER_BOX)) : nullptr;
    if (popup == nullptr) return;
    // Taps are turned off only after the popup has been found, so a failed lookup leaves the box
    // tappable.
    SetTapTarget(false);
    popup->Setup(WatchVideoRewardType::OFFER_GOLD);
    manager->ShowUIPopup(popup, false);
}

void UIVideoBoxSpider::SetTapTarget(bool interactable) {
    if (m_ButtonOpenBox != nullptr) m_ButtonOpenBox->interactable = interactable;
}

// The move under way is ended first, so that two tweens do not pull at the same position. Without
// a spider the completion step runs at once, and the state still moves on.
void UIVideoBoxSpider::MoveSpider(host::Vector2 to, void (UIVideoBoxSpider::*done)()) {
    m_Move.Kill();
    if (m_Spider == nullptr) {
        (this->*done)();
        return;
    }
    m_Move = host::Tweens::To(*m_Spider, "anchoredPosition", host::TweenValue::Of(to.x, to.y), kMoveSeconds)
                 .OnComplete([this, done] { (this->*done)(); });
}

void UIVideoBoxSpider::OnDropped() {
    // A Hide may have come during the drop, and then the box has to stay untappable.
    if (IsShowing) SetTapTarget(true);
}

void UIVideoBoxSpider::OnRaised() {
    if (m_Animator != nullptr) m_Animator->SetTrigger("Idle");
    // Switched off only at the end of the rise, so that the spider is seen going up; Show switches
    // it on again.
    if (m_Spider != nullptr) m_Spider->gameObject().SetActive(false);
}

}  // namespace quintet
