/*
 * Keeps the chosen index, the caption and the open list of a dropdown in step. Both setters go
 * through Apply, which stores a clamped index before it tells anyone. Show builds one item per
 * option, and a click on an item sets the value and then calls Hide, which destroys the items
 * again.
 */
#include "host/ui/Dropdown.h"

#include <algorithm>
#include <stdexcept>

#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"

namespace host {

void Dropdown::SetValue(int value) { Apply(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Apply(value, false); }

void Dropdown::Apply(int value, bool notify) {
    // With no options the range is 0 to 0; with three, a value of 7 becomes 2.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    value = std::clamp(value, 0, last);
    const bool changed = value != m_Value;
    m_Value = value;
    // The value and caption are updated before the listeners run, so they read the new state.
    RefreshShownValue();
    if (changed && notify) {
        onValueChanged.Invoke(value);
        InvokeAll(onValueChangedBindings);
    }
}

void Dropdown::RefreshShownValue() {
    if (captionText == nullptr) return;
    const auto index = static_cast<std::size_t>(m_Value);
    // options can be shortened directly, leaving m_Value past the end; the caption is then blank.
    captionText->text = index < options.size() ? options[index] : "";
}

void Dropdown::Show() {
    if (m_Shown || listContent == nullptr) return;
    const Template* item = Templates::Find(itemTemplate);
    // Thrown before anything is activated, so the list stays closed.
    if (item == nullptr) throw std::runtime_error("Dropdown " + name() + ": no item template \"" + itemTemplate + "\"");
    listContent->gameObject().SetActive(true);
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& made = Instantiate(*item, listContent);
        made.SetName("Item " + std::to_string(i));
        if (auto* label = made.GetComponentInChildren<Text>()) label->text = options[i];
        Button* button = made.GetComponentInChildren<Button>();
        if (button == nullptr) button = &made.AddComponent<Button>();
        const int chosen = static_cast<int>(i);
        button->onClick.AddListener([this, chosen] {
            SetValue(chosen);
            Hide();
        });
    }
    m_Shown = true;
}

void Dropdown::Hide() {
    if (!m_Shown) return;
    m_Shown = false;
    if (listContent == nullptr) return;
    for (Transform* child : listContent->children()) Destroy(child->gameObject());
    listContent->gameObject().SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (m_Shown) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace host
