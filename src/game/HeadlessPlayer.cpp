#include "game/HeadlessPlayer.h"

#include <cstdio>

#include "core/DateText.h"
#include "host/time/Clock.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

void HeadlessPlayer::OnStart() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    if (profile->GetOfflineIncome() > BigNumber()) profile->ApplyOfflineGold(profile->GetOfflineIncome());
}

void HeadlessPlayer::PlayHour() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    if (profile->IsGoodToGetDailyGift()) profile->ClaimDailyGift();
    profile->LevelUp();
    profile->UpWinStreak();
    profile->AddGold(profile->GetGoldEarnFromLastWave(), true);
    for (HeroProfileData* hero : profile->GetAllUnlockedHeroProfiles()) {
        if (hero->IsGoodToUpgrade()) {
            profile->ConsumeGold(hero->GetUpgradePrice());
            profile->LevelupHero(hero->cid, hero->clt);
        }
    }
}

std::string HeadlessPlayer::ProgressLine(int hour) const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    char line[256];
    if (profile == nullptr) {
        std::snprintf(line, sizeof line, "hour %d: no profile", hour);
        return line;
    }
    std::snprintf(line, sizeof line, "hour %d: %s, gold %s, gems %d, heroes %zu, level %d, days played %d", hour,
                  DateText::FormatFixed(host::Clock::Now()).c_str(), profile->GetGold().ToString3().c_str(),
                  profile->GetGem(), profile->GetAllUnlockedHeroProfiles().size(), profile->GetPassedLevel(),
                  profile->GetTotalPlayDate());
    return line;
}

}  // namespace quintet
