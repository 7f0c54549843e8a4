/*
 * Shows one box kind and reports taps; what a tap opens or costs is decided by the callbacks given
 * in Setup. The remaining count and the free flag are the only state behind the buttons, and each
 * setter of them ends in UpdateOpenButton.
 */
#include "ui/rewards/UIBox.h"

#include <string>

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/rewards/BoxOpening.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr int kTextBoxContent = 337;

}  // namespace

void UIBox::Awake() {
    if (m_ButtonOpen != nullptr) GUIManager::AddClickEvent(*m_ButtonOpen, [this] { OnOpen(); });
    if (m_ButtonFree != nullptr) GUIManager::AddClickEvent(*m_ButtonFree, [this] { OnOpenFree(); });
    if (m_ButtonOpenByGem != nullptr) GUIManager::AddClickEvent(*m_ButtonOpenByGem, [this] { OnOpenByGem(); });
}

void UIBox::OnEnable() {
    SetLabel(m_TextPrice, std::to_string(m_Price));
    if (const GameData* data = GameData::m_Instance) {
        SetLabel(m_TextDes, FormatText(data->GetGameTextByID(kTextBoxContent), {std::to_string(m_RewardAmount)}));
    }
    UpdateOpenButton();
}

void UIBox::Setup(int remain, BoxType boxType, std::function<void(bool)> openCallback,
                  std::function<void(int)> openByGemCallback) {
    m_BoxType = boxType;
    m_OnOpenCallback = std::move(openCallback);
    m_OnOpenByGemCallback = std::move(openByGemCallback);
    // A row set up again drops its free offer until ActiveFreeBox is called, so the owner calls
    // that after Setup.
    m_IsFree = false;
    SetRemainningAmount(remain);
}

void UIBox::SetRemainningAmount(int remain) {
    m_RemainingBox = remain;
    SetLabel(m_TextRemainingBox, std::to_string(remain));
    UpdateOpenButton();
}

void UIBox::ActiveFreeBox(bool isFree) {
    m_IsFree = isFree;
    UpdateOpenButton();
}

// Exactly one way to open is offered: free first, then owned, then gems. With 2 boxes left and the
// free flag set only the free button shows; without the flag, the open button; at 0 boxes, the gem
// button.
void UIBox::UpdateOpenButton() {
    SetShown(m_ButtonFree, m_IsFree);
    if (m_IsFree) {
        SetShown(m_ButtonOpen, false);
        SetShown(m_ButtonOpenByGem, false);
        return;
    }
    SetShown(m_ButtonOpen, m_RemainingBox > 0);
    SetShown(m_ButtonOpenByGem, m_RemainingBox <= 0);
    UpdateOpenByGemButton();
}

void UIBox::UpdateOpenByGemButton() {
    if (const PlayerProfile* profile = ProfileManager::MyProfile()) {
        BoxOpening::ShowGemPrice(m_ButtonOpenByGem, m_TextPrice, m_Price, *profile);
    }
}

void UIBox::OnOpen() {
    if (m_OnOpenCallback) m_OnOpenCallback(true);
}

// The argument tells the owner whether to take an owned box: false here, true in OnOpen.
void UIBox::OnOpenFree() {
    if (m_OnOpenCallback) m_OnOpenCallback(false);
}

void UIBox::OnOpenByGem() {
    if (m_OnOpenByGemCallback) m_OnOpenByGemCallback(m_Price);
}

}  // namespace quintet
