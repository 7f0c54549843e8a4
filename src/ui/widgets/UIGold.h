#pragma once

#include "core/BigNumber.h"
#include "host/object/Component.h"

namespace host {
class Animator;
class Text;
}  // namespace host

namespace quintet {

// The player's gold, counting toward a new balance in one second on "UpdateGold" and never past it.
class UIGold : public host::Component {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void OnUpdateGold();

    host::Text* m_TextGold = nullptr;
    host::Animator* m_UIGoldAnimator = nullptr;
    BigNumber m_CurrentGold;
    BigNumber m_TargetGold;
    BigNumber m_Rate;

private:
    void Show();
};

}  // namespace quintet
