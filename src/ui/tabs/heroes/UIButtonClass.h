#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "host/object/Component.h"

namespace host {
class Button;
class Image;
}  // namespace host

namespace quintet {

// One of the four class buttons of the hero and talent pages; the selected class's button looks
// pressed and takes no tap.
class UIButtonClass : public host::Component {
public:
    void Start() override;

    void Setup(Class classType, std::function<void(Class)> onSelect);
    void Active(bool isActive);
    void OnSelect();

    host::Button* m_Button = nullptr;
    host::Image* m_ImageClass = nullptr;
    // [0] selected, [1] selectable.
    std::vector<std::string> m_Sprites;
    Class m_Class = Class::NONE;
    std::function<void(Class)> m_OnSelectCallback;

private:
    bool m_Bound = false;
};

}  // namespace quintet
