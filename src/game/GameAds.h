#pragma once

namespace quintet::SDK {
class AdsManager;
}

namespace quintet {

// The advertising kit of the main scene, in its start-up order: the analytics and
// remote-configuration service first (the facade waits for it), the revenue tracker, the AdMob
// controller, the format managers and the facade, which the derivation step then configures
// from the authored setup record ("ads/ad_units"). The facade starts on the next frame.
namespace GameAds {

SDK::AdsManager& Place();

}  // namespace GameAds

}  // namespace quintet
