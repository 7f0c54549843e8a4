#pragma once

#include <functional>

#include "data/BoxType.h"
#include "host/object/Component.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

namespace quintet {

// One selectable box icon of the box tab: its owned count and a dot while it has any.
class UIBox2 : public host::Component {
public:
    void Update() override;
    void Setup(std::function<void(BoxType)> callback) { m_OnClickCallback = std::move(callback); }
    void OnClick();

    // Editor-set.
    host::GameObject* m_NotifyPoint = nullptr;
    host::Text* m_TextAmount = nullptr;
    BoxType m_BoxType = BoxType::NORMAL;

    std::function<void(BoxType)> m_OnClickCallback;
};

}  // namespace quintet
