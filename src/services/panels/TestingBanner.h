#pragma once

#include <string>

#include "host/object/Component.h"

namespace quintet {

// A developer strip for the banner alone.
class TestingBanner : public host::Component {
public:
    std::string m_TextStatus;

    void Update() override;
    void OnLoadBanner();
    void OnShowBanner();
    void OnDestroyBanner();
};

}  // namespace quintet
