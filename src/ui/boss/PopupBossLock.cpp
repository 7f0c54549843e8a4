/*
 * Fills the lock popup's label with text 121 formatted with level 25; without GameData the label
 * is left as it was.
 */
#include "ui/boss/PopupBossLock.h"

#include <string>

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupBossLock::Setup() {
    const GameData* data = GameData::m_Instance;
    if (data == nullptr) return;
    SetLabel(m_TextUnlockRequire, FormatText(data->GetGameTextByID(kUnlockTextID), {std::to_string(kUnlockLevel)}));
}

}  // namespace quintet
