/*
 * Runs one button of the bottom bar and the page behind it. A selection first decides whether the
 * panel expands or collapses; UpdateTabContent then makes this page current, resets the row
 * through the callback and gives this tab its selected look. SetupUI must run before the first
 * selection, as it works out the sizes used there.
 */
#include "ui/tabbar/BottomTabItem.h"

#include <algorithm>

#include "host/tween/Tweens.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabbar/MenuController.h"
#include "ui/tabbar/ScrollSnap.h"
#include "ui/tabbar/UIMainTab.h"
#include "ui/tabbar/UIPanelController.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void BottomTabItem::Awake() {
    btnSelect = GetComponent<host::Button>();
    rect = GetComponent<host::RectTransform>();
    if (btnSelect != nullptr) GUIManager::AddClickEvent(*btnSelect, [this] { OnSelect(); });
}

// The selected tab takes 1.25 slots and the other four share the rest, so the row keeps its width:
// with a = 200 the total is 1000, the selected tab 250 and each other tab 187.5. With no target
// the widths are zero.
void BottomTabItem::SetupUI() {
    const float width = target1 != nullptr ? target1->width() : 0.0f;
    const float a = std::min(width / 5.0f, kWidestSlot);
    totalX = 5.0f * a;
    onSelectedX = 1.25f * a;
    onDeselectedX = (5.0f * a - 1.25f * a) / 4.0f;
    vectorSelect = {onSelectedX, kTabHeight};
    vectorDeselect = {onDeselectedX, kTabHeight};
}

void BottomTabItem::OnSelect() {
    MenuController* menu = MenuController::Instance();
    UIPanelController* panel = UIPanelController::Instance();
    // Choosing the page already open toggles the panel; for another page, or with no menu, the
    // panel follows m_StateType.
    if (menu != nullptr && menu->m_CurrentPageMenu == id) {
        if (panel != nullptr) panel->ExpandnCollapse();
    } else {
        FollowState();
    }
    UpdateTabContent();
}

// Leaves out the current-page test of OnSelect, so opening a tab this way does not toggle the
// panel even if its page is already open.
void BottomTabItem::OnSelect2() {
    FollowState();
    UpdateTabContent();
}

void BottomTabItem::OnSelect(UIState uiState) {
    // The state is kept, so a later tap coming from another page uses it again.
    m_StateType = uiState;
    OnSelect2();
}

void BottomTabItem::FollowState() {
    UIPanelController* panel = UIPanelController::Instance();
    if (panel == nullptr) return;
    // States other than HALF and FULL leave the panel as it is.
    if (m_StateType == UIState::HALF) panel->Collapse();
    if (m_StateType == UIState::FULL) panel->Expand();
}

void BottomTabItem::SetLock(bool isLock) {
    SetShown(m_PanelLock, isLock);
    if (btnSelect != nullptr) btnSelect->interactable = !isLock;
}

// The lock is read back from the button itself, so a tab without a button does not count as
// locked.
bool BottomTabItem::IsLocked() const { return btnSelect != nullptr && !btnSelect->interactable; }

// Index 0 is the resting look and 1 the selected one; a sprite list too short for the index leaves
// its image unchanged.
void BottomTabItem::SetLook(int sprite, float flexibleWidth) {
    const auto at = static_cast<std::size_t>(sprite);
    if (at < m_ButtonSprites.size()) SetSprite(imgIcon, m_ButtonSprites[at]);
    if (at < m_ButtonBGSprites.size()) SetSprite(m_ImageButton, m_ButtonBGSprites[at]);
    if (m_LayoutElement != nullptr) m_LayoutElement->flexibleWidth = flexibleWidth;
}

// The size is passed in by the tab being selected, so the row shrinks to that tab's deselected
// size and not to each tab's own.
void BottomTabItem::DeSelect(host::Vector2 size) {
    if (rect != nullptr) host::Tweens::To(*rect, "sizeDelta", host::TweenValue::Of(size.x, size.y), kTweenSeconds);
    if (imgIcon != nullptr) {
        host::Tweens::Scale(imgIcon->transform(), 1.0f, kTweenSeconds);
        if (auto* icon = imgIcon->GetComponent<host::RectTransform>())
            host::Tweens::To(*icon, "anchoredPosition", host::TweenValue::Of(icon->anchoredPosition.x, 0.0f), kTweenSeconds);
    }
    if (txtTextTitle != nullptr) host::Tweens::Fade(*txtTextTitle, 0.0f, kTweenSeconds);
    SetLook(0, 1.0f);
}

void BottomTabItem::ScaleSelf() {
    if (rect != nullptr)
        host::Tweens::To(*rect, "sizeDelta", host::TweenValue::Of(vectorSelect.x, vectorSelect.y), kTweenSeconds);
    if (imgIcon != nullptr) {
        host::Tweens::Scale(imgIcon->transform(), 1.25f, kTweenSeconds);
        if (auto* icon = imgIcon->GetComponent<host::RectTransform>())
            host::Tweens::To(*icon, "anchoredPosition", host::TweenValue::Of(icon->anchoredPosition.x, 50.0f), kTweenSeconds);
    }
    if (txtTextTitle != nullptr) host::Tweens::Fade(*txtTextTitle, 1.0f, kTweenSeconds);
}

void BottomTabItem::UpdateTabContent() {
    // From here on, the next tap on this tab counts as a repeat and toggles the panel.
    if (MenuController* menu = MenuController::Instance()) menu->m_CurrentPageMenu = id;
    // Must come before ScaleSelf and SetLook: BottomTabController's DeselectOther resets this tab
    // too, and run later it would undo the selected look.
    if (onDeselectOther) onDeselectOther(vectorDeselect);
    ScaleSelf();
    if (scroll != nullptr) scroll->SetToPage(id);
    if (m_UIMainTab != nullptr) m_UIMainTab->Setup();
    SetLook(1, 2.0f);
}

}  // namespace quintet
