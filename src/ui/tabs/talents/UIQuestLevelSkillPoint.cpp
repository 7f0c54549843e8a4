/*
 * Shows the quest manager's skill-point level quest and pays its reward. Setup fetches the current
 * quest, keeps a weak reference and fills the texts and bar, and runs again after a level-up or
 * claim. UpdateStatus, called each frame, enables the claim button from the quest's state. OnClaim
 * pays first, then advances the quest and redraws.
 */
#include "ui/tabs/talents/UIQuestLevelSkillPoint.h"

#include "battle/flow/GameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "host/ui/Button.h"
#include "profile/missions/Quest.h"
#include "profile/missions/quests/QuestManager.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

std::shared_ptr<Quest> ManagersQuest() {
    ProfileManager* manager = ProfileManager::Instance();
    if (manager == nullptr || ProfileManager::MyProfile() == nullptr) return nullptr;
    return manager->GetQuestManager().GetSkillPointLevelQuest();
}

}  // namespace

void UIQuestLevelSkillPoint::Awake() {
    if (m_ButtonClaim != nullptr) GUIManager::AddClickEvent(*m_ButtonClaim, [this] { OnClaim(); }, false);
    EventManager::StartListening(Messages::LevelUp, *this, [this] { Setup(); });
}

void UIQuestLevelSkillPoint::Setup() {
    const std::shared_ptr<Quest> quest = ManagersQuest();
    // Stored even when null, so a quest shown earlier cannot be claimed once the manager has none.
    m_Quest = quest;
    if (quest == nullptr) return;
    SetLabel(m_TextQuestDescription, quest->GetDescription());
    SetLabel(m_TextRewardAmount, "x" + quest->GetRewardAmount().ToString3());
    if (m_UIProgress != nullptr) {
        const float progress = quest->GetProgress();
        // Only the bar is capped: a progress of 1.4 fills it to 1.0, while the text comes from the
        // quest itself.
        m_UIProgress->SetProgress(progress > 1.0f ? 1.0f : progress);
        m_UIProgress->SetTextProgress(quest->GetProgressString());
    }
}

bool UIQuestLevelSkillPoint::IsClaimable(const std::shared_ptr<Quest>& quest) const {
    return quest != nullptr && quest->IsCompleted() && !quest->IsClaimed();
}

void UIQuestLevelSkillPoint::UpdateStatus() {
    if (m_ButtonClaim == nullptr) return;
    const std::shared_ptr<Quest> quest = m_Quest.lock();
    // If the quest has expired, the button keeps its last state and OnClaim does the refusing.
    if (quest != nullptr) m_ButtonClaim->interactable = IsClaimable(quest);
}

void UIQuestLevelSkillPoint::OnClaim() {
    const std::shared_ptr<Quest> quest = m_Quest.lock();
    // A second tap after the quest moved on finds another quest at the manager: nothing to pay.
    if (!IsClaimable(quest) || quest != ManagersQuest()) return;
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    // Read before the quest is advanced, so the payment and the animation use the same amount.
    const int amount = quest->GetRewardAmount().ToInt();
    profile->AddSkillPoint(BigNumber(amount), true);
    // Instance() needs no null test here: the quest matched a non-null result of ManagersQuest,
    // which requires a manager.
    ProfileManager::Instance()->GetQuestManager().LevelUpSkillPointQuest();
    Setup();
    GameManager* game = GameManager::Instance();
    const SpriteManager* sprites = SpriteManager::Instance();
    // The flying reward is only for show; if a piece is absent, the points are already paid.
    if (game != nullptr && sprites != nullptr && m_ButtonClaim != nullptr && m_SkillPointPos != nullptr)
        game->BlowReward(sprites->GetItemSprite(Item::SKILL_POINT), amount, m_ButtonClaim->transform().position(),
                         *m_SkillPointPos, "");
}

}  // namespace quintet
