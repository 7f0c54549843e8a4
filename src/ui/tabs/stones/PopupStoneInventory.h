#pragma once

#include <cstddef>
#include <vector>

#include "core/BigNumber.h"
#include "core/MiniPool.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "ui/framework/UICanvas.h"
#include "ui/tabs/stones/UIStone.h"

namespace host {
class Button;
class Text;
class Transform;
class TweenAnimation;
}  // namespace host

namespace quintet {

// The stone stacks, strongest kind and level first, and the crafting of a selected stack into
// stones of the next level for stones and gold. Every stone added rebuilds the list and clears
// the selection; stones crafted since the mine tab opened the popup carry a badge.
class PopupStoneInventory : public UICanvas {
public:
    static constexpr int kMaxStoneLevel = 10;
    static constexpr float kMinFlashSeconds = 0.5f;
    static constexpr float kMaxFlashSeconds = 5.0f;

    PopupStoneInventory() : UICanvas(UIID::POPUP_STONE_INVENTORY) {}

    void Awake() override;
    void Update() override;

    // The mine tab's opening: the list afresh, with no stone marked new.
    static void ShowFromMineTab();
    void Setup(bool isClearNew);
    void OnSelect(UIStone& card);
    int GetMaxCraftingAmount() const;
    bool IsEnoughStone(int amount) const;
    void SetCraftingAmount(int amount);
    void OnAdd();
    void OnSubtract();
    void OnCraft();
    void UpdateCrafting();
    static int GetRequiredAmount(int n) { return 3 * n; }

    // The selected stone's id; 0 without a selection.
    int SelectedStone() const { return m_SelectedUIStone != nullptr ? m_SelectedUIStone->m_StoneID : 0; }
    int CraftingAmount() const { return m_CraftingAmount; }
    int MaxCraftingAmount() const { return m_MaxCraftingAmount; }
    int CostStoneAmount() const { return m_CostStoneAmount; }
    const BigNumber& CraftingGoldCost() const { return m_CraftingGoldCost; }
    const std::vector<int>& NewStones() const { return m_NewStoneList; }
    // The cards shown, in list order.
    std::vector<UIStone*> ShownCards() const;

    // Editor-set.
    UIStone* m_NextLevelStone = nullptr;
    UIStone* m_UICraftingStone = nullptr;
    host::Text* m_TextRequiredGold = nullptr;
    host::Text* m_TextCraftingAmount = nullptr;
    host::Text* m_TextNextLevelDescription = nullptr;
    host::Button* m_ButtonCraft = nullptr;
    host::Button* m_ButtonAdd = nullptr;
    host::Button* m_ButtonSubtract = nullptr;
    host::GameObject* m_SelectedTicket = nullptr;
    host::GameObject* m_PanelCraftingControl = nullptr;
    host::GameObject* m_PanelResource = nullptr;
    host::GameObject* m_PanelMaxLevel = nullptr;
    const host::Template* m_UIStoneTemplate = nullptr;
    host::Transform* m_UIStoneParent = nullptr;
    MiniPool<UIStone> m_UIStones;
    std::vector<host::TweenAnimation*> m_DotDecos;

private:
    int SelectedLevel() const;
    int SelectedAmount() const;
    void ShowNoSelection();
    void ShowMaxLevel();
    void PlayDecoration();

    UIStone* m_SelectedUIStone = nullptr;
    int m_MaxCraftingAmount = 0;
    int m_CraftingAmount = 0;
    int m_CostStoneAmount = 0;
    BigNumber m_CraftingGoldCost;
    std::vector<int> m_NewStoneList;
    std::size_t m_Shown = 0;
    float m_TimeFlash = 0.0f;
    bool IsEnoughCraftingStone = false;
};

}  // namespace quintet
