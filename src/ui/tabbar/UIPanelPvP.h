#pragma once

#include "ui/tabbar/UIMainTab.h"

namespace quintet {

// The PVP page: empty, so the bar's first tab shows nothing yet.
class UIPanelPvP : public UIMainTab {};

}  // namespace quintet
