/*
 * Keeps a label on the profile's GetEXP balance, written by Setup and again on each UpdateEXP
 * message heard after Awake. Without a profile the label keeps its former text.
 */
#include "ui/tabs/talents/UILevelExperience.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UILevelExperience::Awake() {
    EventManager::StartListening(Messages::UpdateEXP, *this, [this] { UpdateEXP(); });
}

void UILevelExperience::Setup() {
    UpdateEXP();
    // Setup hides the button each time it runs, so a template that leaves it active does not show
    // it.
    if (m_ButtonAdd != nullptr) m_ButtonAdd->gameObject().SetActive(false);
}

void UILevelExperience::UpdateEXP() {
    if (const PlayerProfile* profile = ProfileManager::MyProfile()) SetLabel(m_TextEXP, profile->GetEXP().ToString3());
}

void UILevelExperience::AddEXP() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->AddSkillPoint(BigNumber(kTestPoints), true);
}

}  // namespace quintet
