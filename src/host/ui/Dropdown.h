#pragma once

#include <string>
#include <vector>

#include "host/ui/PointerEventData.h"
#include "host/ui/Selectable.h"
#include "host/ui/EventBindings.h"
#include "host/ui/UiEvent.h"

namespace host {

class Text;
class Transform;

// A list of texts with one chosen. A click opens the list: one item per option is made from the
// item template (by template name) under the list's content; clicking an item chooses it and
// closes the list.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    std::vector<std::string> options;
    UiEvent<int> onValueChanged;
    // Set by a template; called after the listeners.
    EventBindings onValueChangedBindings;
    Text* captionText = nullptr;
    std::string itemTemplate;        // a template whose tree carries a Text (and a Button)
    Transform* listContent = nullptr;  // where the items go; the list's root is its object

    int value() const { return m_Value; }
    // Clamped to the options; notifies only on a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();
    void Show();
    void Hide();
    bool isShown() const { return m_Shown; }
    void OnPointerClick(const PointerEventData&) override;

private:
    void Apply(int value, bool notify);
    int m_Value = 0;
    bool m_Shown = false;
};

}  // namespace host
