/*
 * Writes the profile's gem count to the label in full digits, leaving the last text when there is
 * no profile.
 */
#include "ui/widgets/UIGem.h"

#include <string>

#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIGem::Update() {
    if (const PlayerProfile* profile = ProfileManager::MyProfile()) SetLabel(m_TextGem, std::to_string(profile->GetGem()));
}

}  // namespace quintet
