/*
 * Rewrites the countdown label from the profile on each update; with no profile the last text
 * stays.
 */
#include "ui/boss/PopupBossChallengeWait.h"

#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupBossChallengeWait::Update() {
    if (const PlayerProfile* profile = ProfileManager::MyProfile())
        SetLabel(m_TextRemainingTime, profile->GetTimeToNextBossFight());
}

}  // namespace quintet
