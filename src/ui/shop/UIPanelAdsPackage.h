#pragma once

#include <vector>

#include "host/object/Component.h"

namespace quintet {

class AdsPackage;
class UIAdsPackage;

// Every step of one ad-offer ladder, one row each; rows past the ladder's steps are hidden.
class UIPanelAdsPackage : public host::Component {
public:
    void Setup(AdsPackage* package);
    void Refresh();

    // Editor-set.
    std::vector<UIAdsPackage*> m_UIAdsPackages;

    AdsPackage* m_AdsPackage = nullptr;
};

}  // namespace quintet
