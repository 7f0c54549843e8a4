/*
 * Draws one talent node from the player's profile. Setup ties the node to its config and click
 * handler and draws it once. After that, each UpdateSkillInfor message sends it through UpdateInfo
 * again, so points spent elsewhere show up here. Until Setup has run, a redraw or a click does
 * nothing and the id reads 0.
 */
#include "ui/tabs/talents/UISkill.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/SkillDataConfig.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/talents/TalentTrainer.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UISkill::Awake() {
    if (m_ButtonSelect != nullptr) GUIManager::AddClickEvent(*m_ButtonSelect, [this] { OnSelect(); }, false);
    EventManager::StartListening(Messages::UpdateSkillInfor, *this, [this] { UpdateInfo(); });
}

void UISkill::Setup(const std::string& sprite, const SkillDataConfig& config, SelectAction onSelect) {
    SetSprite(m_ImageSkill, sprite);
    // Kept by address, not copied: the config must outlive this node.
    m_SkillDataConfig = &config;
    m_OnSelect = std::move(onSelect);
    SetLabel(m_TextMaxPoint, "/" + std::to_string(config.maxPoint));
    UpdateInfo();
    ActiveSelectedBorder(false);
}

void UISkill::UpdateInfo() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_SkillDataConfig == nullptr) return;
    m_Skill = profile->GetClassSkill(m_SkillDataConfig->id, m_SkillDataConfig->classType);
    // A skill the profile does not hold counts as 0 points, which keeps the dark panel up.
    const int points = m_Skill != nullptr ? m_Skill->p : 0;
    SetShown(m_BlackPanel, points <= 0);
    SetLabel(m_TextPoint, std::to_string(points));
    SetShown(m_LockedPanel, !IsGoodToLearnSkill(m_SkillDataConfig->requiredID, m_SkillDataConfig->classType));
}

bool UISkill::IsGoodToLearnSkill(int requiredID, Class classType) {
    if (requiredID == 0) return true;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const ClassSkillTree* tree = profile != nullptr ? profile->GetClassSkillTree(classType) : nullptr;
    if (tree == nullptr) return false;
    // A stand-alone config that carries just the requirement. The class is already settled by the
    // choice of tree, so classType is not filled in.
    SkillDataConfig node;
    node.requiredID = requiredID;
    return TalentTrainer::IsSkillOpen(*tree, node);
}

void UISkill::OnSelect() {
    if (m_OnSelect && m_SkillDataConfig != nullptr) m_OnSelect(*m_SkillDataConfig);
}

void UISkill::ActiveSelectedBorder(bool isActive) { SetShown(m_SelectedBorder, isActive); }

int UISkill::GetSkillID() const { return m_SkillDataConfig != nullptr ? m_SkillDataConfig->id : 0; }

}  // namespace quintet
