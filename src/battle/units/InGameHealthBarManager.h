#pragma once

#include <memory>
#include <vector>

#include "battle/units/HealthBarInfor.h"
#include "host/math/Color.h"
#include "host/object/Component.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

class IngameObject;

// An older, separate bar manager that no unit uses: it hides its boss panel and shows its
// record's percentage, which nothing sets.
class InGameHealthBarManager : public host::Component {
public:
    void Update() override;

    IngameObject* m_IngameObject = nullptr;
    std::unique_ptr<HealthBarInfor> m_HealthBarInfor;
    host::GameObject* m_BossHealthBarPanel = nullptr;
    host::Image* m_BossImageBar = nullptr;
    host::Text* m_BossStateText = nullptr;
    host::GameObject* m_IGOPanel = nullptr;
    host::Image* m_IGOImageBar = nullptr;
    std::vector<host::Color> colors{host::Color::White(), host::Color::White(), host::Color::White(),
                                    host::Color::White(), host::Color::White(), host::Color::White()};
};

}  // namespace quintet
