/*
 * Runs a prize wheel from the paid tap to the granted prize and its display. Setup fills the slot
 * list and the chance table, so it has to come before a spin. The tap handlers take a ticket, a
 * free spin or an ad spin, set m_SpinType and call Spin, which starts SpinSequence or, with the
 * animation off, draws and grants at once. Both kinds of spin grant through ProcessRewardByID and
 * show the package it returns. IsSpinning keeps Setup, the tap handlers and the button refresh out
 * while the wheel turns.
 */
#include "ui/wheel/UIPanelSpin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "data/SpinPackage.h"
#include "host/anim/Animator.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/random/Random.h"
#include "host/storage/PlayerPrefs.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "host/engine/Seam.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/faces/RewardGranter.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/wheel/UISpinPiece.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr int kTextWatchAds = 206;
constexpr float kPrizeSeconds = 1.5f;
constexpr float kSettleSeconds = 0.5f;
// The pointer sits this far past a slot's edge on the wheel art.
constexpr float kPointerOffset = 51.0f;

// Relies on the order of the Item enum: a value placed between WEAPON_ITEM and BOOTS_ITEM counts
// as equipment here.
bool IsConcreteEquipment(Item item) { return item >= Item::WEAPON_ITEM && item <= Item::BOOTS_ITEM; }

void Hold(bool hold) {
    if (GUIManager* manager = GUIManager::Instance()) manager->HoldBackkey(hold);
}

}  // namespace

void UIPanelSpin::SetButtonShown(host::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

void UIPanelSpin::SetInteractable(host::Button* button, bool interactable) {
    if (button != nullptr) button->interactable = interactable;
}

void UIPanelSpin::Awake() {
    const auto wire = [](host::Button* button, std::function<void()> call) {
        if (button != nullptr) GUIManager::AddClickEvent(*button, std::move(call));
    };
    wire(m_ButtonSpin, [this] { OnSpin(); });
    wire(m_ButtonSpin10, [this] { OnSpin10Time(); });
    wire(m_ButtonFree, [this] { OnSpinFree(); });
    wire(m_ButtonWatch, [this] { OnSpinByWatch(); });
    wire(m_ButtonSkipCutScene, [this] { OnSkipCutscene(); });
    EventManager::StartListening(Messages::OnWatchSuccess, *this, [this] { OnWatchSuccess(); });
    EventManager::StartListening(Messages::UpdateTickets, *this, [this] { UpdateTickets(); });
    EventManager::StartListening(Messages::SpinLevelUp, *this, [this] { Setup(); });
}

void UIPanelSpin::OnEnable() { UpdateButtonStatus(); }

void UIPanelSpin::Setup() {
    // A spin under way keeps its slots, locks and back key until it ends.
    if (IsSpinning) return;
    const GameData* data = GameData::m_Instance;
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (data == nullptr || profile == nullptr) return;
    m_StringWatchAds = data->GetGameTextByID(kTextWatchAds);
    EventManager::TriggerEvent(Messages::FloatHUD);
    SetShown(m_PrizeObject, false);
    Hold(false);
    const int level = profile->GetSpinedLevel();
    m_RewardChanceTable.ClearTable();
    m_SpinRewardPackages = data->GetSpinePackages();
    const BigNumber gold = profile->GetGoldEarnFromLastWave();
    const SpriteManager* sprites = SpriteManager::Instance();
    for (std::size_t i = 0; i < m_SpinRewardPackages.size(); ++i) {
        const SpinPackage& slot = *m_SpinRewardPackages[i];
        BigNumber amount = slot.GetAmount(level);
        // Gold slots scale with the last wave: an amount of 2 with 100 gold earned shows 600.
        // ProcessRewardByID repeats this rule for the grant, so change both together.
        if (slot.item.item == Item::GOLD) amount = amount * gold * BigNumber(3);
        if (i < m_UISpinPieces.size() && m_UISpinPieces[i] != nullptr) {
            const bool marked = slot.item.item == Item::EQUIP_ITEM || slot.item.item == Item::RANDOM_HERO_PIECE;
            m_UISpinPieces[i]->Setup(sprites != nullptr ? slot.GetSprite().name() : slot.spriteName, amount.ToString(4), marked);
            // Has to follow the piece's Setup, which hides the marker.
            if (slot.item.item == Item::RANDOM_HERO_PIECE) m_UISpinPieces[i]->ShowHeroPiece(true);
        }
        // The table holds slot indices weighted by chance, so a draw serves directly as an id for
        // ProcessRewardByID. A slot without a face is added too.
        m_RewardChanceTable.AddItem(static_cast<int>(i), static_cast<int>(slot.chance));
    }
    for (host::Image* highlight : m_HightlightImages) {
        if (highlight != nullptr) highlight->SetAlpha(0.0f);
    }
    m_PreviousHightlightImage = nullptr;
    m_CurrentHighlightImage = nullptr;
    // No slot equals -1, so the next UpdateCurrentSlot sees a change and lights the slot under the
    // pointer again.
    m_CurretSlotImage = -1;
    SetShown(m_Panel10Rewards, false);
    SetShown(m_ButtonBox, false);
    UpdateTickets();
    UpdateSkipCutsceneButton();
}

void UIPanelSpin::UpdateTickets() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", profile->GetRemainingSpinTime());
    SetLabel(m_LabelRemainSpin, text);
}

// Only a stored 1 turns the animation off; with nothing stored the default 0 plays it.
void UIPanelSpin::UpdateSkipCutsceneButton() {
    IsSkipCutscene = host::PlayerPrefs::GetInt(kSkipCutsceneKey, 0) == 1;
    SetShown(m_SkipCutsceneTick, IsSkipCutscene);
}

void UIPanelSpin::OnSkipCutscene() {
    host::PlayerPrefs::SetInt(kSkipCutsceneKey, host::PlayerPrefs::GetInt(kSkipCutsceneKey, 0) == 1 ? 0 : 1);
    UpdateSkipCutsceneButton();
}

// Indices fall as the angle grows: 0 gives slot 7, 100 gives floor(100 / 45) = 2 and slot 5, 359
// gives slot 0. The angle must not be negative, as -1 would give 8, past the last slot.
int UIPanelSpin::SlotAt(float angle) {
    while (angle >= 360.0f) angle -= 360.0f;
    return kTotalSlot - 1 - static_cast<int>(std::floor(angle / kShiftAngle));
}

void UIPanelSpin::UpdateCurrentSlot() {
    while (delta >= 360.0f) delta -= 360.0f;
    const int slot = SlotAt(delta);
    if (slot == m_CurretSlotImage) return;
    m_CurretSlotImage = slot;
    m_PreviousHightlightImage = m_CurrentHighlightImage;
    m_CurrentHighlightImage = static_cast<std::size_t>(slot) < m_HightlightImages.size() ? m_HightlightImages[static_cast<std::size_t>(slot)] : nullptr;
    if (m_CurrentHighlightImage != nullptr) m_CurrentHighlightImage->SetAlpha(1.0f);
    if (m_PreviousHightlightImage != nullptr) m_PreviousHightlightImage->SetAlpha(0.0f);
}

void UIPanelSpin::Update() {
    UpdateCurrentSlot();
    // The refresh stays off during a spin, or it would switch on buttons that SpinSequence has
    // locked.
    if (!IsSpinning) RefreshSpinButtonState();
}

// Chooses the visible buttons on enable and after a spin: the ticket button is hidden while a free
// spin is left. RefreshSpinButtonState adjusts them further each frame.
void UIPanelSpin::UpdateButtonStatus() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const bool free = profile->GetFreeSpin() > 0;
    SetButtonShown(m_ButtonFree, free);
    SetButtonShown(m_ButtonSpin, !free && profile->GetRemainingSpinTime() > 0);
    // Ten draws cost eight tickets, so 7 keeps the button off and 8 turns it on. The limit is
    // repeated in RefreshSpinButtonState and the price stands in OnSpin10Time; all three must
    // agree.
    SetInteractable(m_ButtonSpin10, profile->GetRemainingSpinTime() > 7);
}

// The panel listens for no message about video readiness or the refill countdown, so both are
// polled here.
void UIPanelSpin::RefreshSpinButtonState() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const SDK::AdsManager* ads = SDK::AdsManager::Instance();
    const int tickets = profile->GetRemainingSpinTime();
    if (profile->GetFreeSpin() <= 0) {
        SetInteractable(m_ButtonFree, false);
        // With no free spin left, the ticket button is hidden only when the tickets have run out
        // and a rewarded video is loaded.
        SetButtonShown(m_ButtonSpin, !(tickets <= 0 && ads != nullptr && ads->IsRewardedVideoLoaded()));
    } else {
        SetInteractable(m_ButtonFree, true);
    }
    // A video button takes a tap only while a video is ready to play.
    SetInteractable(m_ButtonWatch, profile->GetAdsSpin() > 0 && !m_IsWaitingAds && ads != nullptr && ads->CanShowRewardedVideo());
    const TimeRefillUnit& refill = profile->GetAdsSpinRefill();
    if (refill.cv >= refill.mv) SetLabel(m_TextAdsSpinCooldown, m_StringWatchAds);
    else SetLabel(m_TextAdsSpinCooldown, refill.GetTimeToNextAdd(2, ""));
    SetInteractable(m_ButtonSpin10, tickets > 7);
}

// The tickets are taken before the wheel turns, while the prize comes at the end. m_SpinType has
// to be set before Spin, which reads it to choose one draw or ten.
void UIPanelSpin::SpinWithTickets(SpinType type, int tickets) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (IsSpinning || profile == nullptr || profile->GetRemainingSpinTime() < tickets) return;
    m_SpinType = type;
    profile->ConsumeRemainingSpin(tickets);
    UpdateTickets();
    EventManager::TriggerEvent(Messages::HideHUD);
    Spin();
}

void UIPanelSpin::OnSpin() { SpinWithTickets(SpinType::ONE_TIME, 1); }

void UIPanelSpin::OnSpin10Time() { SpinWithTickets(SpinType::TEN_TIME, 8); }

void UIPanelSpin::OnSpinFree() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (IsSpinning || profile == nullptr || profile->GetFreeSpin() <= 0) return;
    m_SpinType = SpinType::ONE_TIME;
    profile->ConsumeFreeSpin();
    EventManager::TriggerEvent(Messages::HideHUD);
    Spin();
}

void UIPanelSpin::OnSpinByWatch() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    SDK::AdsManager* ads = SDK::AdsManager::Instance();
    if (IsSpinning || m_IsWaitingAds || profile == nullptr || profile->GetAdsSpin() <= 0 || ads == nullptr ||
        !ads->CanShowRewardedVideo()) {
        return;
    }
    // Set before the call: the facade may answer inside it.
    m_IsWaitingAds = true;
    ads->ShowRewardVideo(WatchVideoRewardType::SPIN, [this] { OnWatchSuccess(); }, [this](bool) { m_IsWaitingAds = false; },
                         [this] { OnWatchFail(); });
}

// Reached both from the facade's callback and from the OnWatchSuccess message. The first to arrive
// clears the flag and the other is dropped, so one video pays for one spin.
void UIPanelSpin::OnWatchSuccess() {
    if (!m_IsWaitingAds) return;
    m_IsWaitingAds = false;
    PlayerProfile* profile = ProfileManager::MyProfile();
    // The ad spin is used up only by a video that paid out, and only while one is left.
    if (IsSpinning || profile == nullptr || profile->GetAdsSpin() <= 0) return;
    profile->ConsumeAdsSpin();
    m_SpinType = SpinType::ONE_TIME;
    EventManager::TriggerEvent(Messages::HideHUD);
    Spin();
}

void UIPanelSpin::OnWatchFail() { m_IsWaitingAds = false; }

// Expects the payment taken and m_SpinType set. The mission count goes out first on both paths.
void UIPanelSpin::Spin() {
    const bool ten = m_SpinType == SpinType::TEN_TIME;
    if (MissionNotifier* missions = host::Seam<MissionNotifier>::Current()) {
        missions->NotifyMission(static_cast<int>(MissionTargetID::TOTAL_SPIN_TIME), ten ? "10" : "1");
    }
    if (!IsSkipCutscene) {
        StartCoroutine(SpinSequence());
        return;
    }
    // Without the animation everything happens inside this call: a single prize is drawn from the
    // table, not read from the wheel, and IsSpinning stays false.
    if (ten) ProcessTenTimeSpin();
    else if (m_RewardChanceTable.total > 0) ProcessOneTimeSpin(m_RewardChanceTable.GetRandomItem());
    UpdateButtonStatus();
}

// Covers the close buttons and the animation toggle too. Unlocking turns them all on, so
// UpdateButtonStatus and the next refresh have to switch off those that cannot be used.
void UIPanelSpin::SetSpinButtonsInteractable(bool interactable) {
    for (host::Button* button : {m_ButtonSpin, m_ButtonSpin10, m_ButtonClose, m_ButtonClose2, m_ButtonWatch, m_ButtonFree,
                                 m_ButtonSkipCutScene}) {
        SetInteractable(button, interactable);
    }
}

// delta gains what the wheel's z angle loses, which keeps the two in step. Without a wheel image
// delta still advances, so the spin still ends on a slot.
void UIPanelSpin::Rotate(float dt, float speed) {
    if (m_SpinnerImage != nullptr) {
        host::Transform& wheel = m_SpinnerImage->gameObject().transform();
        host::Vector3 euler = wheel.localEulerAngles();
        euler.z -= dt * speed;
        wheel.SetLocalEulerAngles(euler);
    }
    delta += dt * speed;
}

// Speeds the wheel up, cruises, slows down, grants, and then keeps the prize on show for 2 seconds
// before unlocking. v is the speed in degrees per second.
host::Coroutine UIPanelSpin::SpinSequence() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->AddTotalSpinnedTime(1);
    IsSpinning = true;
    SetSpinButtonsInteractable(false);
    SetShown(m_ButtonBox, true);
    EventManager::TriggerEvent(Messages::LockClose);
    Hold(true);

    // The drawn slot sets how long the wheel cruises; the prize itself is taken later from the
    // slot lit at the stop.
    const int slot = m_RewardChanceTable.total > 0 ? m_RewardChanceTable.GetRandomItem() : 0;
    const int k = kTotalSlot - slot;
    // Picks an angle inside the slot, at least 5 degrees off either edge. Slot 5 gives k = 3 and
    // the range 95 to 130, which SlotAt maps back to 5.
    const float a = host::Random::Range(kShiftAngle * static_cast<float>(k - 1) + 5.0f, kShiftAngle * static_cast<float>(k) - 5.0f);
    // With a = 100 and delta = 20 this is 100 - 51 - 20 = 29, and the turn added below makes it
    // 389.
    float x = a - kPointerOffset - delta;
    if (x < 360.0f) x += 360.0f;
    SetShown(m_PrizeObject, false);
    float v = 0.0f;
    float t = 0.0f;
    while (t <= m_TimeSpeedUp) {
        const float dt = host::Time::deltaTime();
        t += dt;
        Rotate(dt, v);
        // Raised after Rotate, so the first frame does not move the wheel. The default 200 over 1
        // second ends near 200, under the cap.
        v = std::clamp(v + dt * m_AccelerationUp, 0.0f, kMaxSpeed);
        co_await host::NextFrame{};
    }
    // The division needs a speed above 0, and v is still 0 if m_AccelerationUp is 0.
    if (v > 0.0f) {
        // The time for x degrees at speed v, plus one second: 389 at 200 gives 1.945 + 1 = 2.945
        // seconds.
        const float cruise = x / v + 1.0f;
        for (t = 0.0f; cruise >= t;) {
            const float dt = host::Time::deltaTime();
            t += dt;
            Rotate(dt, v);
            co_await host::NextFrame{};
        }
    }
    while (v >= 0.1f) {
        const float dt = host::Time::deltaTime();
        Rotate(dt, v);
        // Above 50 the speed falls with time, from 200 to 50 in 2.5 seconds at the default 60.
        // Below that it loses 5 percent a frame, so the tail's length depends on the frame rate.
        // It would never reach 0, hence the loop's limit of 0.1, met after about 120 frames.
        if (v > 50.0f) v -= dt * m_AccelerationDown;
        else v *= 0.95f;
        co_await host::NextFrame{};
    }
    // Takes in the last Rotate before the prize is read from the slot.
    UpdateCurrentSlot();
    // A single prize follows the slot the wheel stopped on, so the highlight and the grant agree.
    // Ten spins draw afresh from the table and ignore the wheel's position.
    if (m_SpinType == SpinType::TEN_TIME) ProcessTenTimeSpin();
    else ProcessOneTimeSpin(m_CurretSlotImage);
    co_await host::WaitForSeconds{kPrizeSeconds};
    co_await host::WaitForSeconds{kSettleSeconds};
    SetSpinButtonsInteractable(true);
    SetShown(m_ButtonBox, false);
    Hold(false);
    SetShown(m_PrizeObject, false);
    IsSpinning = false;
    EventManager::TriggerEvent(Messages::FloatHUD);
    EventManager::TriggerEvent(Messages::UnlockClose);
    UpdateButtonStatus();
}

// Grants one slot's prize and returns the granter's package for display. With no profile, no
// granter or an id outside the list, it grants nothing and returns a default package.
ItemPackage UIPanelSpin::ProcessRewardByID(int id) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    RewardGranter* granter = host::Seam<RewardGranter>::Current();
    if (profile == nullptr || granter == nullptr || id < 0 || static_cast<std::size_t>(id) >= m_SpinRewardPackages.size()) {
        return {};
    }
    const SpinPackage& slot = *m_SpinRewardPackages[static_cast<std::size_t>(id)];
    // Kept as it stands: the faces show level-1 amounts, the grant is at the best passed level.
    ItemPackage prize(slot.item.item, slot.GetAmount(profile->pw));
    if (prize.item == Item::GOLD) prize.SetAmount(prize.GetAmount() * profile->GetGoldEarnFromLastWave() * BigNumber(3));
    if (prize.item == Item::EQUIP_ITEM) {
        // The weights add up to 100 and so read as percentages. The drawn rarity is stored in i2
        // before the granter is called.
        ChanceTable<Rarity> rarity;
        rarity.AddItem(Rarity::COMMON, 75);
        rarity.AddItem(Rarity::UNCOMMON, 20);
        rarity.AddItem(Rarity::RARE, 5);
        prize.i2 = static_cast<int>(rarity.GetRandomItem());
    }
    return granter->ProcessItemPackage(prize);
}

// The grant comes first, because the card shows the package that the granter returned and not the
// slot's own entry.
void UIPanelSpin::ProcessOneTimeSpin(int slotID) {
    const ItemPackage prize = ProcessRewardByID(slotID);
    if (m_SpinRewardAnimator != nullptr) m_SpinRewardAnimator->SetTrigger("Appear");
    const SpriteManager* sprites = SpriteManager::Instance();
    const std::string amount = prize.GetAmount().ToString3();
    if (IsConcreteEquipment(prize.item)) {
        SetShown(m_ImagePiece, false);
        if (m_UIReward != nullptr) m_UIReward->Setup(prize);
    } else if (prize.item == Item::HERO_PIECE) {
        SetShown(m_ImagePiece, true);
        const std::string portrait = sprites != nullptr ? sprites->GetHeroSprite(prize.i2, static_cast<Class>(prize.i3)).name() : "";
        if (m_UIReward != nullptr) m_UIReward->Setup(portrait, amount);
    } else {
        SetShown(m_ImagePiece, false);
        const std::string icon = sprites != nullptr ? sprites->GetItemSprite(prize.item).name() : "";
        if (m_UIReward != nullptr) m_UIReward->Setup(icon, amount);
    }
    SetShown(m_PrizeObject, true);
    SetLabel(m_TextFinalRewardAmount, amount);
}

// Grants the draws one by one, then shows them as cards. An empty chance table ends the loop
// before any draw.
void UIPanelSpin::ProcessTenTimeSpin() {
    SetShown(m_Panel10Rewards, true);
    m_Rewards.clear();
    for (int i = 0; i < 10 && m_RewardChanceTable.total > 0; ++i) {
        const ItemPackage prize = ProcessRewardByID(m_RewardChanceTable.GetRandomItem());
        bool merged = false;
        for (ItemPackage& entry : m_Rewards) {
            // Amounts 5 and 7 with the same item, i2 and i3 become one card of 12. Merging affects
            // only the list shown, since each draw has already been granted.
            if (entry.item == prize.item && entry.i2 == prize.i2 && entry.i3 == prize.i3) {
                entry.AddAmount(prize.GetAmount());
                merged = true;
                break;
            }
        }
        if (!merged) m_Rewards.push_back(prize);
    }
    const int count = static_cast<int>(m_Rewards.size());
    // The pool is set up again only when it is too small. Cards past the count are hidden below,
    // so a later spin with fewer prizes shows no old ones.
    if (count > m_UIRewards.Count() && m_RewardCardTemplate != nullptr) m_UIRewards.Init(count, *m_RewardCardTemplate, m_UIRewardPanel);
    for (int i = 0; i < m_UIRewards.Count(); ++i) {
        UIItem* card = m_UIRewards[static_cast<std::size_t>(i)];
        const bool used = i < count;
        if (used) card->Setup(m_Rewards[static_cast<std::size_t>(i)]);
        card->gameObject().SetActive(used);
    }
}

}  // namespace quintet
