/*
 * Turns each answer into a stored state, a callback and an action. Yes stores 1 and no stores 2,
 * while later stores nothing; the callback runs before the link opens or the popup closes.
 */
#include "ui/system/PopupRateGame.h"

#include "host/app/Application.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"

namespace quintet {

void PopupRateGame::Awake() {
    m_ID = UIID::POPUP_RATE_GAME;
    Init(false);
    if (m_BtnNo != nullptr) GUIManager::AddClickEvent(*m_BtnNo, [this] { OnNo(); });
    if (m_BtnYes != nullptr) GUIManager::AddClickEvent(*m_BtnYes, [this] { OnRate(); });
    if (m_ButtonClose != nullptr) GUIManager::AddClickEvent(*m_ButtonClose, [this] { OnLater(); });
}

void PopupRateGame::Setup() {
    // Records in the profile that the request is being shown, apart from the answer given later.
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->ShowRateGame();
}

// The callback is optional and stays set after it has run.
void PopupRateGame::RunCallback() const {
    if (m_CloseCallback) m_CloseCallback();
}

void PopupRateGame::OnRate() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->SetRateGameState(1);
    RunCallback();
    host::Application::OpenURL(linkRate);
}

void PopupRateGame::OnNo() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->SetRateGameState(2);
    RunCallback();
    OnClose();
}

void PopupRateGame::OnLater() {
    RunCallback();
    OnClose();
}

}  // namespace quintet
