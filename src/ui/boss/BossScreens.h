#pragma once

namespace quintet {

// The boss button's choice of popup: the lock while the mode is closed, the challenge when a
// ticket waits or a beaten boss waits for its claim (closing the popup open), else the wait.
class BossScreens {
public:
    static void Open();
};

}  // namespace quintet
