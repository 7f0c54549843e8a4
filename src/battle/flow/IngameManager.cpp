#include "battle/flow/IngameManager.h"

namespace quintet {

void IngameManager::AwakeSingleton() { m_DirectorSeam = host::Seam<UnitsDirector>::Register(*this); }

void IngameManager::Update() {}
void IngameManager::StartGame() {}
void IngameManager::StartCampaign() { m_CurrentGameMode = GameMode::CAMPAIGN; }
void IngameManager::StartBossFight() { m_CurrentGameMode = GameMode::BOSS_FIGHT; }
void IngameManager::StartMineChallenge() { m_CurrentGameMode = GameMode::MINE_CHALLENGE; }
void IngameManager::PrepareLevel() { IsEndMatch = false; }
void IngameManager::PrepareFight() { m_CurrentPlayState = PlayState::START_ROLL; }
void IngameManager::PrepareNextRoundCampaign(bool /*isResetHeroPos*/) {}
void IngameManager::Fight(float /*power*/) {}
void IngameManager::StopFight() {}
void IngameManager::QuitMatch() {}
void IngameManager::StopCampaignFight() {}
void IngameManager::QuitBossFight() {}
void IngameManager::ClaimBossRewards() {}
void IngameManager::UpdateHeroDamages() {}
void IngameManager::InitDataTeam1() {}
const TeamData* IngameManager::GetTeamData(IngameTeam team) const {
    if (team == IngameTeam::Team1) return &m_TeamData_1;
    if (team == IngameTeam::Team2) return &m_TeamData_2;
    return nullptr;
}
void IngameManager::UpdateHeroStats() {}
void IngameManager::ActiveTapControl(bool /*active*/) {}
void IngameManager::FindGoldOnTouch(host::Vector2 /*screenPoint*/) {}
void IngameManager::TapAttackEnemy() {}
int IngameManager::GetInstageEXP() const { return 0; }
void IngameManager::CheckWin() {}
void IngameManager::MarkKillCharacter(IngameTeam /*team*/) {}
bool IngameManager::IsGoodToWin() const { return false; }
void IngameManager::Win() {}
void IngameManager::Lose() {}
BigNumber IngameManager::AddGold(BigNumber amount) { return amount; }
void IngameManager::DropGoldFromEnemy(BigNumber /*amount*/, host::Vector3 /*position*/) {}
void IngameManager::DropRandomItem(int /*level*/, EnemyType /*enemyType*/, host::Vector3 /*position*/) {}
void IngameManager::AddDamageDeal(IngameTeam /*team*/, int /*heroID*/, Class /*classType*/, BigNumber /*damage*/) {}
host::GameObject* IngameManager::PutEffect(std::string_view /*effectName*/, host::Vector3 /*position*/) { return nullptr; }
void IngameManager::PutEffectImpact(std::string_view /*effectName*/, host::Vector3 /*hitPoint*/) {}
void IngameManager::PutTextDamage(BigNumber /*damage*/, host::Vector3 /*hitPoint*/, DamageType /*type*/) {}
void IngameManager::PutMiss(host::Vector3 /*hitPoint*/, DamageType /*type*/) {}
void IngameManager::PutEffectHeal(BigNumber /*healPoint*/, host::Vector3 /*position*/) {}
void IngameManager::PutSummonEffect(host::Vector3 /*position*/) {}
void IngameManager::PutEffectLevelUp(host::Vector3 /*position*/) {}
void IngameManager::PutEffectLevelUp(int /*slotID*/, int /*heroID*/, Class /*classType*/) {}
void IngameManager::PutTextGold(BigNumber /*gold*/, host::Vector3 /*hitPoint*/) {}
float IngameManager::GetBonusSkillTreeStat(IngameTeam /*team*/, StatType /*stat*/, Class /*classType*/) { return 0.0f; }
host::Transform* IngameManager::GoldIconAnchor() { return nullptr; }
host::Transform* IngameManager::InventoryButtonAnchor() { return nullptr; }

}  // namespace quintet
