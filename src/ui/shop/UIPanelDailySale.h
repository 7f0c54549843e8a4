#pragma once

#include <vector>

#include "host/object/Component.h"
#include "ui/shop/CountdownLabel.h"

namespace host {
class Text;
}

namespace quintet {

class UISalePackage;

// The daily sale: one row per offer of the profile, and the time to the next reset.
class UIPanelDailySale : public host::Component {
public:
    static constexpr int kTextResetsIn = 322;

    void Awake() override;
    void Update() override;

    void Setup();
    void UpdateText();

    // Editor-set.
    host::Text* m_TextResetTime = nullptr;
    std::vector<UISalePackage*> m_UISalePackages;

private:
    void Listen();

    bool m_IsListening = false;
    CountdownLabel m_ResetLine;
};

}  // namespace quintet
