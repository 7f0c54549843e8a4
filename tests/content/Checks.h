#pragma once

#include "content/ContentFiles.h"
#include "content/Findings.h"

namespace quintet::content {

// Each check adds what it finds wrong to `findings`; none of them stops at the first problem.
void CheckHeroes(const ContentFiles& files, Findings& findings);
void CheckHeroProgression(const ContentFiles& files, Findings& findings);
void CheckWeapons(const ContentFiles& files, Findings& findings);
void CheckTalents(const ContentFiles& files, Findings& findings);
void CheckEnemies(const ContentFiles& files, Findings& findings);
void CheckLayouts(const ContentFiles& files, Findings& findings);
void CheckEquipment(const ContentFiles& files, Findings& findings);
void CheckRewards(const ContentFiles& files, Findings& findings);
void CheckStones(const ContentFiles& files, Findings& findings);
void CheckMines(const ContentFiles& files, Findings& findings);
void CheckMissions(const ContentFiles& files, Findings& findings);
void CheckStats(const ContentFiles& files, Findings& findings);
void CheckTexts(const ContentFiles& files, Findings& findings);
void CheckRegistries(const ContentFiles& files, Findings& findings);
void CheckUnits(const ContentFiles& files, Findings& findings);
void CheckFiring(const ContentFiles& files, Findings& findings);
// Every authored stat line is one the battle reads from its source (equipment, stones, talents, hero skills).
void CheckStatSources(const ContentFiles& files, Findings& findings);

}  // namespace quintet::content

