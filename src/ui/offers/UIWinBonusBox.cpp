/*
 * Counts a timed offer down and, once its video has been watched, hands over to the win box popup.
 * Active refills the clock but does not switch the object on, and Update drains it and closes the
 * offer at zero. A clock at zero or below means that no offer stands, so taps are ignored.
 */
#include "ui/offers/UIWinBonusBox.h"

#include <algorithm>

#include "host/object/GameObject.h"
#include "host/time/Time.h"
#include "ui/framework/GUIManager.h"
#include "ui/offers/PopupOfferWinBox.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

void UIWinBonusBox::Active() {
    m_Video.Cancel();
    m_MaxTime = m_Time = kOfferSeconds;
    UpdateProgress();
}

void UIWinBonusBox::Start() {
    // An Active that came before the first Start has already filled the clock, and that offer
    // stays up.
    if (m_Time <= 0.0f) OnClose();
}

void UIWinBonusBox::Update() {
    m_Video.ShowButton(m_ButtonWatch);
    if (m_Time <= 0.0f) return;
    m_Time -= host::Time::deltaTime();
    if (m_Time <= 0.0f) {
        m_Time = 0.0f;
        UpdateProgress();
        OnClose();
        return;
    }
    UpdateProgress();
}

void UIWinBonusBox::UpdateProgress() {
    // With 45 of 90 seconds left the bar stands at one half.
    if (m_UIProgress != nullptr && m_MaxTime > 0.0f) m_UIProgress->SetProgress(std::min(m_Time / m_MaxTime, 1.0f));
}

void UIWinBonusBox::OnWatchVideoOpenBox() {
    if (m_Time <= 0.0f) return;
    m_Video.Show(WatchVideoRewardType::WIN_BOX, [this] { OnWatchVideoSuccess(); });
}

// A video started while the offer stood pays even when the offer ran out during it.
void UIWinBonusBox::OnWatchVideoSuccess() {
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupOfferWinBox*>(manager->GetUICanvasByID(UIID::POPUP_OFFER_WIN_BOX))
                                     : nullptr;
    if (popup == nullptr) return;
    popup->Setup();
    popup->OnWatchSuccess();
    manager->ShowUIPopup(popup, false);
    OnClose();
}

void UIWinBonusBox::OnClose() {
    m_Time = 0.0f;
    gameObject().SetActive(false);
}

}  // namespace quintet
