/*
 * Offers one selected box kind at a time, as a single box or as ten for the price of nine.
 * Selecting an icon sets m_BoxType, and UpdateBox derives everything else from it: preview,
 * sprites, count, prices and buttons. The four tap handlers check their own condition and then
 * meet in Open, which hands over to BoxOpening and refreshes the panel. Setup must run before icon
 * taps have an effect, since it gives the icons their callback.
 */
#include "ui/rewards/UIPanelBox2.h"

#include <cstdio>

#include "data/DropTables.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/rewards/BoxOpening.h"
#include "ui/rewards/UIBox2.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIPanelBox2::Awake() {
    if (m_ButtonOpen != nullptr) GUIManager::AddClickEvent(*m_ButtonOpen, [this] { OnOpenBox(); });
    if (m_ButtonOpenX10 != nullptr) GUIManager::AddClickEvent(*m_ButtonOpenX10, [this] { OnOpenBox10(); });
    if (m_ButtonOpen_Gem != nullptr) GUIManager::AddClickEvent(*m_ButtonOpen_Gem, [this] { OnOpenBox_Gem(); });
    if (m_ButtonOpenX10_Gem != nullptr) GUIManager::AddClickEvent(*m_ButtonOpenX10_Gem, [this] { OnOpenBox10_Gem(); });
}

void UIPanelBox2::OnEnable() { UpdateOpenStatus(); }

// Position of a kind in both m_PreviewRewards and m_BoxSprites, so these must be filled in the
// order normal, epic, hero, equipment. Other kinds fall back to the normal box, as they do in
// IconOf.
int UIPanelBox2::IndexOf(BoxType type) {
    switch (type) {
        case BoxType::EPIC: return 1;
        case BoxType::HERO: return 2;
        case BoxType::EQUIPMENT: return 3;
        default: return 0;
    }
}

UIBox2* UIPanelBox2::IconOf(BoxType type) const {
    switch (type) {
        case BoxType::EPIC: return m_UIEpicBox;
        case BoxType::HERO: return m_UIHeroBox;
        case BoxType::EQUIPMENT: return m_UIEquipmentBox;
        default: return m_UINormalBox;
    }
}

void UIPanelBox2::Setup() {
    m_BoxType = BoxType::NORMAL;
    for (UIBox2* icon : {m_UINormalBox, m_UIEpicBox, m_UIHeroBox, m_UIEquipmentBox}) {
        if (icon != nullptr) icon->Setup([this](BoxType type) { OnSelectBoxType(type); });
    }
    UpdateBox();
}

void UIPanelBox2::OnSelectBoxType(BoxType type) {
    m_BoxType = type;
    UpdateBox();
}

void UIPanelBox2::UpdateBox() {
    UIBox2* icon = IconOf(m_BoxType);
    m_SelectedUIBox = icon != nullptr ? &icon->transform() : nullptr;
    const int index = IndexOf(m_BoxType);
    for (std::size_t i = 0; i < m_PreviewRewards.size(); ++i) SetShown(m_PreviewRewards[i], static_cast<int>(i) == index);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    char owned[16];
    std::snprintf(owned, sizeof owned, "%d", profile != nullptr ? profile->GetRemainingBox(m_BoxType) : 0);
    SetLabel(m_TextRemaining, owned);
    // Both prices have to be set before UpdateOpenStatus below, which shows them on the gem
    // buttons.
    m_Price1 = DropTables::GetBoxGemPrice(m_BoxType);
    m_Price10 = DropTables::GetBoxGemPriceX10(m_BoxType);
    // With too few sprites the images keep what they showed before.
    if (static_cast<std::size_t>(index) < m_BoxSprites.size()) {
        SetSprite(m_ImageBox, m_BoxSprites[static_cast<std::size_t>(index)]);
        SetSprite(m_ImageBox2, m_BoxSprites[static_cast<std::size_t>(index)]);
    }
    UpdateOpenStatus();
}

// Each size shows either its owned button or its gem button. With 5 boxes owned, one opens from
// stock while ten cost gems; with 9, both open from stock.
void UIPanelBox2::UpdateOpenStatus() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const int owned = profile->GetRemainingBox(m_BoxType);
    SetShown(m_ButtonOpen, owned > 0);
    SetShown(m_ButtonOpen_Gem, owned <= 0);
    SetShown(m_ButtonOpenX10, owned >= 9);
    SetShown(m_ButtonOpenX10_Gem, owned < 9);
    if (m_ButtonOpen != nullptr) m_ButtonOpen->interactable = owned > 0;
    if (m_ButtonOpenX10 != nullptr) m_ButtonOpenX10->interactable = owned >= 9;
    BoxOpening::ShowGemPrice(m_ButtonOpen_Gem, m_TextPrice1, m_Price1, *profile);
    BoxOpening::ShowGemPrice(m_ButtonOpenX10_Gem, m_TextPrice10, m_Price10, *profile);
}

void UIPanelBox2::Update() {
    // Copied every frame, so the border stays on the icon even if the layout moves it.
    if (m_SelectedBorder != nullptr && m_SelectedUIBox != nullptr) m_SelectedBorder->SetPosition(m_SelectedUIBox->position());
}

// Shared end of the four handlers, which have already checked that there is a profile. The refresh
// comes last, so the count and buttons reflect the boxes and gems just spent.
void UIPanelBox2::Open(int amount, int consumeAmount, bool isConsume) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (!BoxOpening::Open(m_BoxType, amount, consumeAmount, isConsume)) return;
    // Kept as it stands: any normal-box opening here also uses up a ready free box.
    if (m_BoxType == BoxType::NORMAL && profile->GetFreeBoxAmount() > 0) profile->ConsumeFreeBox();
    UpdateBox();
}

void UIPanelBox2::OnOpenBox() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !BoxOpening::IsOpenable(m_BoxType) || profile->GetRemainingBox(m_BoxType) < 1) return;
    Open(1, 1, true);
}

void UIPanelBox2::OnOpenBox10() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !BoxOpening::IsOpenable(m_BoxType) || profile->GetRemainingBox(m_BoxType) < 9) return;
    // Opens ten boxes and takes nine, which is why the check above asks for nine. With 12 owned, 3
    // are left.
    Open(10, 9, true);
}

void UIPanelBox2::OnOpenBox_Gem() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    // CanOpen is asked before the gems are taken, because Open has no way to give them back if the
    // opening is refused.
    if (profile == nullptr || !BoxOpening::IsOpenable(m_BoxType) || !profile->IsEnoughGem(m_Price1) || !BoxOpening::CanOpen()) return;
    profile->ConsumeGem(m_Price1);
    Open(1, 1, false);
}

void UIPanelBox2::OnOpenBox10_Gem() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !BoxOpening::IsOpenable(m_BoxType) || !profile->IsEnoughGem(m_Price10) || !BoxOpening::CanOpen()) return;
    profile->ConsumeGem(m_Price10);
    // The gems have paid, so isConsume is false and PopupOpenBox takes none of the nine.
    Open(10, 9, false);
}

// No callback is needed here: OnSuccess tests for an empty one, and the icons read their counts
// each frame.
void UIPanelBox2::OnOpenNormalBoxByWatch() { m_Video.Watch(nullptr); }

void UIPanelBox2::OnOpenAdsBox() { m_Video.OnSuccess(); }

}  // namespace quintet
