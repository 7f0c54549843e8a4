/*
 * Swings a pointer over a bar of coloured ranges and turns the place where it stops into a power
 * multiplier. BuildRanges takes the markers' places once; StartRoll sets the pointer going, Update
 * moves it and runs the timer, and StopRoll finds the range hit, keeps its name, bonus and colour,
 * and reports the mission. A tap, Space or a timer that has run out asks the owner to start the
 * fight. Positions are compared in world units and drawn in canvas units.
 */
#include "ui/hud/roll/UIPanelPickPower.h"

#include <array>

#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/Utilss.h"
#include "data/GameData.h"
#include "host/coroutine/Coroutine.h"
#include "host/engine/Seam.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Toggle.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/faces/InventoryScreens.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/roll/PowerRollOwner.h"
#include "ui/system/PanelLoadAds.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// The two indexes point into the eight marker positions that BuildRanges collects, so a range is
// laid out by its markers and not by fixed coordinates.
struct RangeRow {
    PowerType type;
    float power;
    int from;  // marker index: 0..3 left from the end inward, 4..7 right from the end inward
    int to;
    const char* name;
    const char* bonus;
    const char* color;
};

// Left to right the bar reads cool, great, awesome, perfect, awesome, great, cool; where two
// ranges share an end the earlier row (the lower multiplier) wins.
constexpr std::array<RangeRow, UIPanelPickPower::kRangeCount> kRanges = {{
    {PowerType::COOL, 1.0f, 0, 1, "Cool!", "+5% ", "#00D5F8"},
    {PowerType::COOL, 1.0f, 4, 5, "Cool!", "+5% ", "#00D5F8"},
    {PowerType::GREAT, 1.15f, 1, 2, "Great!", "+15% ", "#00F81E"},
    {PowerType::GREAT, 1.15f, 5, 6, "Great!", "+15% ", "#00F81E"},
    {PowerType::AWESOME, 1.3f, 2, 3, "Awesome!", "+30% ", "#FF8600"},
    {PowerType::AWESOME, 1.3f, 6, 7, "Awesome!", "+30% ", "#FF8600"},
    {PowerType::PERFECT, 1.5f, 3, 7, "Perfect!", "+50% ", "#C200FF"},
}};

// A cool stop has no mission: it clears the flag, and the id returned with it is a filler the
// caller must ignore.
MissionTargetID MissionOf(PowerType type, bool& any) {
    any = true;
    switch (type) {
        case PowerType::GREAT: return MissionTargetID::GREATE_POWER;
        case PowerType::AWESOME: return MissionTargetID::AWESOME_POWER;
        case PowerType::PERFECT: return MissionTargetID::PERFECT_POWER;
        case PowerType::COOL: break;
    }
    any = false;
    return MissionTargetID::PASSED_LEVEL;
}

// The button may be destroyed during the half-second wait, so it is held by a Ref and looked up
// again afterwards.
host::Coroutine WaitThenSetInteractable(host::Ref<host::Button> button, bool interactable) {
    co_await host::WaitForSeconds{0.5f};
    if (host::Button* live = button.Get()) live->interactable = interactable;
}

}  // namespace

// Without a profile the level counts as 0, which hides the booster panel.
int UIPanelPickPower::PassedLevel() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetPassedLevel() : 0;
}

void UIPanelPickPower::Awake() {
    ShowRollTimer(false);
    if (const PlayerProfile* profile = ProfileManager::MyProfile()) IsAuto = profile->IsAutoFight();
    if (m_CheckBoxAuto != nullptr) {
        // The saved choice is put in silently and before the listener is added, so loading it
        // doesn't write it back to the profile.
        m_CheckBoxAuto->SetIsOnWithoutNotify(IsAuto);
        m_CheckBoxAuto->onValueChanged.AddListener([this](bool) { OnAutoChange(); });
    }
    if (m_ButtonLineUp != nullptr) GUIManager::AddClickEvent(*m_ButtonLineUp, [this] { ChangeLineUp(); });
    if (m_ButtonInventory != nullptr) GUIManager::AddClickEvent(*m_ButtonInventory, [this] { OnOpenInventory(); });
    EventManager::StartListening(Messages::CheckTutorial, *this, [this] { CheckTutorial(); });
    EventManager::StartListening(Messages::LevelUp, *this, [this] { UpdateLevelUpFeature(); });
    // The level may already be high enough, so the panel is set now and not just at the next
    // level-up.
    UpdateLevelUpFeature();
}

// The markers' world places are known once the interface step has placed the canvas, and the
// roll's tutorial marker has registered by then.
void UIPanelPickPower::Start() {
    BuildRanges();
    // The pointer comes once the loading overlay beside the HUD has gone.
    const host::Transform* overlay = transform().root().Find("PanelLoadAds");
    const PanelLoadAds* loading = overlay != nullptr ? overlay->gameObject().GetComponent<PanelLoadAds>() : nullptr;
    if (loading != nullptr && loading->m_PanelLoadAds != nullptr && loading->m_PanelLoadAds->activeInHierarchy()) {
        // Update watches this reference and runs the tutorial check once the overlay is hidden or
        // destroyed.
        m_LoadingOverlay = host::Ref<host::GameObject>(*loading->m_PanelLoadAds);
        return;
    }
    CheckTutorial();
}

// Runs once, on the first call from Start, MovePointer or StopRoll, so a roll begun before Start
// still gets its ranges. The flag is set before the marker check, so too few markers log one error
// and are not tried again.
void UIPanelPickPower::BuildRanges() {
    if (m_RangesBuilt) return;
    m_RangesBuilt = true;
    m_PowerRanges.clear();
    if (m_LeftPowerPoints.size() < kMarkersASide || m_RightPowerPoints.size() < kMarkersASide) {
        host::Log::Error("UIPanelPickPower: four marker points a side are needed; the roll has no ranges");
        return;
    }
    std::array<float, 2 * kMarkersASide> x{};
    std::array<float, 2 * kMarkersASide> canvasX{};
    for (int i = 0; i < kMarkersASide; ++i) {
        for (int side = 0; side < 2; ++side) {
            const host::RectTransform* marker = (side == 0 ? m_LeftPowerPoints : m_RightPowerPoints)[i];
            // The left side fills slots 0 to 3 and the right side 4 to 7; the right marker with
            // index 2 lands in slot 1 * 4 + 2 = 6.
            const int at = side * kMarkersASide + i;
            x[at] = marker != nullptr ? marker->worldPosition().x : 0.0f;
            canvasX[at] = marker != nullptr ? marker->pivotPoint().x : 0.0f;
        }
    }
    for (const RangeRow& row : kRanges) {
        PowerRange range;
        range.Init(row.type, row.power, x[row.from], x[row.to], row.name);
        range.powerBonusValue = row.bonus;
        range.color = Utilss::GetColor(row.color);
        m_PowerRanges.push_back(std::move(range));
    }
    const float span = x[kMarkersASide] - x[0];
    // Canvas units per world unit, taken from the outermost markers: canvas ends at -300 and 300
    // over world ends at -3 and 3 give 600 / 6 = 100. A zero span would divide by zero, so the
    // factor is then left as it was.
    if (span != 0.0f) m_UnitsPerWorld = (canvasX[kMarkersASide] - canvasX[0]) / span;
    if (m_PickPoint != nullptr) {
        // The pointer's world and canvas places are taken together, as SetPointerX measures its
        // offsets from this pair.
        m_PointerX = m_PointerBaseX = m_PickPoint->worldPosition().x;
        m_PointerCanvasX = m_PickPoint->anchoredPosition.x;
    }
}

void UIPanelPickPower::Update() {
    if (m_LoadingOverlay) {
        const host::GameObject* overlay = m_LoadingOverlay.Get();
        if (overlay == nullptr || !overlay->activeInHierarchy()) {
            m_LoadingOverlay = {};
            CheckTutorial();
        }
    }
    const IngameManager* director = IngameManager::Instance();
    // Space and a click sit in one if/else chain, so pressing both in the same frame starts the
    // fight once.
    if (host::Input::GetKeyDown(host::KeyCode::Space)) {
        // Only while the director rolls, as a tap: elsewhere a fight start would stall the campaign.
        if (director != nullptr && director->CurrentPlayState() == PlayState::START_ROLL) StartFight();
    } else if (director != nullptr && director->CurrentPlayState() == PlayState::START_ROLL &&
               host::Input::GetMouseButtonDown(0)) {
        StartFight();
    }
    const float dt = host::Time::deltaTime();
    if (IsRolling) {
        // At a speed of 1, a frame of 0.02 seconds moves the pointer 0.02 * 3 = 0.06 world units.
        MovePointer(dt * 3.0f * m_Speed);
        // The timer stands still while IsHoldingAuto is set, and players below the timer's level
        // can roll without a limit; the pointer moves in both cases.
        if (!IsHoldingAuto && PassedLevel() >= kTimerFromLevel) {
            m_RollTime -= dt;
            SetRollTimeProgress(m_MaxRollTime > 0.0f ? m_RollTime / m_MaxRollTime : 0.0f);
            // A timed stop goes straight to the fight start: the boss fight's line-up stays open.
            if (m_RollTime <= 0.0f && m_Owner != nullptr) m_Owner->StartFight();
        }
    }
    // The line's alpha is the number of seconds left: StopRoll sets 1, and at 0.25 seconds left
    // the alpha is 0.25. The last step can fall below zero, so it is cut to 0.
    if (m_FadeLeft > 0.0f) {
        m_FadeLeft -= dt;
        if (m_PowerLine != nullptr) m_PowerLine->alpha = m_FadeLeft > 0.0f ? m_FadeLeft : 0.0f;
    }
    // The free line-up slot is looked up about once a second rather than each frame, and the
    // marker is switched just when its state differs.
    m_CheckLineUpTime -= dt;
    if (m_CheckLineUpTime <= 0.0f) {
        m_CheckLineUpTime = 1.0f;
        const PlayerProfile* profile = ProfileManager::MyProfile();
        const bool free = profile != nullptr && profile->HasFreeLineUpSlot();
        if (m_LineUpNotify != nullptr && m_LineUpNotify->activeSelf() != free) m_LineUpNotify->SetActive(free);
    }
}

void UIPanelPickPower::MovePointer(float step) {
    BuildRanges();
    if (m_PowerRanges.empty()) return;
    // The first two rows of kRanges start at the outer left and outer right markers, so their
    // point1 values are the ends of the swing. Reordering the table would move these limits.
    const float left = m_PowerRanges[0].point1;
    const float right = m_PowerRanges[1].point1;
    float x = m_PointerX;
    if (m_Direction > 0) {
        x += step;
        if (x > right) {
            m_Direction = -1;
            // The overshoot is reflected back into the bar: with the end at 3.0, a step to 3.2
            // turns round and lands on 2.8.
            x = right - (x - right);
        }
    } else {
        x -= step;
        if (x < left) {
            m_Direction = 1;
            x = left + (left - x);
        }
    }
    SetPointerX(x);
}

void UIPanelPickPower::SetPointerX(float x) {
    m_PointerX = x;
    // The world offset is scaled to canvas units: 1.5 world units from the base at 100 units each
    // puts the pointer 150 beyond its first canvas place.
    if (m_PickPoint != nullptr) m_PickPoint->anchoredPosition.x = m_PointerCanvasX + (x - m_PointerBaseX) * m_UnitsPerWorld;
}

void UIPanelPickPower::StartRoll() {
    ++m_RollsStarted;
    // Also drops a delayed change from onWaitingReadyButton, which could otherwise override the
    // line-up button enabled below.
    StopAllCoroutines();
    // A fade still running from the last stop would overwrite the full alpha set below.
    m_FadeLeft = 0.0f;
    IsRolling = true;
    if (m_ButtonLineUp != nullptr) m_ButtonLineUp->interactable = true;
    if (m_PowerLine != nullptr) m_PowerLine->alpha = 1.0f;
    // The time varies by up to about a second either way, and the maximum takes the same value so
    // that the bar starts full.
    m_MaxRollTime = m_RollTime = kRollSeconds + host::Random::Range(-1.0f, 1.0f);
    ShowRollTimer(PassedLevel() >= kTimerFromLevel);
}

// Returns the multiplier of the first range that holds the pointer. With no ranges, or a pointer
// outside them all, it returns 1.0 and leaves the name, value, bonus and colour of the previous
// stop in place.
float UIPanelPickPower::StopRoll() {
    BuildRanges();
    IsRolling = false;
    // The canvas follows the camera, so the pointer's place against the markers as they were
    // taken is its world x less the camera's travel: the one kept.
    const float point = m_PointerX;
    // The line goes back to full alpha before its one-second fade, which Update carries out.
    if (m_PowerLine != nullptr) m_PowerLine->alpha = 1.0f;
    m_FadeLeft = 1.0f;
    ShowRollTimer(false);
    const PowerRange* hit = nullptr;
    for (const PowerRange& range : m_PowerRanges) {
        if (range.IsInsidePoint(point)) {
            hit = &range;
            break;
        }
    }
    if (hit == nullptr) return 1.0f;
    m_PowerName = hit->powerName;
    m_RollValue = hit->power;
    const GameData* data = GameData::m_Instance;
    // Without game data the bonus is the percentage alone.
    m_PowerBonus = hit->powerBonusValue + (data != nullptr ? data->GetGameTextByID(kBonusTextID) : std::string());
    m_PowerColor = hit->color;
    bool any = false;
    const MissionTargetID mission = MissionOf(hit->powerType, any);
    if (any)
        host::Seam<MissionNotifier>::Call([mission](MissionNotifier& missions) { missions.NotifyMission(static_cast<int>(mission), "1"); });
    return m_RollValue;
}

// Reached by a tap or Space. In a boss fight it then locks the line-up button, which the next
// StartRoll unlocks.
void UIPanelPickPower::StartFight() {
    if (m_Owner != nullptr) m_Owner->StartFight();
    const IngameManager* director = IngameManager::Instance();
    if (director != nullptr && director->GameMode() == GameMode::BOSS_FIGHT && m_ButtonLineUp != nullptr)
        m_ButtonLineUp->interactable = false;
}

// This can hide the auto-fight panel but doesn't show it again when the mode goes back to
// MINE_CHALLENGE.
void UIPanelPickPower::SetGameMode(GameMode mode) {
    if (mode != GameMode::MINE_CHALLENGE) SetShown(m_PanelAutoFight, false);
}

void UIPanelPickPower::StopFight() {
    if (m_Owner != nullptr) m_Owner->StopFight();
}

void UIPanelPickPower::ChangeLineUp() {
    if (m_Owner != nullptr) m_Owner->OnChangeLineUp();
}

void UIPanelPickPower::OnOpenInventory() {
    host::Seam<InventoryScreens>::Call([](InventoryScreens& screens) { screens.OpenInventory(); });
}

// The state is read from the checkbox itself; without one, the present IsAuto is saved.
void UIPanelPickPower::OnAutoChange() {
    if (m_CheckBoxAuto != nullptr) IsAuto = m_CheckBoxAuto->isOn();
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->SetAutoFight(IsAuto);
}

// Activates at most one step a call, and START_FIGHT goes first when both are due.
void UIPanelPickPower::CheckTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial == nullptr) return;
    if (tutorial->IsGoodToShowTutorial(TutorialStep::START_FIGHT))
        tutorial->ActiveTutorialStep(TutorialStep::START_FIGHT, true);
    else if (tutorial->IsGoodToShowTutorial(TutorialStep::OPEN_LINE_UP))
        tutorial->ActiveTutorialStep(TutorialStep::OPEN_LINE_UP, true);
}

// Nine passed levels still hide the booster panel; ten show it.
void UIPanelPickPower::UpdateLevelUpFeature() { SetShown(m_UIPanelAttackBooster, PassedLevel() > 9); }

void UIPanelPickPower::SetRollTimeProgress(float progress) {
    if (m_UIRollTimeProgress != nullptr) m_UIRollTimeProgress->SetProgress(progress);
}

// The change comes half a second later and is lost if StartRoll runs before then, as that stops
// all coroutines.
void UIPanelPickPower::onWaitingReadyButton(host::Button* button, bool interactable) {
    if (button == nullptr) return;
    StartCoroutine(WaitThenSetInteractable(host::Ref<host::Button>(*button), interactable));
}

// The bar is switched just when its state differs, so repeated calls do nothing more.
void UIPanelPickPower::ShowRollTimer(bool shown) {
    if (m_UIRollTimeProgress == nullptr) return;
    host::GameObject& bar = m_UIRollTimeProgress->gameObject();
    if (bar.activeSelf() != shown) bar.SetActive(shown);
}

}  // namespace quintet
