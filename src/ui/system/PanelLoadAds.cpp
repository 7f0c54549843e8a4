/*
 * Shows the loading overlay and takes it down on a message or when its time runs out. m_ShowTime
 * is the clock: Show sets it to zero, Update adds the frame time, and at the limit Update rests
 * until the next Show.
 */
#include "ui/system/PanelLoadAds.h"

#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/time/Time.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PanelLoadAds::Start() {
    EventManager::StartListening(Messages::ShowLoadAds, *this, [this] { Show(); });
    EventManager::StartListening(Messages::HideLoadAds, *this, [this] { Hide(); });
    Show();
}

void PanelLoadAds::Show() {
    if (m_PanelLoadAds != nullptr) m_PanelLoadAds->SetActive(true);
    m_ShowTime = 0.0f;
}

void PanelLoadAds::Hide() {
    if (m_PanelLoadAds != nullptr) m_PanelLoadAds->SetActive(false);
}

void PanelLoadAds::Update() {
    if (m_ShowTime >= max_show_time) return;
    m_ShowTime += host::Time::deltaTime();
    // At 1.2 seconds this is int(2.4) % 4, two dots.
    const int dots = static_cast<int>(m_ShowTime * 2.0f) % 4;
    SetLabel(m_TextLoading, "Loading" + std::string(static_cast<std::size_t>(dots), '.'));
    if (m_ShowTime >= max_show_time) Hide();
}

}  // namespace quintet
