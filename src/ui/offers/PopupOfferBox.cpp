/*
 * Runs the spider's offer, which is either gold or a mystery box. Setup picks the type and fills
 * its panel, and OnEnable holds back the close and claim buttons for a moment. Closing pays the
 * basic gold, while a successful video closes the popup first and then adds the extra gold or
 * opens the box. OnClose is therefore the shared step that both ways out go through.
 */
#include "ui/offers/PopupOfferBox.h"

#include <string>

#include "core/SpriteManager.h"
#include "data/BoxType.h"
#include "data/GameData.h"
#include "host/coroutine/Coroutine.h"
#include "host/engine/Seam.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/offers/OfferHud.h"
#include "ui/offers/UIVideoBoxSpider.h"
#include "ui/rewards/PopupOpenBox.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// The parameters are taken by value because a coroutine keeps copies of them across the wait,
// while references could dangle. Each object is looked up again afterwards, as it may be gone by
// then.
host::Coroutine ShowButtonsAfter(host::Ref<host::GameObject> first, host::Ref<host::GameObject> second, float seconds) {
    co_await host::WaitForSecondsRealtime{seconds};
    if (host::GameObject* live = first.Get()) live->SetActive(true);
    if (host::GameObject* live = second.Get()) live->SetActive(true);
}

host::Ref<host::GameObject> ButtonObjectOf(host::Button* button) {
    return button != nullptr ? host::Ref<host::GameObject>(button->gameObject()) : host::Ref<host::GameObject>();
}

// Reached only after a successful video; a plain close does not count for the mission.
void NotifySpiderBox() {
    if (MissionNotifier* missions = host::Seam<MissionNotifier>::Current())
        missions->NotifyMission(static_cast<int>(MissionTargetID::OPEN_SPIDER_BOX), "1");
}

}  // namespace

// Close and claim do the same thing, so a gold offer is paid whichever of the two is tapped.
void PopupOfferBox::Awake() {
    UICanvas::Awake();
    if (m_ButtonWatch != nullptr) GUIManager::AddClickEvent(*m_ButtonWatch, [this] { OnWatch(); });
    if (m_ButtonWatchGold != nullptr) GUIManager::AddClickEvent(*m_ButtonWatchGold, [this] { OnWatch(); });
    if (m_ButtonClose != nullptr) GUIManager::AddClickEvent(*m_ButtonClose, [this] { OnClose(); });
    if (m_ButtonClaimGold != nullptr) GUIManager::AddClickEvent(*m_ButtonClaimGold, [this] { OnClose(); });
}

void PopupOfferBox::OnEnable() {
    SetShown(m_ButtonClose, false);
    SetShown(m_ButtonClaimGold, false);
    StartCoroutine(ShowButtonsAfter(ButtonObjectOf(m_ButtonClose), ButtonObjectOf(m_ButtonClaimGold), kCloseDelaySeconds));
}

void PopupOfferBox::Update() {
    m_Video.ShowButton(m_ButtonWatch);
    m_Video.ShowButton(m_ButtonWatchGold);
}

// Cancelling first keeps a video asked for in an earlier opening from paying out on this one. Both
// panels are hidden before one is shown, as the popup is reused for either type.
void PopupOfferBox::Setup(WatchVideoRewardType type) {
    m_Video.Cancel();
    m_Type = type;
    SetShown(m_PanelGold, false);
    SetShown(m_PanelMysteryBox, false);
    if (type == WatchVideoRewardType::OFFER_GOLD) SetupGold();
    else if (type == WatchVideoRewardType::OFFER_MYSTERY_BOX) SetupMysteryBox();
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->ChangeBoxOfferType();
}

void PopupOfferBox::SetupGold() {
    SetShown(m_PanelGold, true);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // The offer is fifteen times the last wave's gold, but at least 25000. With 1000 a wave, 15000
    // is raised to 25000; with 2000 a wave, 30000 stands.
    m_GoldOffer = profile != nullptr ? profile->GetGoldEarnFromLastWave() * BigNumber(kGoldWaves) : BigNumber();
    if (m_GoldOffer <= BigNumber(kGoldFloor)) m_GoldOffer = BigNumber(kGoldFloor);
    SetLabel(m_TextGoldEarn, m_GoldOffer.ToString3());
}

void PopupOfferBox::SetupMysteryBox() {
    SetShown(m_PanelMysteryBox, true);
    const GameData* data = GameData::m_Instance;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Cleared before the early return, so that a hero from an earlier opening is not kept.
    m_TopPrizeHero = nullptr;
    if (data == nullptr || profile == nullptr) return;
    // Until a first mystery box has been opened the top prize is a fixed warrior; after that it is
    // a random new hero.
    m_TopPrizeHero = profile->GetTotalOpenedMysteryBox() == 0 ? data->GetHeroDataConfig(kFirstTopPrizeHero, Class::WARRIOR)
                                                               : data->GetRandomNewHero();
    const SpriteManager* sprites = SpriteManager::Instance();
    if (sprites != nullptr && m_TopPrizeHero != nullptr)
        SetSprite(m_ImageTopPrize, sprites->GetHeroSprite(m_TopPrizeHero->id, m_TopPrizeHero->classType).name());
}

// The IsClosing check keeps a second tap from paying again. A mystery box offer stops after
// releasing the spider, since it owes nothing without a video.
void PopupOfferBox::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    if (UIVideoBoxSpider* spider = OfferHud::Spider()) spider->HideSpiderVideo();
    if (m_Type != WatchVideoRewardType::OFFER_GOLD) return;
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->AddGold(m_GoldOffer, false);
    if (m_ButtonClaimGold != nullptr) OfferHud::FlyGold(m_ButtonClaimGold->gameObject());
}

void PopupOfferBox::OnWatch() {
    if (IsClosing) return;
    m_Video.Show(std::string(WatchVideoRewardTypeName(m_Type)), [this] { OnWatchSuccess(); });
}

// For gold, OnClose has already paid the offer once and four more are added here: an offer of
// 30000 gives 30000 + 120000 = 150000, five times in all.
void PopupOfferBox::OnWatchSuccess() {
    // Closed meanwhile: the close paid what this opening offered.
    if (IsClosing) return;
    if (m_Type == WatchVideoRewardType::OFFER_GOLD) {
        OnClose();
        if (PlayerProfile* profile = ProfileManager::MyProfile())
            profile->AddGold(m_GoldOffer * BigNumber(kVideoGoldTimes), false);
        if (m_ButtonWatchGold != nullptr) OfferHud::FlyGold(m_ButtonWatchGold->gameObject());
        NotifySpiderBox();
        return;
    }
    if (m_Type != WatchVideoRewardType::OFFER_MYSTERY_BOX) return;
    PlayerProfile* profile = ProfileManager::MyProfile();
    // Must be read before the count is increased below, or the first box would no longer be seen
    // as the first.
    const bool isFirst = profile != nullptr && profile->GetTotalOpenedMysteryBox() == 0;
    OnClose();
    if (profile != nullptr) profile->IncreaseTotalOpenMysteryBox();
    OpenMysteryBox(isFirst);
    NotifySpiderBox();
}

void PopupOfferBox::OpenMysteryBox(bool isFirst) {
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupOpenBox*>(manager->GetUICanvasByID(UIID::POPUP_OPEN_BOX)) : nullptr;
    if (popup == nullptr) return;
    // Only the first box is given the hero shown on the offer; later ones pass null.
    popup->Setup(BoxType::RARE, 1, 1, !isFirst, isFirst ? m_TopPrizeHero : nullptr);
    manager->ShowUIPopup(popup, false);
}

}  // namespace quintet
