/*
 * Lists the achievements in claim order. Setup takes the manager's list, sorts it by group and
 * gives each entry to a pooled row; it runs when the tab opens and again on each
 * CheckQuestOrAchievementClaim message, so rows change place after a claim.
 */
#include "ui/tabs/missions/UIPanelAchievement.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "ui/widgets/PoolRows.h"
#include "profile/missions/achievements/Achievement.h"
#include "profile/missions/achievements/AchievementManager.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

namespace {

// Smaller sorts higher: 0 claimable, 1 unfinished or already claimed, 2 all levels done. The last
// is tested first, so a finished achievement never counts as claimable.
int Group(Achievement& achievement) {
    if (achievement.IsCompletedAll()) return 2;
    return achievement.IsCompleted() && !achievement.isClaimed ? 0 : 1;
}

}  // namespace

void UIPanelAchievement::Awake() {
    EventManager::StartListening(Messages::CheckQuestOrAchievementClaim, *this, [this] { Setup(); });
}

std::vector<std::shared_ptr<Achievement>> UIPanelAchievement::SortedAchievements(std::vector<std::shared_ptr<Achievement>> list) {
    // Nulls go first, because Group dereferences each entry.
    std::erase(list, nullptr);
    // Each group read once: the comparison must see a fixed key.
    std::vector<std::pair<int, std::shared_ptr<Achievement>>> keyed;
    keyed.reserve(list.size());
    // std::move is only a cast here; the pointer is moved inside emplace_back, after Group has
    // read the achievement.
    for (auto& achievement : list) keyed.emplace_back(Group(*achievement), std::move(achievement));
    // Compares groups alone and relies on stability for the rest: A, B, C, D in groups 1, 0, 2, 0
    // become B, D, A, C.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<Achievement>> sorted;
    sorted.reserve(keyed.size());
    for (auto& [group, achievement] : keyed) sorted.push_back(std::move(achievement));
    return sorted;
}

void UIPanelAchievement::Setup() {
    ProfileManager* manager = ProfileManager::Instance();
    if (manager == nullptr) return;
    const std::vector<std::shared_ptr<Achievement>> list = SortedAchievements(manager->GetAchievementManager().GetAchievements());
    ShowPoolRows(m_UIAchievements, list.size(), m_UIAchievementTemplate, m_UIAchievemenParent, "UIPanelAchievement",
                 [&list](UIAchievement& row, std::size_t i) { row.Setup(list[i]); });
}

}  // namespace quintet
