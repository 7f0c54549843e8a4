#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/UIState.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace host

namespace quintet {

class ScrollSnap;
class UIMainTab;

// One tab button of the bottom bar. The selected tab is 1.25 slots wide, the four others share
// the rest; a tap on the current tab slides the panel between its heights.
class BottomTabItem : public host::Component {
public:
    static constexpr float kTabHeight = 182.8f;
    static constexpr float kTweenSeconds = 0.25f;
    static constexpr float kWidestSlot = 192.0f;

    void Awake() override;

    void SetupUI();
    void Setup(std::function<void(host::Vector2)> action) { onDeselectOther = std::move(action); }
    // Its button's click.
    void OnSelect();
    void OnSelect2();
    void OnSelect(UIState uiState);
    void SetLock(bool isLock);
    bool IsLocked() const;
    void DeSelect(host::Vector2 size);
    void ScaleSelf();
    void UpdateTabContent();

    int id = 0;
    host::RectTransform* target1 = nullptr;
    ScrollSnap* scroll = nullptr;
    host::Image* imgIcon = nullptr;
    host::Image* m_ImageButton = nullptr;
    // [0] normal, [1] selected.
    std::vector<std::string> m_ButtonSprites;
    std::vector<std::string> m_ButtonBGSprites;
    host::Text* txtTextTitle = nullptr;
    UIMainTab* m_UIMainTab = nullptr;
    UIState m_StateType = UIState::HALF;
    host::LayoutElement* m_LayoutElement = nullptr;
    host::GameObject* m_PanelLock = nullptr;
    host::Button* btnSelect = nullptr;
    host::RectTransform* rect = nullptr;
    host::Vector2 vectorSelect;
    host::Vector2 vectorDeselect;
    std::function<void(host::Vector2)> onDeselectOther;
    // The slot sizes every tab computes alike from the bar's width.
    float totalX = 0.0f;
    float onSelectedX = 0.0f;
    float onDeselectedX = 0.0f;

private:
    void FollowState();
    void SetLook(int sprite, float flexibleWidth);
};

}  // namespace quintet
