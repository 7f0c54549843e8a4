#pragma once

#include <string>

#include "host/object/Component.h"

namespace host {
class Text;
}

namespace quintet {

// A stat row: its name and its value.
class UIStats2 : public host::Component {
public:
    // The value as a percentage ("15%").
    void Setup(const std::string& stat, float value);
    void Setup(const std::string& stat, const std::string& value);
    void SetText(const std::string& text);

    host::Text* m_TextStat = nullptr;
    host::Text* m_TextValue = nullptr;
};

}  // namespace quintet
