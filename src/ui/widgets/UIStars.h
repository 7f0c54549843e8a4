#pragma once

#include <string>
#include <vector>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace quintet {

// A row of stars: the first n shown; above five they all take the second sprite.
class UIStars : public host::Component {
public:
    static constexpr int kPlainStars = 5;

    void SetStar(int star);
    // 1-based.
    void Active(int index);
    void Deactive(int index);
    void Blink(int index);
    void Idle(int index);
    void IdleAllStars();

    std::vector<host::GameObject*> m_Stars;
    // [0] the plain star, [1] the star above five.
    std::vector<std::string> m_StarSprites;

private:
    host::GameObject* Star(int index) const;
};

}  // namespace quintet
