#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace host {
class LineRenderer;
}

namespace quintet {

// The flickering lightning line between two points (tap strikes): the line object sits midway,
// turned and stretched to span them, and its texture changes to another frame every 0.05 s.
class ThunderEffect : public host::Component {
public:
    void Start() override;
    void Update() override;

    void Setup(host::Vector3 start, host::Vector3 end);
    void SetOrderLayer(std::string_view layerName, int z);
    void ShowStartPoint(bool show);
    void ShowEndPoint(bool show);
    int CurrentIndex() const { return currentIndex; }

    host::GameObject* m_StartObject = nullptr;
    host::GameObject* m_EndObject = nullptr;
    host::GameObject* m_LineObject = nullptr;
    host::LineRenderer* m_LineRenderer = nullptr;
    std::vector<std::string> m_SpriteList;  // the three frames of the flicker
    float m_Timer = 0.0f;
    int currentIndex = 0;

private:
    void ShowFrame();
};

}  // namespace quintet
