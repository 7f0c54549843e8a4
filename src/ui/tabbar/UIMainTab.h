#pragma once

#include "core/MainTab.h"
#include "host/object/Component.h"

namespace quintet {

// A page of the bottom bar. The bar calls Setup each time the page's tab is selected.
class UIMainTab : public host::Component {
public:
    virtual void Setup() {}

    MainTab mainTabID = MainTab::PVP;
};

}  // namespace quintet
