/*
 * Connects four box rows to the player's profile and to BoxOpening. Setup gives each row its count
 * and callbacks; a tap comes back through a thin per-kind method into OpenOwned or OpenByGem,
 * which check, open, and refresh the row. The video box goes through m_Video instead. Update
 * repeats the refresh about once a second, so a free or video box that becomes ready appears
 * without a tap.
 */
#include "ui/rewards/UIPanelBox.h"

#include <string>

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/object/GameObject.h"
#include "host/text/UpperCase.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/rewards/BoxOpening.h"
#include "ui/rewards/NormalBoxVideo.h"
#include "ui/rewards/UIBox.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr int kTextUnlockAtLevel = 121;

}  // namespace

void UIPanelBox::Awake() {
    if (m_ButtonNormalBoxVideo != nullptr) GUIManager::AddClickEvent(*m_ButtonNormalBoxVideo, [this] { OnOpenNormalBoxByWatch(); });
}

void UIPanelBox::Setup() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    // Binds one row to its pair of member functions. Rows that are not set are skipped, so a panel
    // may show fewer kinds.
    const auto row = [&](UIBox* box, BoxType type, auto open, auto byGem) {
        if (box == nullptr) return;
        box->Setup(profile->GetRemainingBox(type), type, [this, open](bool isConsume) { (this->*open)(isConsume); },
                   [this, byGem](int price) { (this->*byGem)(price); });
    };
    row(m_UINormalBox, BoxType::NORMAL, &UIPanelBox::OnOpenNormalBox, &UIPanelBox::OpenNormalBoxByGem);
    row(m_UIEpicBox, BoxType::EPIC, &UIPanelBox::OnOpenEpicBox, &UIPanelBox::OpenEpicBoxByGem);
    row(m_UIHeroBox, BoxType::HERO, &UIPanelBox::OnOpenHeroBox, &UIPanelBox::OpenHeroBoxByGem);
    row(m_UIEquipmentBox, BoxType::EQUIPMENT, &UIPanelBox::OnOpenEquipmentBox, &UIPanelBox::OpenEquipmentBoxByGem);
    // Has to follow the row setup, which clears the normal row's free flag.
    UpdateFreeBox();
    UpdateLock();
}

void UIPanelBox::UpdateLock() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile the panel counts as locked. With pw at 4 the lock shows, at 5 it is gone.
    const bool locked = profile == nullptr || profile->pw < kUnlockLevel;
    SetShown(m_PanelLock, locked);
    if (locked && GameData::m_Instance != nullptr) {
        const std::string text = FormatText(GameData::m_Instance->GetGameTextByID(kTextUnlockAtLevel), {std::to_string(kUnlockLevel)});
        SetLabel(m_TextUnlockRequire, host::ToUpperInvariant(text));
    }
}

// The counterpart of the offer in UpdateFreeBox: with pw at 9 neither the video button nor the
// countdown shows, and from 10 on it is one or the other.
bool UIPanelBox::IsAdBoxWaiting() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr && profile->pw >= kVideoBoxLevel && !profile->IsGoodToOpenAdsNormalBox();
}

void UIPanelBox::UpdateFreeBox() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    if (m_UINormalBox != nullptr) m_UINormalBox->ActiveFreeBox(profile->GetFreeBoxAmount() > 0);
    // The video box is offered from the level its countdown starts at, while one is ready; it
    // takes a tap only while a video is.
    const bool offered = profile->pw >= kVideoBoxLevel && profile->IsGoodToOpenAdsNormalBox();
    SetShown(m_ButtonNormalBoxVideo != nullptr ? &m_ButtonNormalBoxVideo->gameObject() : nullptr, offered);
    // The button stays visible but takes no tap while no video can be shown or one is already
    // running.
    if (m_ButtonNormalBoxVideo != nullptr) m_ButtonNormalBoxVideo->interactable = offered && NormalBoxVideo::CanWatch() && !m_Video.IsWaiting();
    const bool waiting = IsAdBoxWaiting();
    SetShown(m_TextNormalBoxRemainTime != nullptr ? &m_TextNormalBoxRemainTime->gameObject() : nullptr, waiting);
    if (waiting) SetLabel(m_TextNormalBoxRemainTime, profile->GetAdsNormalBoxRefill().GetTimeToNextAdd(3, ""));
}

void UIPanelBox::RefreshRow(UIBox* row, BoxType type) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (row != nullptr && profile != nullptr) row->SetRemainningAmount(profile->GetRemainingBox(type));
}

// Counts and buttons are refreshed on the timer, but the countdown text each frame, so it does not
// lag behind by up to a second.
void UIPanelBox::Update() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    m_UpdateTime -= host::Time::deltaTime();
    if (m_UpdateTime <= 0.0f) {
        m_UpdateTime = kRefreshSeconds;
        RefreshRow(m_UINormalBox, BoxType::NORMAL);
        RefreshRow(m_UIEpicBox, BoxType::EPIC);
        UpdateFreeBox();
    }
    if (IsAdBoxWaiting()) SetLabel(m_TextNormalBoxRemainTime, profile->GetAdsNormalBoxRefill().GetTimeToNextAdd(3, ""));
}

void UIPanelBox::OpenOwned(BoxType type, bool isConsume, UIBox* row) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const bool freeBox = profile->GetFreeBoxAmount() > 0;
    // An owned opening needs at least one box of the kind. An opening that consumes nothing is
    // allowed only for a normal box while a free one is ready, so an epic box with isConsume false
    // is refused.
    if (isConsume ? profile->GetRemainingBox(type) < 1 : !(type == BoxType::NORMAL && freeBox)) return;
    // A refused opening returns here, before the free box is used up.
    if (!BoxOpening::Open(type, 1, 1, isConsume)) return;
    if (type == BoxType::NORMAL) {
        if (freeBox) profile->ConsumeFreeBox();
        UpdateFreeBox();
    }
    RefreshRow(row, type);
}

// Gems are taken before the box opens and the result of Open is not looked at, so CanOpen must be
// asked before paying. The box is opened with isConsume false, because the gems already paid for
// it.
void UIPanelBox::OpenByGem(BoxType type, int price, UIBox* row) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !profile->IsEnoughGem(price) || !BoxOpening::CanOpen()) return;
    profile->ConsumeGem(price);
    BoxOpening::Open(type, 1, 1, false);
    if (type != BoxType::NORMAL) RefreshRow(row, type);
    else if (row != nullptr) row->UpdateOpenByGemButton();
}

void UIPanelBox::OnOpenNormalBox(bool isConsume) { OpenOwned(BoxType::NORMAL, isConsume, m_UINormalBox); }
void UIPanelBox::OnOpenEpicBox(bool isConsume) { OpenOwned(BoxType::EPIC, isConsume, m_UIEpicBox); }
void UIPanelBox::OnOpenHeroBox(bool isConsume) { OpenOwned(BoxType::HERO, isConsume, m_UIHeroBox); }
void UIPanelBox::OnOpenEquipmentBox(bool isConsume) { OpenOwned(BoxType::EQUIPMENT, isConsume, m_UIEquipmentBox); }
void UIPanelBox::OpenNormalBoxByGem(int price) { OpenByGem(BoxType::NORMAL, price, m_UINormalBox); }
void UIPanelBox::OpenEpicBoxByGem(int price) { OpenByGem(BoxType::EPIC, price, m_UIEpicBox); }
void UIPanelBox::OpenHeroBoxByGem(int price) { OpenByGem(BoxType::HERO, price, m_UIHeroBox); }
void UIPanelBox::OpenEquipmentBoxByGem(int price) { OpenByGem(BoxType::EQUIPMENT, price, m_UIEquipmentBox); }

void UIPanelBox::OnOpenNormalBoxByWatch() {
    // The refresh runs between using up the video box and opening it, so the button gives way to
    // the countdown at once.
    m_Video.Watch([this] { UpdateFreeBox(); });
}

// Takes the same path as the video's own success and has no effect unless Watch is waiting for
// one.
void UIPanelBox::OnOpenAdsBox() { m_Video.OnSuccess(); }

}  // namespace quintet
