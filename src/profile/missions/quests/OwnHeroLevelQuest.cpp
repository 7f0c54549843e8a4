/*
 * Replaces the stored progress with a fresh hero count, which is 0 when no values are bound.
 */
#include "profile/missions/quests/OwnHeroLevelQuest.h"

#include "data/TextFormat.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

int OwnHeroLevelQuest::CountHeroes() const {
    return m_Links.values != nullptr ? m_Links.values->CountUnlockedHeroesAtLevel(RequiredLevel()) : 0;
}

void OwnHeroLevelQuest::Reload() {
    // The base reload runs first so that the fresh count has the last word on progress.
    Quest::Reload();
    SetCollected(BigNumber(CountHeroes()));
}

void OwnHeroLevelQuest::OnCollect(BigNumber /*amount*/) {
    // The old count is saved before SetCollected overwrites it, because CheckReached needs it.
    const BigNumber before = collected;
    SetCollected(BigNumber(CountHeroes()));
    CheckReached(before);
}

std::string OwnHeroLevelQuest::GetDescription() const {
    if (!qif) return "Default Description";
    // The format takes the number of heroes first and their required level second.
    return FormatText(DescriptionFormat(), {targetAmount.ToString(), std::to_string(RequiredLevel())});
}

}  // namespace quintet
