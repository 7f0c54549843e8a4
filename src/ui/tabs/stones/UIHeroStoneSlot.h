#pragma once

#include <functional>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
class Image;
}  // namespace host

namespace quintet {

class UIStars;

// One stone slot of a hero: open ("+"), holding a stone, or locked by the hero's rank.
class UIHeroStoneSlot : public host::Component {
public:
    void Awake() override;

    void Setup(int stoneID, bool isUnlocked);
    void UpdateStoneImage();
    void UpdateStatus();
    // The stone's picture only: the status stays as it was.
    void AddStone(int stoneID);

    void OnClick();
    void OnRemove();

    // Editor-set.
    host::Button* m_ButtonClick = nullptr;
    host::Button* m_ButtonRemove = nullptr;
    host::Image* m_ImageStone = nullptr;
    host::GameObject* m_ImageAdd = nullptr;
    host::GameObject* m_PanelLock = nullptr;
    UIStars* m_UIStars = nullptr;
    int m_SlotID = 0;  // 0-based, in the hero's slot list

    int m_StoneID = 0;  // 0 = empty
    bool IsUnlocked = false;
    std::function<void(int)> m_OnClickCallback;
    std::function<void(int, int)> m_OnRemoveCallback;  // (slot, stone)
};

}  // namespace quintet
