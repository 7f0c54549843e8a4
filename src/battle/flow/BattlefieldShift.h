#pragma once

namespace quintet {

// One campaign screen in world units: the field moves this far after a win or a loss.
inline constexpr float kScreenShift = 10.24f;

}  // namespace quintet
