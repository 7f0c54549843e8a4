#pragma once

namespace quintet {

// The line-up popup of the tabs layer, opened from the HUD's line-up button; reached through
// host::Seam<LineUpScreens>. With none registered the button does nothing.
class LineUpScreens {
public:
    virtual ~LineUpScreens() = default;
    // Set up the popup and show it over the current one.
    virtual void OpenLineUp() = 0;
};

}  // namespace quintet
