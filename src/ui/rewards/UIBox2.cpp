#include "ui/rewards/UIBox2.h"

#include <string>

#include <cstdio>

#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIBox2::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const int owned = profile->GetRemainingBox(m_BoxType);
    // Counts stay small: the text fits in place, so a steady frame allocates nothing.
    char text[16];
    std::snprintf(text, sizeof text, "%d", owned);
    SetLabel(m_TextAmount, text);
    SetShown(m_NotifyPoint, owned > 0);
}

void UIBox2::OnClick() {
    if (m_OnClickCallback) m_OnClickCallback(m_BoxType);
}

}  // namespace quintet
