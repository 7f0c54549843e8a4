/*
 * Draws the player's stone stacks as pooled cards. Setup stores the drag and tap callbacks and
 * redraws; an UpdateStoneInventory message, listened for from Start on, redraws with the stored
 * callbacks.
 */
#include "ui/tabs/stones/UIStoneInventory.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/PoolRows.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIStoneInventory::Start() {
    EventManager::StartListening(Messages::UpdateStoneInventory, *this, [this] { UpdateInventory(); });
}

void UIStoneInventory::Setup(std::function<void(int)> onStartDrag, std::function<void(int)> onEndDrag,
                             std::function<void(UIStone&)> onClick) {
    // Stored before the redraw, because that is where each card gets its own copies; cards drawn
    // earlier keep the old callbacks until the next redraw.
    m_OnStartDrag = std::move(onStartDrag);
    m_OnEndDrag = std::move(onEndDrag);
    m_OnClick = std::move(onClick);
    UpdateInventory();
}

void UIStoneInventory::UpdateInventory() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile the cards, the count and the empty label stay as they were.
    if (profile == nullptr) return;
    const std::vector<StoneData> stacks = profile->GetStoneInventory();
    ShowPoolRows(m_UIStones, stacks.size(), m_UIStoneTemplate, m_UIStoneParent, "UIStoneInventory",
                 [&](UIStone& card, std::size_t i) {
                     card.Setup(stacks[i].i, stacks[i].a);
                     card.m_OnStartDrag = m_OnStartDrag;
                     card.m_OnEndDrag = m_OnEndDrag;
                     card.SetOnClickEvent(m_OnClick);
                 });
    m_Count = static_cast<int>(stacks.size());
    SetShown(m_TextEmpty, m_Count == 0);
}

}  // namespace quintet
