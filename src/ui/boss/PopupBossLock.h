#pragma once

#include "ui/framework/UICanvas.h"

namespace host {
class Text;
}

namespace quintet {

// Why the boss mode is closed: the level that opens it.
class PopupBossLock : public UICanvas {
public:
    static constexpr int kUnlockTextID = 121;
    static constexpr int kUnlockLevel = 25;

    PopupBossLock() : UICanvas(UIID::POPUP_BOSS_LOCK) {}

    void Setup();

    host::Text* m_TextUnlockRequire = nullptr;
};

}  // namespace quintet
