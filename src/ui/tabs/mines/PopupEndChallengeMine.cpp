#include "ui/tabs/mines/PopupEndChallengeMine.h"

#include "battle/flow/IngameManager.h"
#include "data/GameData.h"
#include "data/MineEssenceConfig.h"
#include "ui/tabs/mines/MineTexts.h"
#include "ui/tabs/mines/PopupClaimMine.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr int kVictoryText = 232;

}  // namespace

void PopupEndChallengeMine::Setup(int mineID) {
    SetLabel(m_TextResult, MineTexts::Upper(kVictoryText));
    SetLabel(m_TextFloor, MineTexts::Floor(mineID));
    const GameData* data = GameData::m_Instance;
    const MineEssenceConfig* config = data != nullptr ? data->GetMineEssenceConfig(mineID) : nullptr;
    SetupRewards(config != nullptr ? config->GetUnlockRewards() : std::vector<ItemPackage>{});
}

void PopupEndChallengeMine::SetupRewards(const std::vector<ItemPackage>& rewards) {
    ShowAndGrantMineRewards(rewards, m_UIRewards, m_UIRewardTemplate, m_UIRewardParent);
}

void PopupEndChallengeMine::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    if (IngameManager* director = IngameManager::Instance()) director->StartCampaign();
}

}  // namespace quintet
