#pragma once

namespace quintet {

// Whether the HUD's per-hero damage list is open.
enum class ShowState { SHOW = 0, HIDE = 1 };

}  // namespace quintet
