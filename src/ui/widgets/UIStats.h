#pragma once

#include <string>

#include "host/object/Component.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

// A stat row: its icon and its value.
class UIStats : public host::Component {
public:
    // The value as a percentage ("15%").
    void Setup(const std::string& icon, float value);
    void Setup(const std::string& icon, const std::string& value);
    void SetText(const std::string& text);

    host::Image* m_ImageStat = nullptr;
    host::Text* m_TextValue = nullptr;
};

}  // namespace quintet
