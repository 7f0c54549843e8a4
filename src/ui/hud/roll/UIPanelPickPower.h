#pragma once

#include <string>
#include <vector>

#include "battle/flow/values/GameMode.h"
#include "host/math/Color.h"
#include "host/object/Component.h"
#include "host/object/Ref.h"
#include "ui/hud/roll/PowerRange.h"

namespace host {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Toggle;
}  // namespace host

namespace quintet {

class PowerRollOwner;
class UIProgressBar;

// The power roll: a pointer sweeps along a bar of seven ranges and the place it stops at decides
// the line-up's damage multiplier for the fight. A tap (while the director rolls) or Space stops
// it; from the eleventh passed level a timer of about twenty seconds stops it by itself.
class UIPanelPickPower : public host::Component {
public:
    static constexpr int kRangeCount = 7;
    static constexpr int kMarkersASide = 4;
    static constexpr float kRollSeconds = 20.0f;
    static constexpr int kTimerFromLevel = 10;
    static constexpr int kBonusTextID = 78;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartRoll();
    // The multiplier of the stop; 1 (and the last result kept) when no range held the pointer.
    float StopRoll();
    // A player's stop: the fight starts; a boss fight's line-up may no longer change.
    void StartFight();
    void SetGameMode(GameMode mode);
    void StopFight();
    void ChangeLineUp();
    void OnOpenInventory();
    void OnAutoChange();
    void CheckTutorial();
    void UpdateLevelUpFeature();
    void SetRollTimeProgress(float progress);
    // After half a second the button takes the interactivity.
    void onWaitingReadyButton(host::Button* button, bool interactable);

    float RollValue() const { return m_RollValue; }
    bool IsRollingNow() const { return IsRolling; }
    // How many rolls have started, a restart included: what the HUD's readers count levels by.
    int RollsStarted() const { return m_RollsStarted; }
    const std::string& PowerName() const { return m_PowerName; }
    const std::string& PowerBonus() const { return m_PowerBonus; }
    host::Color PowerColor() const { return m_PowerColor; }
    const std::vector<PowerRange>& PowerRanges() const { return m_PowerRanges; }
    float RollTimeLeft() const { return m_RollTime; }
    float MaxRollTime() const { return m_MaxRollTime; }
    // The pointer's place on the bar in world x, as the markers were taken; a test may set it.
    float PointerX() const { return m_PointerX; }
    void SetPointerX(float x);
    void SetOwner(PowerRollOwner* owner) { m_Owner = owner; }

    host::RectTransform* m_PickPoint = nullptr;
    float m_Speed = 1.0f;
    bool IsAuto = false;
    bool IsHoldingAuto = false;
    host::Toggle* m_CheckBoxAuto = nullptr;
    host::Button* m_ButtonLineUp = nullptr;
    host::Button* m_ButtonInventory = nullptr;
    host::CanvasGroup* m_PowerLine = nullptr;
    host::GameObject* m_LineUpNotify = nullptr;
    host::GameObject* m_PanelAutoFight = nullptr;
    host::GameObject* m_UITutorialHand = nullptr;
    UIProgressBar* m_UIRollTimeProgress = nullptr;
    std::vector<host::RectTransform*> m_LeftPowerPoints;
    std::vector<host::RectTransform*> m_RightPowerPoints;
    // The attack-booster offer's object, shown from the eleventh passed level.
    host::GameObject* m_UIPanelAttackBooster = nullptr;

private:
    int m_RollsStarted = 0;
    void BuildRanges();
    void MovePointer(float step);
    void ShowRollTimer(bool shown);
    static int PassedLevel();

    std::string m_PowerName;
    std::string m_PowerBonus;
    host::Color m_PowerColor;
    std::vector<PowerRange> m_PowerRanges;
    bool IsRolling = true;
    int m_Direction = 1;
    float m_RollValue = 1.0f;
    float m_CheckLineUpTime = 0.0f;
    float m_MaxRollTime = 5.0f;
    float m_RollTime = 5.0f;
    float m_FadeLeft = 0.0f;
    // The pointer in world x relative to the camera's place when the markers were taken, and
    // the canvas units a world unit spans there.
    float m_PointerX = 0.0f;
    float m_PointerBaseX = 0.0f;
    float m_PointerCanvasX = 0.0f;
    float m_UnitsPerWorld = 1.0f;
    float m_CameraXAtStart = 0.0f;
    bool m_RangesBuilt = false;
    PowerRollOwner* m_Owner = nullptr;
    // The loading overlay the tutorial waits for, while it shows.
    host::Ref<host::GameObject> m_LoadingOverlay;
};

}  // namespace quintet
