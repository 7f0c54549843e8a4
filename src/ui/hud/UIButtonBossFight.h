#pragma once

#include <string>
#include <vector>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Animator;
class Button;
class Image;
class Text;
}  // namespace host

namespace quintet {

class BossFightData;

// The boss button of the campaign HUD: it shows the boss record's state every frame and opens
// the lock, waiting or challenge popup. Below level 25 it stays idle and silent; its lock
// popup tells why.
class UIButtonBossFight : public host::Component {
public:
    static constexpr int kWaitTextID = 339;
    static constexpr int kChallengingTextID = 340;
    static constexpr int kActiveTextID = 342;

    void Start() override;
    void Update() override;
    void OnOpenBossFight();

    host::GameObject* m_PanelBossFighting = nullptr;
    host::GameObject* m_PanelBossActive = nullptr;
    host::GameObject* m_PanelBossEnd = nullptr;
    host::Button* m_ButtonOpenBossFight = nullptr;
    host::GameObject* m_PanelTime = nullptr;
    host::Text* m_TextRemainingTime = nullptr;
    host::Text* m_TextBossStatus = nullptr;
    host::Image* m_ImageBossIcon = nullptr;
    // 0 idle, 1 active.
    std::vector<std::string> m_SpriteBossIcons;
    host::Animator* m_ButtonBossAnimator = nullptr;
    host::Animator* m_StatusBossAnimator = nullptr;
    BossFightData* m_BossFightData = nullptr;

private:
    // The status text is rebuilt only when its time part changes.
    void ShowStatus(int titleID, const std::string& time);
    void SetActive(bool active);

    int m_ShownTitle = -2;
    std::string m_ShownTime;
    int m_ActiveShown = -1;
};

}  // namespace quintet
