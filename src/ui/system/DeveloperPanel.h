#pragma once

namespace quintet {

// The developer panel the settings popup toggles; it hangs under the HUD above, which registers
// (host::Seam<DeveloperPanel>) while it lives. With none registered the button does nothing.
class DeveloperPanel {
public:
    virtual ~DeveloperPanel() = default;
    virtual void OnShowEditorPanel() = 0;
};

}  // namespace quintet
