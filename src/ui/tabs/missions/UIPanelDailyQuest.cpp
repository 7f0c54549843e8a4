/*
 * Keeps the daily quest list, the streak bar and the time to the next day current. Setup refreshes
 * the label's text, sorts the profile's quests into pooled rows and updates the streak; claim and
 * daily reset messages run it again. Streak and text messages refresh just their own part, while
 * Update rewrites the time label when m_Second reports a change.
 */
#include "ui/tabs/missions/UIPanelDailyQuest.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "profile/missions/daily/DailyQuest.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/PoolRows.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// ID of the game text placed before the remaining time.
constexpr int kDailyRewardText = 322;

// Claimed is tested first, since a claimed quest may also be completed and would otherwise sort to
// the top.
int Group(const DailyQuest& quest) {
    if (quest.IsClaimed()) return 2;
    return quest.IsCompleted() ? 0 : 1;
}

}  // namespace

void UIPanelDailyQuest::Awake() {
    // Listening from creation: a hidden panel stays current for its next showing.
    EventManager::StartListening(Messages::CheckQuestOrAchievementClaim, *this, [this] { Setup(); });
    EventManager::StartListening(Messages::UpdateQuestStreak, *this, [this] { UpdateQuestStreak(); });
    EventManager::StartListening(Messages::UpdateText, *this, [this] { UpdateText(); });
    EventManager::StartListening(Messages::ResetDaily, *this, [this] { Setup(); });
}

void UIPanelDailyQuest::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // The profile is checked first, so m_Second is not asked while there is no time to show.
    if (profile == nullptr || !m_Second.Changed()) return;
    SetLabel(m_TextTimeToNextDay, m_DailyRewardText + " " + profile->GetTimeToNextDay());
}

void UIPanelDailyQuest::UpdateText() {
    const GameData* data = GameData::m_Instance;
    // Without game data the prefix is empty and the label shows the time alone, after a space.
    m_DailyRewardText = data != nullptr ? data->GetGameTextByID(kDailyRewardText) : std::string();
    // Resets the gate in Update so that the new prefix reaches the label without waiting for the
    // time to move on.
    m_Second.Reset();
}

std::vector<std::shared_ptr<DailyQuest>> UIPanelDailyQuest::SortedQuests(std::vector<std::shared_ptr<DailyQuest>> quests) {
    std::erase(quests, nullptr);
    // Unfinished, claimed, completed becomes completed, unfinished, claimed; quests in the same
    // group keep the profile's order.
    std::stable_sort(quests.begin(), quests.end(),
                     [](const auto& a, const auto& b) { return Group(*a) < Group(*b); });
    return quests;
}

void UIPanelDailyQuest::Setup() {
    // Ahead of the profile check, so the prefix is refreshed even when there are no quests to
    // list.
    UpdateText();
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const std::vector<std::shared_ptr<DailyQuest>> quests = SortedQuests(profile->GetDailyQuests());
    ShowPoolRows(m_UIDailyQuests, quests.size(), m_UIDailyQuestTemplate, m_UIDailyQuestParent, "UIPanelDailyQuest",
                 [&quests](UIDailyQuest& row, std::size_t i) { row.Setup(quests[i]); });
    UpdateQuestStreak();
}

void UIPanelDailyQuest::UpdateQuestStreak() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_CompletedQuestStreak == nullptr) return;
    const int claimed = profile->GetTotalCompletedQuest();
    // Both sides are cast because integer division would give 0 for any count below kStreakLength.
    // The text below shows the same two numbers.
    m_CompletedQuestStreak->SetProgress(static_cast<float>(claimed) / static_cast<float>(kStreakLength));
    m_CompletedQuestStreak->SetTextProgress(std::to_string(claimed) + "/" + std::to_string(kStreakLength));
}

}  // namespace quintet
