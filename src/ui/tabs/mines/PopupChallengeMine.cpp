/*
 * Offers a mine challenge and pays for it with a ticket. Setup stores the chosen floor in the
 * profile and fills the popup, and Update keeps the fight button in line with the ticket count.
 * OnFight takes the ticket before Fight asks the director to start, and Fight returns it if no
 * challenge began.
 */
#include "ui/tabs/mines/PopupChallengeMine.h"

#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "data/MineEssenceConfig.h"
#include "host/log/Log.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/mines/MineEnemyPortraits.h"
#include "ui/tabs/mines/MineTexts.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupChallengeMine::Awake() {
    Init(false);
    if (m_ButtonFreeFight != nullptr) GUIManager::AddClickEvent(*m_ButtonFreeFight, [this] { OnFight(); });
}

void PopupChallengeMine::Setup(int mineID) {
    // Stored here because StartMineChallenge is later called without a floor.
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->SetSelectedMineID(mineID);
    MineEnemyPortraits::Show(mineID, m_EnemyImages, m_PanelEnemy);
    SetLabel(m_TextMineFloor, MineTexts::Floor(mineID));
    const GameData* data = GameData::m_Instance;
    if (const MineEssenceConfig* config = data != nullptr ? data->GetMineEssenceConfig(mineID) : nullptr) {
        SetLabel(m_TextRewardGold, config->GetUnlockMinesGold().ToString3());
        SetLabel(m_TextRewardEssence, config->GetUnlockMinesEssence().ToString3());
    }
}

void PopupChallengeMine::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (m_ButtonFreeFight != nullptr) m_ButtonFreeFight->interactable = profile != nullptr && profile->GetTotalMineTicket() > 0;
}

void PopupChallengeMine::OnFight() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    // Checked again because the button is only as fresh as the last Update, and a second click
    // during closing would cost another ticket.
    if (IsClosing || profile == nullptr || profile->GetTotalMineTicket() <= 0) return;
    profile->ConsumeMineTicket();
    Fight();
    EventManager::TriggerEvent(Messages::CollapseTab);
}

// The game mode after the call tells whether the challenge began. With 3 tickets OnFight leaves 2,
// and a refused start brings back 3. The popup closes either way.
void PopupChallengeMine::Fight() {
    IngameManager* director = IngameManager::Instance();
    if (director != nullptr) director->StartMineChallenge();
    // A floor the director refuses starts no fight: its ticket is given back.
    if (director == nullptr || director->GameMode() != GameMode::MINE_CHALLENGE) {
        if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->AddMineTicket(1);
        host::Log::Warning("The mine challenge did not start; its ticket is given back");
    }
    OnClose();
}

}  // namespace quintet
