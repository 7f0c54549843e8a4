/*
 * Takes progress from the profile's passed level through m_Links; without bound values it reads 0.
 */
#include "profile/missions/quests/PassedLevelQuest.h"

#include "profile/faces/MissionProfileValues.h"

namespace quintet {

PassedLevelQuest::PassedLevelQuest(const QuestLinks& links) : Quest(1, 1, MissionTargetID::PASSED_LEVEL) {
    // Bind must come first, since PassedLevel reads the links.
    Bind(links);
    SetCollected(BigNumber(PassedLevel()));
}

int PassedLevelQuest::PassedLevel() const { return m_Links.values != nullptr ? m_Links.values->GetPassedLevel() : 0; }

// Aims one past the best level: 12 passed gives a target of 13.
void PassedLevelQuest::Init() { SetTarget(BigNumber(PassedLevel() + 1)); }

void PassedLevelQuest::Reload() {
    Quest::Reload();
    SetCollected(BigNumber(PassedLevel()));
}

void PassedLevelQuest::OnCollect(BigNumber /*amount*/) {
    const BigNumber before = collected;
    BigNumber count(PassedLevel());
    // An event shows no more than the target, so level 12 against target 10 stores 10; Reload does
    // not cap.
    if (count > targetAmount) count = targetAmount;
    SetCollected(count);
    CheckReached(before);
}

}  // namespace quintet
