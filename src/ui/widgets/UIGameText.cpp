/*
 * Looks up a text by id in the game data and writes it to the label on its own object, once in
 * Awake and again on each UpdateText message.
 */
#include "ui/widgets/UIGameText.h"

#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/text/UpperCase.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIGameText::Awake() {
    m_LabelText = gameObject().GetComponent<host::Text>();
    UpdateText();
    // From creation, not from a first frame: labels of hidden screens follow the language too.
    EventManager::StartListening(Messages::UpdateText, *this, [this] { UpdateText(); });
}

void UIGameText::UpdateText() {
    const bool japanese = GameData::GetCurrentLanguage() == LANGUAGE_ID::JP;
    // The label is blanked here so that it does not show together with the fixed object.
    if (japanese && IsJapanFixed && m_JapanFixedText != nullptr) {
        m_JapanFixedText->SetActive(true);
        SetLabel(m_LabelText, "");
        return;
    }
    // Runs before the id check, so a label without an id also drops its fixed object after a
    // switch from Japanese.
    if (m_JapanFixedText != nullptr) m_JapanFixedText->SetActive(false);
    // Id 0 means no lookup: the label keeps the text it already has.
    if (id == 0) return;
    const GameData* data = GameData::m_Instance;
    if (data == nullptr) return;
    std::string text = data->GetGameTextByID(id);
    if (IsUppercase && !text.empty()) text = host::ToUpperInvariant(text);
    SetLabel(m_LabelText, text);
}

}  // namespace quintet
