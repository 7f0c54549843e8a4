/*
 * Names the three states a daily gift can be in.
 */
#pragma once

namespace quintet {

enum class DailyGiftState {
    CLAIMED = 0,
    ACTIVE = 1,
    NOT_PASSED = 2,
};

}  // namespace quintet
