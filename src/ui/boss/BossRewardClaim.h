#pragma once

namespace quintet {

// Claims the boss rewards through the director, only while the boss record says the boss is
// beaten: the win popup's close and the challenge popup's end view can both claim one boss.
// Returns whether it claimed.
bool ClaimEndedBossRewards();

}  // namespace quintet
