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

// The attack-booster offer beside the power roll: idle, or running with its time left.
class UIPanelAttackBooster : public host::Component {
public:
    void Update() override;
    void Setup() {}
    // Its button: the booster popup.
    void OnOpenAttackBoosterOffer();

    host::Button* m_ButtonAttackBooster = nullptr;
    host::Image* m_ImageAttack = nullptr;
    // 0 idle, 1 running.
    std::vector<std::string> m_AttackSprites;
    host::Text* m_TextTime = nullptr;
    host::GameObject* m_PanelTime = nullptr;
    host::Animator* m_Animator = nullptr;

private:
    int m_ActiveShown = -1;
};

}  // namespace quintet
