/*
 * Init stores the mine ID; the two queries return constants that do not depend on m_Enemies, and
 * the other methods defined here leave all state unchanged.
 */
#include "battle/flow/MineChallengeManager.h"

namespace quintet {

void MineChallengeManager::Init(int mineID) { m_MineID = mineID; }
void MineChallengeManager::Fight() {}
void MineChallengeManager::EnemyFight() {}
bool MineChallengeManager::IsGoodToWin() const { return false; }
bool MineChallengeManager::IsAllEnemyDead() const { return true; }
void MineChallengeManager::ClearEnemy() {}
void MineChallengeManager::MarkLose() {}
void MineChallengeManager::Win() {}
void MineChallengeManager::Lose() {}

}  // namespace quintet
