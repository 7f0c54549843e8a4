#pragma once

#include <vector>

#include "core/Enums.h"
#include "host/object/Component.h"
#include "battle/units/Handle.h"

namespace host {
class Image;
}

namespace quintet {

class Character;

// The buff icons above a unit. Pooled; it stands over its owner's head while the owner lives,
// then lets go of it and goes back to its pool.
class UIStatusBar : public host::Component {
public:
    void OnDisable() override;
    void LateUpdate() override;

    // Slot i shows the small icon of entry i; slots past the list, or without an icon, are hidden.
    void SetupStatus(const std::vector<BuffType>& status);
    void SetOwner(Character* owner);
    Character* Owner() const { return m_Owner.Get(); }

    std::vector<host::Image*> m_ImageStatus;

private:
    Handle<Character> m_Owner;
    host::Transform* m_Transform = nullptr;
    std::vector<BuffType> m_Shown;  // what the slots show, so an unchanged list costs nothing
    bool m_Drawn = false;
};

}  // namespace quintet
