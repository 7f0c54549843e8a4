#pragma once

#include "battle/units/DamageInfo.h"
#include "host/coroutine/Coroutine.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace host {
class Camera;
}

namespace quintet {

class ThunderEffect;

// The player's taps on the battlefield strike the enemy nearest to the touch with lightning, one
// strike at a time; while the auto-tap booster runs a lightning ball strikes by itself ten times
// a second. The director sets IsActive every frame (true in combat).
//
// One press is read in this order: the HUD's buttons and the power roll first (the event system
// takes a press over the interface), then the director switches the play state, then this
// component. A press counts here only when the component was already active on the frame before
// it, so the press that stops the power roll and starts the fight never strikes too.
class TapControl : public host::Component {
public:
    void Awake() override;
    void Update() override;

    // The player's strike at a world point.
    void AttackEnemy2(host::Vector3 pos);
    // The auto strike from the ball.
    void AttackEnemy(host::Vector3 pos);
    void ActiveLightningLine(host::Vector3 start, host::Vector3 end);
    void ActiveLightningLine2(host::Vector3 start, host::Vector3 end);

    host::Camera* m_MainCamera = nullptr;
    ThunderEffect* m_ThunderEffect = nullptr;
    ThunderEffect* m_ThunderEffect2 = nullptr;
    host::GameObject* m_LightningBall = nullptr;
    bool IsActive = false;
    host::GameObject* m_TextTapTutorial = nullptr;
    float m_AutoTapRate = 0.1f;
    bool IsReady = true;
    float m_AutoTapTime = 0.0f;
    int m_TapTime = 3;

private:
    // The strike of either kind; the hit point when there was a target.
    void Strike(host::Vector3 pos, bool player);
    host::Coroutine onHideLightningLine();
    host::Coroutine onHideLightningLine2();
    static void Show(host::GameObject* object, bool show);
    static bool IsBoosterRunning();

    bool m_WasActive = false;
    DamageInfo m_TapInfo;
};

}  // namespace quintet
