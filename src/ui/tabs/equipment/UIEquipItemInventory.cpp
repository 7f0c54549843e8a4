/*
 * Shows a filtered list of equipment items as a grid of pooled cards. Setup stores the full list,
 * UpdateFilter derives the active list from it, and UpdateUIItemInfo fills a first batch of cards
 * at once while the BuildRest coroutine adds the others one by one. Card i in the pool stands for
 * item i of the active list, and m_Built tells how many cards have been filled so far. As the
 * content scrolls, UpdateVisible turns on the content of cards between the two borders and turns
 * off the rest. The lists hold pointers to items, so Setup has to be called again after an item is
 * removed.
 */
#include "ui/tabs/equipment/UIEquipItemInventory.h"

#include <algorithm>
#include <cmath>

#include "core/Utilss.h"
#include "core/Yielders.h"
#include "host/log/Log.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/tabs/equipment/EquipmentFilter.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIEquipItemInventory::LateUpdate() {
    // The scroll view's own event copies its listeners at every call; the content's move, read
    // once a frame, tells the same without allocating.
    if (m_ScrollRect == nullptr || m_ScrollRect->content == nullptr) return;
    const host::Vector2 position = m_ScrollRect->content->anchoredPosition;
    if (position == m_LastScroll) return;
    m_LastScroll = position;
    OnValueChanged(position);
}

void UIEquipItemInventory::OnEnable() {
    // Enabling before the first Setup does nothing. Later it rebuilds from the stored list, which
    // also resumes a build cut short by OnDisable.
    if (m_HasSetup) UpdateFilter(true);
}

void UIEquipItemInventory::OnDisable() { StopBuild(); }

// Changes only the choices and the buttons' look; the caller has to filter again for the grid to
// follow.
void UIEquipItemInventory::ResetFilters() {
    m_SelectedClass = Class::NONE;
    m_SelectedRace = Race::NONE;
    EquipmentFilter::Paint(m_ButtonSelectClasses, m_BGClassSprites, 0);
    EquipmentFilter::Paint(m_ButtonSelectRaces, m_BGRaceSprites, 0);
}

void UIEquipItemInventory::Setup(const std::vector<EquipItemData*>& list, ClickCallback onClick, bool isSorting) {
    ResetFilters();
    m_EquipmentItems = list;
    m_OnClickCallback = std::move(onClick);
    m_HasSetup = true;
    // Stopped even when the grid is hidden, so that no build goes on with the previous active
    // list.
    StopBuild();
    // A hidden grid builds when it is shown (its enabling filters and sorts again anyway).
    if (gameObject().activeInHierarchy()) UpdateFilter(isSorting);
}

void UIEquipItemInventory::Setup(const std::vector<EquipItemData*>* weapons, const std::vector<EquipItemData*>* helmets,
                                 const std::vector<EquipItemData*>* armors, const std::vector<EquipItemData*>* boots,
                                 ClickCallback onClick) {
    std::vector<EquipItemData*> all;
    // A null list is skipped, so a caller can leave out any of the four kinds.
    for (const auto* list : {weapons, helmets, armors, boots})
        if (list != nullptr) all.insert(all.end(), list->begin(), list->end());
    Setup(all, std::move(onClick), true);
}

// Without a profile the result is empty.
std::vector<EquipItemData*> UIEquipItemInventory::FreeItemsBut(int inventoryID) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    std::vector<EquipItemData*> items;
    if (profile != nullptr) items = profile->GetUnUsingEquipItem();
    std::erase_if(items, [inventoryID](const EquipItemData* item) { return item->iv == inventoryID; });
    return items;
}

void UIEquipItemInventory::UpdateFilter(bool isSorting) {
    // Each pass starts from the full list, so items dropped by an earlier filter come back. Both
    // filters apply together: an item must match the chosen class and the chosen race.
    m_ActiveEquipmentItems = m_EquipmentItems;
    if (m_SelectedClass != Class::NONE)
        std::erase_if(m_ActiveEquipmentItems, [this](const EquipItemData* item) { return item->GetClass() != m_SelectedClass; });
    if (m_SelectedRace != Race::NONE)
        std::erase_if(m_ActiveEquipmentItems, [this](const EquipItemData* item) { return item->rc != m_SelectedRace; });
    if (isSorting) std::sort(m_ActiveEquipmentItems.begin(), m_ActiveEquipmentItems.end(), Utilss::sortEquipItem<EquipItemData*>);
    UpdateUIItemInfo();
}

// The index must be valid in both the pool and the active list. The click handler holds the card
// and not the item, because a pooled card is filled again for other items.
void UIEquipItemInventory::SetupCard(int index) {
    UIEquipItem* card = m_UIItemPools[static_cast<std::size_t>(index)];
    card->gameObject().SetActive(true);
    card->Setup(*m_ActiveEquipmentItems[static_cast<std::size_t>(index)], [this, card](EquipItemData*) { OnClickOnItem(*card); });
}

void UIEquipItemInventory::UpdateUIItemInfo() {
    // An old build would go on adding cards from its own position while the new one starts, so it
    // ends before m_Built is set again.
    StopBuild();
    const int count = static_cast<int>(m_ActiveEquipmentItems.size());
    // With 250 items and a first batch of 20, twenty cards are ready on return and BuildRest adds
    // the other 230. With only 8 items all are made here.
    const int first = std::min(count, m_FirstGenerate);
    if (m_UIItemPools.Count() < first) {
        if (m_ItemTemplate == nullptr) {
            host::Log::Error("UIEquipItemInventory: no card template");
            return;
        }
        m_UIItemPools.Init(first, *m_ItemTemplate, m_PanelItem);
    }
    for (int i = 0; i < m_UIItemPools.Count(); ++i) {
        // Pooled cards beyond the first batch may still show an earlier list, so they are hidden
        // until BuildRest fills them.
        if (i < first) SetupCard(i);
        else m_UIItemPools[static_cast<std::size_t>(i)]->gameObject().SetActive(false);
    }
    m_Built = first;
    SetShown(m_TextEmpty, count == 0);
    if (count > first && gameObject().activeInHierarchy()) m_Build = StartCoroutine(BuildRest());
    UpdateUIItemVisible();
}

host::Coroutine UIEquipItemInventory::BuildRest() {
    while (m_Built < static_cast<int>(m_ActiveEquipmentItems.size())) {
        // Pooled cards are used up before new ones are made; if none can be made the build ends
        // with the cards it has.
        if (m_Built >= m_UIItemPools.Count() && m_UIItemPools.AddNewItem() == nullptr) co_return;
        SetupCard(m_Built);
        // Counted only after the card is filled, because GetUIItem trusts every card below
        // m_Built.
        ++m_Built;
        UpdateVisible(false, m_Built - 1);
        co_await Yielders::Get(kBuildStepSeconds);
    }
    UpdateVisible(false);
}

// May be called with no build running. m_Built keeps its value, so the cards already filled can
// still be found.
void UIEquipItemInventory::StopBuild() {
    if (m_Build.IsRunning()) StopCoroutine(m_Build);
    m_Build = {};
}

void UIEquipItemInventory::UpdateUIItemVisible() { UpdateVisible(true); }

// Finds the visible band, the top of the content and the number of columns. Returns false when a
// border, the panel or one of their rects is missing, and the cards are then left as they are.
bool UIEquipItemInventory::MeasureWindow(Window& window) const {
    if (m_TopBorder == nullptr || m_BottomBorder == nullptr || m_PanelItem == nullptr) return false;
    const auto* top = m_TopBorder->gameObject().GetComponent<host::RectTransform>();
    const auto* bottom = m_BottomBorder->gameObject().GetComponent<host::RectTransform>();
    const auto* content = m_PanelItem->gameObject().GetComponent<host::RectTransform>();
    window.grid = m_PanelItem->gameObject().GetComponent<host::GridLayoutGroup>();
    if (top == nullptr || bottom == nullptr || content == nullptr) return false;
    window.high = top->pivotPoint().y;
    window.low = bottom->pivotPoint().y;
    // The cards' heights follow from the grid's cells, which spares asking each card's rect of a
    // layout of hundreds.
    // A content hanging from its top edge (a scroll's) is placed without sizing it, which would
    // measure every card.
    float areaWidth = 0.0f;
    // With the pivot on the top edge and both anchors at one height, the top edge is the anchor
    // line plus the offset: a parent at y 100 with height 800, anchor 1 and offset 300 gives 1200.
    if (content->pivot.y == 1.0f && content->anchorMin.y == content->anchorMax.y) {
        const host::Rect parent = content->parentRect();
        window.areaTop = parent.y + parent.height * content->anchorMax.y + content->anchoredPosition.y;
        // Anchors from 0 to 1 stretch the content with its parent: a parent 700 wide with a
        // sizeDelta of -20 gives 680.
        areaWidth = parent.width * (content->anchorMax.x - content->anchorMin.x) + content->sizeDelta.x;
    } else {
        const host::Rect area = content->canvasRect();
        window.areaTop = area.y + area.height;
        areaWidth = area.width;
    }
    window.columns = 1;
    if (const host::GridLayoutGroup* grid = window.grid) {
        window.columns = grid->constraintCount;
        if (window.columns <= 0) {
            // One spacing is added because n cells have only n - 1 gaps. A width of 680 with
            // padding 10 on both sides, spacing 10 and cells of 100 gives 670 / 110, so 6 columns.
            // The lower limit of 1 keeps InWindow from dividing by zero.
            const float room = areaWidth - grid->padding.left - grid->padding.right + grid->cellSpacing.x;
            window.columns = std::max(1, static_cast<int>(std::floor(room / (grid->cellSize.x + grid->cellSpacing.x))));
        }
    }
    return true;
}

// A card counts as visible when the middle of its row lies between the borders, edges included.
// With 5 columns, index 12 is in row 2; cells 100 high, spacing 10 and top padding 20 put that row
// 240 below the top, so with the top at 1200 its middle is at 910.
bool UIEquipItemInventory::InWindow(const Window& window, int index) const {
    float y = 0.0f;
    if (const host::GridLayoutGroup* grid = window.grid) {
        const float rowTop =
            grid->padding.top + static_cast<float>(index / window.columns) * (grid->cellSize.y + grid->cellSpacing.y);
        y = window.areaTop - rowTop - grid->cellSize.y * 0.5f;
    } else if (const auto* rect = m_UIItemPools[static_cast<std::size_t>(index)]->gameObject().GetComponent<host::RectTransform>()) {
        y = rect->pivotPoint().y;
    }
    return y >= window.low && y <= window.high;
}

// Reverses the sum in InWindow to get the range of cards that may be visible, from inclusive and
// to exclusive. With the same grid, the first row's middle is at 1130; borders at 900 and 300 give
// rows 1 to 9, one spare row on each side included, so cards 5 to 49. Returns false without
// touching from and to when no range can be worked out.
bool UIEquipItemInventory::SpanOf(const Window& window, int& from, int& to) const {
    const host::GridLayoutGroup* grid = window.grid;
    if (grid == nullptr) return false;
    const double step = static_cast<double>(grid->cellSize.y) + grid->cellSpacing.y;
    // Written as a negation so that a step that is not a number is refused along with zero and
    // negative ones.
    if (!(step > 0.0)) return false;
    const double first = static_cast<double>(window.areaTop) - grid->padding.top - grid->cellSize.y * 0.5;
    const double rowFrom = std::floor((first - window.high) / step) - 1.0;
    const double rowTo = std::ceil((first - window.low) / step) + 1.0;
    if (!std::isfinite(rowFrom) || !std::isfinite(rowTo)) return false;
    const double count = m_UIItemPools.Count();
    const double columns = window.columns;
    // Clamped while still a double, because converting a value outside the range of int is
    // undefined.
    from = static_cast<int>(std::clamp(rowFrom * columns, 0.0, count));
    to = static_cast<int>(std::clamp((rowTo + 1.0) * columns, 0.0, count));
    if (to < from) to = from;
    return true;
}

void UIEquipItemInventory::ShowContentIn(const Window& window, int from, int to) {
    for (int i = from; i < to; ++i) {
        UIEquipItem* card = m_UIItemPools[static_cast<std::size_t>(i)];
        // Pooled cards that are switched off are passed over, as they stand for no item at
        // present.
        if (card->gameObject().activeSelf()) card->ShowContent(InWindow(window, i));
    }
}

// Updates every card when asked to or when the current or previous range is unknown; otherwise
// only those whose state may have changed. The old range is gone through to hide cards that left,
// the new one to show cards that entered.
void UIEquipItemInventory::UpdateVisible(bool everyCard, int newCard) {
    Window window;
    if (!MeasureWindow(window)) return;
    int from = 0;
    int to = 0;
    const bool spanned = SpanOf(window, from, to);
    if (everyCard || !spanned || !m_ShownKnown) {
        ShowContentIn(window, 0, m_UIItemPools.Count());
    } else {
        // The cards outside both spans were hidden and stay outside.
        ShowContentIn(window, std::min(m_ShownFrom, m_UIItemPools.Count()), std::min(m_ShownTo, m_UIItemPools.Count()));
        ShowContentIn(window, from, to);
        // A card just built may lie outside both ranges without ever having been hidden, so it is
        // checked by itself.
        if (newCard >= 0 && newCard < m_UIItemPools.Count()) ShowContentIn(window, newCard, newCard + 1);
    }
    // Remembered for the next call; without a known range that call goes through all cards.
    m_ShownKnown = spanned;
    m_ShownFrom = from;
    m_ShownTo = to;
}

// Looks only at cards filled for the current list, since later ones in the pool may carry old ids.
// Returns null for an item whose card is not built yet, so callers have to check.
UIEquipItem* UIEquipItemInventory::GetUIItem(int inventoryID) const {
    for (int i = 0; i < m_Built && i < m_UIItemPools.Count(); ++i) {
        UIEquipItem* card = m_UIItemPools[static_cast<std::size_t>(i)];
        if (card->m_InventoryID == inventoryID && card->gameObject().activeSelf()) return card;
    }
    return nullptr;
}

// Takes a position in the pool, which may be beyond m_Built; an index out of range gives null.
UIEquipItem* UIEquipItemInventory::Card(int index) const {
    return index >= 0 && index < m_UIItemPools.Count() ? m_UIItemPools[static_cast<std::size_t>(index)] : nullptr;
}

// Clears the marks on the cards only; the list of chosen items belongs to the owner and is cleared
// there.
void UIEquipItemInventory::ClearSelectItem() {
    for (UIEquipItem* card : m_UIItemPools) card->SetSelect(false);
}

void UIEquipItemInventory::OnSelectClass(int classType) {
    m_SelectedClass = static_cast<Class>(EquipmentFilter::Toggle(static_cast<int>(m_SelectedClass), classType));
    EquipmentFilter::Paint(m_ButtonSelectClasses, m_BGClassSprites, static_cast<int>(m_SelectedClass));
    StopBuild();
    // Sorts even if the list came through Setup with sorting off, so an order given by the caller
    // lasts only until a filter is tapped.
    UpdateFilter(true);
}

// The class choice stays in force, so the grid narrows to items that match both.
void UIEquipItemInventory::OnSelectRace(int race) {
    m_SelectedRace = static_cast<Race>(EquipmentFilter::Toggle(static_cast<int>(m_SelectedRace), race));
    EquipmentFilter::Paint(m_ButtonSelectRaces, m_BGRaceSprites, static_cast<int>(m_SelectedRace));
    StopBuild();
    UpdateFilter(true);
}

void UIEquipItemInventory::OnClickOnItem(const UIEquipItem& card) {
    // The card may outlive its item (fused or removed since it was built).
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || profile->GetEquipmentItem(card.m_InventoryID) == nullptr) {
        host::Log::Warning("UIEquipItemInventory: tap on item " + std::to_string(card.m_InventoryID) + ", which is gone");
        return;
    }
    // Passes on the id and not the item, so the receiver looks up the item as it is at that
    // moment.
    if (m_OnClickCallback) m_OnClickCallback(card.m_InventoryID);
}

// Scrolling changes no card's item, so the cheaper pass over the old and new ranges is enough.
void UIEquipItemInventory::OnValueChanged(host::Vector2) { UpdateVisible(false); }

}  // namespace quintet
