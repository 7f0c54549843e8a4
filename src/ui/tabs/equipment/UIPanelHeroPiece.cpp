/*
 * Shows one pooled row for each hero record of the profile, refilling the rows on every Setup;
 * without a profile it returns early and leaves the rows as they were.
 */
#include "ui/tabs/equipment/UIPanelHeroPiece.h"

#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/tabs/equipment/PoolRows.h"

namespace quintet {

void UIPanelHeroPiece::Setup() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    ShowPoolRows(m_UIHeroPieces, m_UIHeroPieceTemplate, m_UIHeroPieceParent, profile->GetAllHeroProfiles(),
                 [](UIHeroPiece& row, const HeroProfileData* hero) { row.Setup(*hero); }, "UIPanelHeroPiece");
}

}  // namespace quintet
