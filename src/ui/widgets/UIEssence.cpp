#include "ui/widgets/UIEssence.h"

#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

// Copies the profile's essence into the label, which keeps its last text while there is no
// profile.
void UIEssence::Update() {
    if (const PlayerProfile* profile = ProfileManager::MyProfile()) SetLabel(m_TextEssence, profile->GetEssence().ToString3());
}

}  // namespace quintet
