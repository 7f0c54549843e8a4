#pragma once

#include "core/UIID.h"

namespace quintet {

// Opens a popup of another screen family by its id: the template is theirs, and its set-up is
// reached through its "Setup" method (no argument), whichever component answers it.
class HudPopup {
public:
    static void Open(UIID id, bool setup, bool isClosePrevious);
};

}  // namespace quintet
