/*
 * Drives one row of a step ladder from the AdsPackage it shares with the panel's other rows. The
 * row stores no progress of its own: State compares its index with the ladder's current index on
 * each call, and Update redraws from the answer. A purchase and a finished video both end in Take,
 * which pays the step, marks it bought on the ladder and has the panel set up the rows again.
 */
#include "ui/shop/UIAdsPackage.h"

#include <string>

#include "core/SpriteManager.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/offers/AdsPackage.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/shop/UIPanelAdsPackage.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

void SetInteractable(host::Button* button, bool interactable) {
    if (button != nullptr && button->interactable != interactable) button->interactable = interactable;
}

}  // namespace

void UIAdsPackage::Awake() {
    if (m_ButtonBuy != nullptr) GUIManager::AddClickEvent(*m_ButtonBuy, [this] { OnBuy(); });
    if (m_ButtonWatch != nullptr) GUIManager::AddClickEvent(*m_ButtonWatch, [this] { OnWatch(); });
}

// The arguments are stored before the check, so a null package or an index past the end still
// replaces the old ones; only the drawing is skipped.
void UIAdsPackage::Setup(UIPanelAdsPackage* panel, AdsPackage* package, std::size_t index) {
    m_Panel = panel;
    m_AdsPackage = package;
    m_Index = index;
    if (package == nullptr || index >= package->sps.size()) return;
    const AdsSalePackage& step = package->sps[index];
    if (m_UIItem != nullptr) m_UIItem->Setup(step.ip);
    const bool ads = step.cy == Currency::ADS;
    SetShown(m_ButtonWatch, ads);
    SetShown(m_ButtonBuy, !ads);
    if (!ads) {
        SetLabel(m_TextPrice, std::to_string(step.p));
        if (const SpriteManager* sprites = SpriteManager::Instance())
            SetSprite(m_ImageCurrency, sprites->GetItemSprite(step.cy == Currency::GOLD ? Item::GOLD : Item::GEM).name());
    }
    Update();
}

AdsPackageState UIAdsPackage::State() const {
    if (m_AdsPackage == nullptr) return AdsPackageState::LOCKED;
    // With ci at 2, rows 0 and 1 are BOUGHT, row 2 is ACTIVE or WAITING, and rows from 3 on are
    // LOCKED. A negative ci counts as 0; cast directly it would become a huge index and mark the
    // rows as bought.
    const auto current = static_cast<std::size_t>(m_AdsPackage->ci < 0 ? 0 : m_AdsPackage->ci);
    if (m_Index < current) return AdsPackageState::BOUGHT;
    if (m_Index > current) return AdsPackageState::LOCKED;
    return m_AdsPackage->IsWaitingTime() ? AdsPackageState::WAITING : AdsPackageState::ACTIVE;
}

bool UIAdsPackage::IsAffordable() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_AdsPackage == nullptr || m_Index >= m_AdsPackage->sps.size()) return false;
    const AdsSalePackage& step = m_AdsPackage->sps[m_Index];
    if (step.cy == Currency::GOLD) return profile->IsEnoughGold(BigNumber(step.p));
    if (step.cy == Currency::GEM) return profile->IsEnoughGem(step.p);
    // A step priced in ADS ends here, which keeps OnBuy from taking it without a video and leaves
    // OnBuy's else branch to GEM alone.
    return false;
}

void UIAdsPackage::Update() {
    const AdsPackageState state = State();
    SetShown(m_PanelTicked, state == AdsPackageState::BOUGHT);
    SetShown(m_PanelWaiting, state == AdsPackageState::WAITING);
    SetShown(m_PanelLocked, state == AdsPackageState::LOCKED);
    if (state == AdsPackageState::WAITING && m_AdsPackage != nullptr)
        SetLabel(m_TextWaitingTime, m_AdsPackage->GetCurrentReloadTime());
    const bool active = state == AdsPackageState::ACTIVE;
    SetInteractable(m_ButtonBuy, active && IsAffordable());
    m_Video.ShowButton(m_ButtonWatch, active);
}

void UIAdsPackage::OnBuy() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || State() != AdsPackageState::ACTIVE || !IsAffordable()) return;
    const AdsSalePackage& step = m_AdsPackage->sps[m_Index];
    if (step.cy == Currency::GOLD) profile->ConsumeGold(BigNumber(step.p));
    else profile->ConsumeGem(step.p);
    Take();
}

void UIAdsPackage::OnWatch() {
    if (State() != AdsPackageState::ACTIVE || m_AdsPackage->sps[m_Index].cy != Currency::ADS) return;
    m_Video.Show(m_AdsType, [this] { OnWatchSuccess(); });
}

void UIAdsPackage::OnWatchSuccess() {
    // Checked again because the step may have been taken, or the ladder may have begun to wait,
    // between the tap and the end of the video.
    if (State() != AdsPackageState::ACTIVE) return;
    Take();
}

// Callers must have found the row ACTIVE, which also rules out a null m_AdsPackage. Refresh runs
// Setup on this row as well as the others.
void UIAdsPackage::Take() {
    ProfileManager* manager = ProfileManager::Instance();
    if (manager == nullptr) return;
    manager->ProcessItemPackage(m_AdsPackage->sps[m_Index].ip);
    m_AdsPackage->BoughtPackage();
    if (m_Panel != nullptr) m_Panel->Refresh();
}

}  // namespace quintet
