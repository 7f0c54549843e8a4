#pragma once

#include <vector>

#include "battle/flow/values/HeroDamaged.h"
#include "core/BigNumber.h"
#include "ui/framework/UICanvas.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

namespace quintet {

class BossFightData;
class UIProgressBar;

// What the boss fight's win and loss popups share: the boss, its health, and one damage row per
// hero of the fight.
class PopupBossFightResult : public UICanvas {
public:
    using UICanvas::UICanvas;

    // The largest damage of the last tally, the rows' full bar.
    const BigNumber& MaxDamage() const { return m_MaxDamage; }

    host::Text* m_TextTitle = nullptr;
    host::Text* m_TextBossName = nullptr;
    host::Text* m_TextHP = nullptr;
    UIProgressBar* m_UIHPProgress = nullptr;
    host::Image* m_ImageBossAvatar = nullptr;
    // The damage rows' objects; rows past the tally's count are hidden.
    std::vector<host::GameObject*> m_UIHeroDamaged;

protected:
    void ShowBoss(const std::vector<HeroDamaged>& damages);

    BossFightData* m_BossFightData = nullptr;
    BigNumber m_MaxDamage;
};

}  // namespace quintet
