#include "ui/tabs/mines/UIPanelMiner.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/system/PopupMessage.h"
#include "ui/tabs/mines/MineTexts.h"
#include "ui/tabs/mines/UIMinerFloor.h"
#include "ui/tabs/stones/PopupStoneInventory.h"
#include "host/text/UpperCase.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr int kUnlockText = 121;
// Kept as the game has always said it.
constexpr const char* kOopsTitle = "Oops!!!";

void Present(host::Button* button, bool shown, bool interactable) {
    if (button == nullptr) return;
    button->gameObject().SetActive(shown);
    button->interactable = interactable;
}

}  // namespace

void UIPanelMiner::Awake() {
    if (m_ButtonStoneInventory != nullptr) GUIManager::AddClickEvent(*m_ButtonStoneInventory, [this] { OnOpenInventory(); });
    if (m_ButtonAll != nullptr) GUIManager::AddClickEvent(*m_ButtonAll, [this] { OnSelectAll(); });
    if (m_ButtonWorking != nullptr) GUIManager::AddClickEvent(*m_ButtonWorking, [this] { OnSelectWorking(); });
    if (m_ButtonNextFloor != nullptr) GUIManager::AddClickEvent(*m_ButtonNextFloor, [this] { OnNextFloor(); });
    if (m_ButtonPreviousFloor != nullptr) GUIManager::AddClickEvent(*m_ButtonPreviousFloor, [this] { OnPreviousFloor(); });
    EventManager::StartListening(Messages::UpdateMine, *this, [this] { Setup(); });
    EventManager::StartListening(Messages::LockAllMine, *this, [this] { LockAllMine(true); });
    EventManager::StartListening(Messages::ReleaseAllMine, *this, [this] { LockAllMine(false); });
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const int unlocked = profile != nullptr ? profile->GetPassedMines() : 0;
    m_CurrentWorld = unlocked > 0 ? (unlocked - 1) / kFloorsAWorld + 1 : 1;
}

void UIPanelMiner::Setup() {
    UpdateButtonState();
    UpdateStatus();
}

void UIPanelMiner::UpdateButtonState() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const bool all = m_CurrentState == 0;
    Present(m_ButtonAll, true, !all);
    Present(m_ButtonWorking, true, all);
    if (all) {
        for (std::size_t i = 0; i < m_UIMinerFloors.size(); ++i) {
            UIMinerFloor* row = m_UIMinerFloors[i];
            if (row == nullptr) continue;
            row->gameObject().SetActive(true);
            row->Setup(static_cast<int>(i) + m_CurrentWorld * kFloorsAWorld - (kFloorsAWorld - 1));
        }
        Present(m_ButtonNextFloor, true, profile->IsUnlockedMineFloor(m_CurrentWorld * kFloorsAWorld));
        Present(m_ButtonPreviousFloor, m_CurrentWorld > 1, m_CurrentWorld > 1);
        return;
    }
    Present(m_ButtonNextFloor, false, false);
    Present(m_ButtonPreviousFloor, false, false);
    const std::vector<MineData>& working = profile->GetWorkingMineDatas();
    for (std::size_t i = 0; i < m_UIMinerFloors.size(); ++i) {
        UIMinerFloor* row = m_UIMinerFloors[i];
        if (row == nullptr) continue;
        const bool used = i < working.size();
        row->gameObject().SetActive(used);
        if (used) row->Setup(working[i].id);
    }
}

void UIPanelMiner::UpdateStatus() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const bool open = profile->GetPassedMines() > 0 || profile->GetPassedLevel() >= kOpeningLevel;
    SetShown(m_PanelLock, !open);
    if (!open) SetLabel(m_TextUnlockRequire, host::ToUpperInvariant(MineTexts::Format(kUnlockText, kOpeningLevel)));
}

void UIPanelMiner::OnOpenInventory() { PopupStoneInventory::ShowFromMineTab(); }

void UIPanelMiner::OnSelectAll() {
    m_CurrentState = 0;
    UpdateButtonState();
}

void UIPanelMiner::OnSelectWorking() {
    m_CurrentState = 1;
    UpdateButtonState();
}

void UIPanelMiner::OnPreviousFloor() {
    if (m_CurrentWorld <= 1) return;
    --m_CurrentWorld;
    UpdateButtonState();
}

void UIPanelMiner::OnNextFloor() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    if (profile->IsGoodToUnlockNextMineFloor(m_CurrentWorld + 1)) {
        ++m_CurrentWorld;
        UpdateButtonState();
        return;
    }
    GUIManager* manager = GUIManager::Instance();
    auto* message = manager != nullptr ? dynamic_cast<PopupMessage*>(manager->GetUICanvasByID(UIID::POPUP_MESSAGE)) : nullptr;
    if (message == nullptr) return;
    message->Setup(kOopsTitle, MineTexts::Format(kUnlockText, m_CurrentWorld * kLevelsAWorld));
    manager->ShowUIPopup(message, true);
}

void UIPanelMiner::LockAllMine(bool isLock) {
    for (UIMinerFloor* row : m_UIMinerFloors) {
        if (row == nullptr) continue;
        row->IsLockFight = isLock;
        if (row->MineID() > 0) row->UpdateMineStatus();
    }
}

}  // namespace quintet
