#pragma once

namespace quintet {

// Where one step of an ad-offer ladder stands.
enum class AdsPackageState { ACTIVE = 0, BOUGHT = 1, WAITING = 2, LOCKED = 3 };

}  // namespace quintet
