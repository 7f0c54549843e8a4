#pragma once

#include <cstddef>
#include <string>

#include "host/ui/Selectable.h"
#include "host/ui/UiEvent.h"

namespace host {

// A typed text. characterLimit 0 means no limit.
class InputField : public Selectable {
public:
    std::size_t characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // What a player's typing does: sets the text, then ends the edit.
    void Type(std::string text);

private:
    std::string m_Text;
};

}  // namespace host
