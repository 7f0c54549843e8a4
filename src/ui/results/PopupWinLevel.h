#pragma once

#include <vector>

#include "ui/framework/UICanvas.h"
#include "ui/results/NextMatchCountdown.h"

namespace host {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class UIProgressBar;

// The level's win: the match's gold and experience, the win streak filling towards its next
// milestone, the next button after 1.5 s, and a box for a video.
class PopupWinLevel : public UICanvas {
public:
    static constexpr float kReadySeconds = 1.5f;

    PopupWinLevel() : UICanvas(UIID::POPUP_WIN_LEVEL) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Setup();
    void SetNextMatchProgress(float f);
    void OnNextWave();
    void OnWatchVideoOpenBox();
    // Ignored until the next button shows.
    void OnClose() override;

    host::Text* m_TextGoldEarn = nullptr;
    host::Text* m_TextEXPEarn = nullptr;
    host::Button* m_ButtonNextWave = nullptr;
    host::Button* m_ButtonWatchVideo = nullptr;
    host::GameObject* m_PanelLockWinStreak = nullptr;
    std::vector<host::Transform*> m_WinStreakPoints;
    UIProgressBar* m_UIProgressWinStreak = nullptr;
    UIProgressBar* m_UIProgressNextMatch = nullptr;
    float m_FromProgress = 0.0f;
    float m_ToProgress = 0.0f;
    int m_FromIndex = 0;
    int m_ToIndex = 0;
    NextMatchCountdown m_Countdown;
    bool IsReadyToClose = false;

private:
    void StepStreak(float deltaTime);

    bool m_IsStreakCounted = false;
    bool m_IsStreakRunning = false;
    float m_ReadyTime = 0.0f;
    // A box is given once a showing, however many video successes arrive.
    bool m_IsBoxGiven = false;
};

}  // namespace quintet
