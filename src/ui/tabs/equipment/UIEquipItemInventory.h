#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/MiniPool.h"
#include "host/coroutine/Coroutine.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/resources/Templates.h"
#include "ui/widgets/UIEquipItem.h"

namespace host {
class Button;
class GridLayoutGroup;
class ScrollRect;
class Transform;
}  // namespace host

namespace quintet {

class EquipItemData;

// The filterable equipment grid of the equipment popup and the fuse panel: items in the shared
// equipment order, the first batch of cards built at once and the rest one every 0.1 s; only the
// cards inside the scroll window show their content.
class UIEquipItemInventory : public host::Component {
public:
    using ClickCallback = std::function<void(int)>;
    static constexpr float kBuildStepSeconds = 0.1f;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup(const std::vector<EquipItemData*>& list, ClickCallback onClick, bool isSorting);
    // Any list may be null; appended weapons, helmets, armours, boots, always sorted.
    void Setup(const std::vector<EquipItemData*>* weapons, const std::vector<EquipItemData*>* helmets,
               const std::vector<EquipItemData*>* armors, const std::vector<EquipItemData*>* boots,
               ClickCallback onClick);
    // Every free item of the profile but the one with that inventory id.
    static std::vector<EquipItemData*> FreeItemsBut(int inventoryID);
    void UpdateFilter(bool isSorting);
    void UpdateUIItemInfo();
    void UpdateUIItemVisible();
    // The first shown card of that item; nullptr when none is built (a filter, the batched build).
    UIEquipItem* GetUIItem(int inventoryID) const;
    void ClearSelectItem();
    const std::vector<EquipItemData*>& GetEquipItemDatas() const { return m_EquipmentItems; }
    const std::vector<EquipItemData*>& GetActiveEquipItemDatas() const { return m_ActiveEquipmentItems; }
    void SetFirstGenerate(int count) { m_FirstGenerate = count; }
    int FirstGenerate() const { return m_FirstGenerate; }
    // Cards shown so far of the active list.
    int BuiltCards() const { return m_Built; }
    bool IsBuilding() const { return m_Build.IsRunning(); }
    UIEquipItem* Card(int index) const;

    void OnSelectClass(int classType);
    void OnSelectRace(int race);
    void OnClickOnItem(const UIEquipItem& card);
    void OnValueChanged(host::Vector2 position);

    Class SelectedClass() const { return m_SelectedClass; }
    Race SelectedRace() const { return m_SelectedRace; }

    // Editor-set.
    host::Transform* m_PanelItem = nullptr;
    const host::Template* m_ItemTemplate = nullptr;
    host::Transform* m_TopBorder = nullptr;
    host::Transform* m_BottomBorder = nullptr;
    // Shown while the list shown is empty.
    host::GameObject* m_TextEmpty = nullptr;
    host::ScrollRect* m_ScrollRect = nullptr;
    std::vector<host::Button*> m_ButtonSelectClasses;
    std::vector<host::Button*> m_ButtonSelectRaces;
    std::vector<std::string> m_BGClassSprites;
    std::vector<std::string> m_BGRaceSprites;

private:
    // Where the cards show their content: the borders, the content's top edge and the grid's
    // columns, measured once per update.
    struct Window {
        float high = 0.0f;
        float low = 0.0f;
        float areaTop = 0.0f;
        int columns = 1;
        const host::GridLayoutGroup* grid = nullptr;
    };
    bool MeasureWindow(Window& window) const;
    bool InWindow(const Window& window, int index) const;
    // Cards [from, to) that may be inside the window (a row beyond it on each side): the cells
    // of a grid fall in rows, so the rest are surely outside.
    bool SpanOf(const Window& window, int& from, int& to) const;
    void ShowContentIn(const Window& window, int from, int to);
    // Every shown card again, or, after a scroll or one more card, only the cards of the spans
    // before and after.
    void UpdateVisible(bool everyCard, int newCard = -1);
    void ResetFilters();
    void SetupCard(int index);
    void StopBuild();
    host::Coroutine BuildRest();

    MiniPool<UIEquipItem> m_UIItemPools;
    Class m_SelectedClass = Class::NONE;
    Race m_SelectedRace = Race::NONE;
    std::vector<EquipItemData*> m_EquipmentItems;
    std::vector<EquipItemData*> m_ActiveEquipmentItems;
    ClickCallback m_OnClickCallback;
    int m_FirstGenerate = 20;
    int m_Built = 0;
    bool m_HasSetup = false;
    host::CoroutineHandle m_Build;
    host::Vector2 m_LastScroll;
    // Every active card outside [m_ShownFrom, m_ShownTo) has its content hidden.
    int m_ShownFrom = 0;
    int m_ShownTo = 0;
    bool m_ShownKnown = false;
};

}  // namespace quintet
