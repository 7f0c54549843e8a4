/*
 * Shows one pooled row for each package that GetAllMisc returns; without a profile it returns
 * early and leaves the rows untouched.
 */
#include "ui/tabs/equipment/UIPanelMisc.h"

#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/tabs/equipment/PoolRows.h"

namespace quintet {

void UIPanelMisc::Setup() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    ShowPoolRows(m_UIItems, m_UIItemTemplate, m_UIItemParent, profile->GetAllMisc(),
                 [](UIItem& row, const ItemPackage& package) { row.Setup(package); }, "UIPanelMisc");
}

}  // namespace quintet
