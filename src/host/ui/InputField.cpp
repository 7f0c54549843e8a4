/*
 * Passes each new text through one trimming setter and compares the trimmed result, so retyping a
 * full text with extra characters raises onEndEdit but not onValueChanged.
 */
#include "host/ui/InputField.h"

namespace host {

void InputField::SetTextWithoutNotify(std::string text) {
    if (characterLimit > 0 && text.size() > characterLimit) text.resize(characterLimit);
    m_Text = std::move(text);
}

void InputField::SetText(std::string text) {
    const std::string before = m_Text;
    SetTextWithoutNotify(std::move(text));
    if (m_Text != before) onValueChanged.Invoke(m_Text);
}

void InputField::Type(std::string text) {
    if (!IsInteractable()) return;
    SetText(std::move(text));
    onEndEdit.Invoke(m_Text);
}

}  // namespace host
