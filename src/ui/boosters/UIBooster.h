#pragma once

#include "data/BoosterType.h"
#include "host/object/Component.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

namespace quintet {

class UIProgressBar;

// One booster of the booster popup: its bonus and duration, the time left on a 15-minute bar,
// and a video that starts it while it does not run.
class UIBooster : public host::Component {
public:
    static constexpr double kBarSeconds = 900.0;
    static constexpr int kMinutesTextID = 199;

    void Update() override;

    void Setup();
    void OnWatch();
    void OnWatchSuccess();

    BoosterType m_BoosterType = BoosterType::DOUBLE_GOLD;
    host::Text* m_TextDescription = nullptr;
    host::Text* m_TextBoostTime = nullptr;
    UIProgressBar* m_UIProgressTime = nullptr;
    host::Button* m_ButtonWatch = nullptr;
    host::GameObject* m_TextUsing = nullptr;
    host::GameObject* m_BorderUsing = nullptr;
    int m_TextDesID = 0;
    int m_BoostTime = 0;

private:
    bool IsRunning() const;

    // The whole seconds the label shows, so the label is rebuilt once a second.
    long long m_ShownSeconds = -1;
    // Set by a watch the row offered; one success starts the booster once.
    bool m_IsWatchPending = false;
};

}  // namespace quintet
