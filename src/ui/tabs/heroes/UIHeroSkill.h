#pragma once

#include <string_view>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

// One skill icon of the hero details: its picture, its level out of 10, or a lock.
class UIHeroSkill : public host::Component {
public:
    void Setup(int point, std::string_view sprite, bool isLock);
    void SetSprite(std::string_view sprite);
    void SetLock(bool isLock);
    void SetPoint(int point);

    host::Image* m_ImageSkill = nullptr;
    host::GameObject* m_ImageLock = nullptr;
    host::Text* m_TextSkillPoint = nullptr;
};

}  // namespace quintet
