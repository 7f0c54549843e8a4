#include "battle/flow/CampaignManager.h"

namespace quintet {

void CampaignManager::InitLevel(int level, std::function<void()> onGenerateDone) {
    currentLevel = level;
    onWaveGenerationDone = std::move(onGenerateDone);
}
void CampaignManager::GenerateNextWave() {}
bool CampaignManager::IsGoodToGenerateNextWave() const { return false; }
bool CampaignManager::IsAllEnemyDead() const { return true; }
void CampaignManager::UpdateMode() {}
void CampaignManager::EnemyFight() {}
void CampaignManager::ClearCharacter() {}
void CampaignManager::MarkLose() {}
void CampaignManager::ResetCharacterPosition() {}

}  // namespace quintet
