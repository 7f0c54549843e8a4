/*
 * Declares the row as a plain view: its owner feeds it a count and a free flag, and gets taps back
 * through two callbacks.
 */
#pragma once

#include <functional>

#include "data/BoxType.h"
#include "host/object/Component.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

namespace quintet {

// One row of the box list: open an owned box, the free box, or one for gems.
class UIBox : public host::Component {
public:
    void Awake() override;
    void OnEnable() override;

    void Setup(int remain, BoxType boxType, std::function<void(bool)> openCallback, std::function<void(int)> openByGemCallback);
    void SetRemainningAmount(int remain);
    void ActiveFreeBox(bool isFree);
    void UpdateOpenButton();
    void UpdateOpenByGemButton();
    void OnOpen();
    void OnOpenFree();
    void OnOpenByGem();
    bool IsFree() const { return m_IsFree; }

    // Editor-set.
    host::Button* m_ButtonOpen = nullptr;
    host::Button* m_ButtonFree = nullptr;
    host::Button* m_ButtonOpenByGem = nullptr;
    BoxType m_BoxType = BoxType::NORMAL;
    host::GameObject* m_PanelAmount = nullptr;
    host::Text* m_TextRemainingBox = nullptr;
    host::Text* m_TextPrice = nullptr;
    host::Text* m_TextDes = nullptr;
    int m_Price = 50;
    // Only fills the number in the description text; the row itself rolls nothing from it.
    int m_RewardAmount = 3;

    // Called with true for an owned box and with false for the free one. Empty until Setup, and a
    // tap then does nothing.
    std::function<void(bool)> m_OnOpenCallback;
    // Receives m_Price, so the owner charges the same price the row shows.
    std::function<void(int)> m_OnOpenByGemCallback;
    int m_RemainingBox = 0;

private:
    bool m_IsFree = false;
};

}  // namespace quintet
