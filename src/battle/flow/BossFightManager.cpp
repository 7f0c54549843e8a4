/*
 * Gives the mode's actions empty bodies, so calling them changes no state. Both queries return
 * constants: IsGoodToWin is false and IsAllEnemyDead is true, whatever m_Enemies holds.
 */
#include "battle/flow/BossFightManager.h"

namespace quintet {

void BossFightManager::Init(BossFightData& /*bossFightData*/) {}
void BossFightManager::UpdateMode() {}
void BossFightManager::EnemyFight() {}
void BossFightManager::Fight() {}
void BossFightManager::StopFight() {}
void BossFightManager::ClearEnemy() {}
void BossFightManager::SummonCreep() {}
void BossFightManager::FightingTimeUp() {}
void BossFightManager::OnBossDamaged() {}
void BossFightManager::OnBossDead() {}
bool BossFightManager::IsGoodToWin() const { return false; }
bool BossFightManager::IsAllEnemyDead() const { return true; }

}  // namespace quintet
