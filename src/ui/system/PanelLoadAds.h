#pragma once

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Text;
}

namespace quintet {

// The "Loading" overlay: shown at start and on "ShowLoadAds", its dots counting every half
// second, gone on "HideLoadAds" or after two seconds.
class PanelLoadAds : public host::Component {
public:
    static constexpr float max_show_time = 2.0f;

    void Start() override;
    void Update() override;

    void Show();
    void Hide();

    host::GameObject* m_PanelLoadAds = nullptr;
    host::Text* m_TextLoading = nullptr;
    float m_ShowTime = max_show_time;
};

}  // namespace quintet
