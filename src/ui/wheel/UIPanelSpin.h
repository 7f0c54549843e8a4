/*
 * Declares the wheel panel and what its callers rely on. Setup supplies the slots and chances and
 * has to run before a spin. The tap handlers check and take the payment, then hand over to Spin,
 * which ends in one of the two Process methods. CurrentSlot, TenRewards and Angle let other code
 * read the outcome.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ChanceTable.h"
#include "core/MiniPool.h"
#include "data/ItemPackage.h"
#include "host/coroutine/Coroutine.h"
#include "host/object/Component.h"
#include "host/resources/Templates.h"
#include "ui/widgets/UIItem.h"

namespace host {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace host

namespace quintet {

struct SpinPackage;
class UISpinPiece;

enum class SpinType { ONE_TIME = 0, TEN_TIME = 1 };

// The lucky wheel: eight slots, spun with a ticket, the free spin or the ad spin, or ten times
// for eight tickets. A prize is granted at the end of the spin's animation, or at once with the
// animation switched off.
class UIPanelSpin : public host::Component {
public:
    // Multiplied by kShiftAngle this must make 360, as SlotAt spreads one full turn over indices 7
    // down to 0.
    static constexpr int kTotalSlot = 8;
    static constexpr float kShiftAngle = 45.0f;
    static constexpr float kMaxSpeed = 300.0f;
    static constexpr const char* kSkipCutsceneKey = "key_skip_cut_scene_spin";

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Setup();
    void UpdateTickets();
    void UpdateSkipCutsceneButton();
    void UpdateButtonStatus();
    void RefreshSpinButtonState();
    void OnSpin();
    void OnSpin10Time();
    void OnSpinFree();
    void OnSpinByWatch();
    void OnWatchSuccess();
    void OnWatchFail();
    void OnSkipCutscene();
    // Checks neither the payment nor IsSpinning; the tap handlers do that first.
    void Spin();
    void ProcessOneTimeSpin(int slotID);
    void ProcessTenTimeSpin();
    // Grants as well as returns the prize, so a second call pays again.
    ItemPackage ProcessRewardByID(int id);

    // The slot under the pointer for a wheel angle in degrees.
    static int SlotAt(float angle);
    // Is -1 from Setup until the next Update.
    int CurrentSlot() const { return m_CurretSlotImage; }
    // The last ten-time spin's prizes with equal ones merged, so there may be fewer than ten.
    const std::vector<ItemPackage>& TenRewards() const { return m_Rewards; }
    float Angle() const { return delta; }

    // Editor-set.
    host::RectTransform* m_SpinnerImage = nullptr;
    // In degrees per second squared, applied for m_TimeSpeedUp seconds.
    float m_AccelerationUp = 200.0f;
    float m_AccelerationDown = 60.0f;
    float m_TimeSpeedUp = 1.0f;
    UIItem* m_UIReward = nullptr;
    host::Animator* m_SpinRewardAnimator = nullptr;
    host::GameObject* m_PrizeObject = nullptr;
    const host::Template* m_RewardCardTemplate = nullptr;
    host::Transform* m_UIRewardPanel = nullptr;
    host::GameObject* m_Panel10Rewards = nullptr;
    host::GameObject* m_SkipCutsceneTick = nullptr;
    host::Button* m_ButtonSpin = nullptr;
    host::Button* m_ButtonSpin10 = nullptr;
    host::Button* m_ButtonWatch = nullptr;
    host::Button* m_ButtonFree = nullptr;
    host::Button* m_ButtonSkipCutScene = nullptr;
    host::Button* m_ButtonClose = nullptr;
    host::Button* m_ButtonClose2 = nullptr;
    host::GameObject* m_ButtonBox = nullptr;
    host::Text* m_TextFinalRewardAmount = nullptr;
    host::Text* m_LabelRemainSpin = nullptr;
    host::Text* m_TextAdsSpinCooldown = nullptr;
    host::GameObject* m_ImagePiece = nullptr;
    // Entry i is the face of slot i. A missing or null entry is skipped, and its slot can still be
    // drawn.
    std::vector<UISpinPiece*> m_UISpinPieces;
    std::vector<host::Image*> m_HightlightImages;

    // Degrees turned, counted upwards while the wheel's z angle falls. Update wraps it below 360.
    float delta = 0.0f;
    bool IsSpinning = false;
    bool IsSkipCutscene = false;
    SpinType m_SpinType = SpinType::ONE_TIME;
    std::string m_StringWatchAds = "Watch Ads";

private:
    void UpdateCurrentSlot();
    // Ticket spins check the tickets again: the button may be stale.
    void SpinWithTickets(SpinType type, int tickets);
    void Rotate(float dt, float speed);
    void SetSpinButtonsInteractable(bool interactable);
    host::Coroutine SpinSequence();
    static void SetButtonShown(host::Button* button, bool shown);
    static void SetInteractable(host::Button* button, bool interactable);

    std::vector<ItemPackage> m_Rewards;
    // Not owned, so the packages must outlive their use here. The chance table's items index this
    // list, and Setup refills the two together.
    std::vector<const SpinPackage*> m_SpinRewardPackages;
    MiniPool<UIItem> m_UIRewards;
    host::Image* m_PreviousHightlightImage = nullptr;
    host::Image* m_CurrentHighlightImage = nullptr;
    ChanceTable<int> m_RewardChanceTable;
    int m_CurretSlotImage = -1;
    bool m_IsWaitingAds = false;
};

}  // namespace quintet
