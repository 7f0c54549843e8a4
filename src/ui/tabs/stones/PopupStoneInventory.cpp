/*
 * Lists the profile's stone stacks as cards and crafts a selected stack into stones of the next
 * level. A rebuild, asked for by an inventory message or by the popup's own calls, refills the
 * cards and drops the selection. Selecting a card sets the amount to the most the stack allows,
 * plus and minus move it, and each change passes through UpdateCrafting, which derives the costs,
 * texts and button state. Update keeps the selection frame and the gold check current between
 * those changes. A craft works out its costs again from the config, pays, and then adds the new
 * stones.
 */
#include "ui/tabs/stones/PopupStoneInventory.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "data/StoneConfig.h"
#include "host/engine/Seam.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "host/tween/TweenAnimation.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/PoolRows.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr host::Color kEnough{0.0f, 1.0f, 0.0f, 1.0f};
constexpr host::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

// Null for an id of 0 or below as well as for missing game data, so callers can pass the
// selection's id without checking it first.
const StoneConfig* ConfigOf(int stoneID) {
    const GameData* data = GameData::m_Instance;
    return data != nullptr && stoneID > 0 ? data->GetStoneConfig(stoneID) : nullptr;
}

// Kind, then level, both highest first; stacks equal on both keep the profile's order.
void SortForList(std::vector<StoneData>& stacks) {
    std::stable_sort(stacks.begin(), stacks.end(), [](const StoneData& a, const StoneData& b) {
        if (a.GetStoneType() != b.GetStoneType()) return a.GetStoneType() > b.GetStoneType();
        return a.GetStoneLevel() > b.GetStoneLevel();
    });
}

void SetInteractable(host::Button* button, bool interactable) {
    if (button != nullptr) button->interactable = interactable;
}

// Everything a craft takes and makes, read once before its first step: adding the crafted
// stones rebuilds the list and clears the selection the craft started from.
struct CraftOrder {
    int stoneID = 0;
    int nextStoneID = 0;
    int amount = 0;
    int cost = 0;
    BigNumber gold;

    // Amount, next stone and cost must all be above zero, so an empty order or a missing next
    // level is refused even where the profile could cover it. At 3 stones each, an amount of 2
    // costs 6, and a stack of 5 is refused.
    bool CanPay(const PlayerProfile& profile) const {
        return amount > 0 && nextStoneID > 0 && cost > 0 && profile.GetStoneAmount(stoneID) >= cost &&
               profile.IsEnoughGold(gold);
    }
};

}  // namespace

void PopupStoneInventory::Awake() {
    Init(false);
    // An inventory change from anywhere redraws the list but keeps the new badges; only opening
    // from the mine tab clears them.
    EventManager::StartListening(Messages::UpdateInventory, *this, [this] { Setup(false); });
    if (m_ButtonCraft != nullptr) GUIManager::AddClickEvent(*m_ButtonCraft, [this] { OnCraft(); });
    if (m_ButtonAdd != nullptr) GUIManager::AddClickEvent(*m_ButtonAdd, [this] { OnAdd(); });
    if (m_ButtonSubtract != nullptr) GUIManager::AddClickEvent(*m_ButtonSubtract, [this] { OnSubtract(); });
}

void PopupStoneInventory::ShowFromMineTab() {
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr
                      ? dynamic_cast<PopupStoneInventory*>(manager->GetUICanvasByID(UIID::POPUP_STONE_INVENTORY))
                      : nullptr;
    if (popup == nullptr) return;
    // Set up before it is shown, so the popup comes up with the current stacks and no old
    // selection.
    popup->Setup(true);
    manager->ShowUIPopup(popup, false);
}

void PopupStoneInventory::Setup(bool isClearNew) {
    if (isClearNew) m_NewStoneList.clear();
    const PlayerProfile* profile = ProfileManager::MyProfile();
    std::vector<StoneData> stacks = profile != nullptr ? profile->GetStoneInventory() : std::vector<StoneData>{};
    SortForList(stacks);
    // Each card is bound to a stack by its position in the sorted list, so after a rebuild the
    // same card may stand for a different stone.
    ShowPoolRows(m_UIStones, stacks.size(), m_UIStoneTemplate, m_UIStoneParent, "PopupStoneInventory",
                 [&](UIStone& card, std::size_t i) {
                     card.Setup(stacks[i].i, stacks[i].a);
                     card.SetOnClickEvent([this](UIStone& selected) { OnSelect(selected); });
                     card.ActiveNewTitle(std::find(m_NewStoneList.begin(), m_NewStoneList.end(), stacks[i].i) !=
                                         m_NewStoneList.end());
                 });
    // Kept apart from the pool's size, because the pool can hold more cards than the list now
    // needs; ShownCards stops at this count.
    m_Shown = stacks.size();
    // The rows may have added cards, so the frame is moved behind them in sibling order again,
    // which draws it on top of its siblings.
    if (m_SelectedTicket != nullptr) m_SelectedTicket->transform().SetAsLastSibling();
    // The old pointer could now name a card showing another stone, so the selection is dropped
    // before the crafting area is redrawn.
    m_SelectedUIStone = nullptr;
    UpdateCrafting();
}

std::vector<UIStone*> PopupStoneInventory::ShownCards() const {
    std::vector<UIStone*> cards;
    for (std::size_t i = 0; i < m_Shown && i < m_UIStones.size(); ++i) cards.push_back(m_UIStones[i]);
    return cards;
}

void PopupStoneInventory::OnSelect(UIStone& card) {
    m_SelectedUIStone = &card;
    // A new selection starts at its maximum: with 10 stones held and 3 needed for each, 10 / 3
    // gives 3. A stack too small for one craft starts at 0.
    m_MaxCraftingAmount = m_CraftingAmount = GetMaxCraftingAmount();
    UpdateCrafting();
}

// Level 0 covers both no selection and a stone without a config; GetMaxCraftingAmount answers 0
// for it.
int PopupStoneInventory::SelectedLevel() const {
    const StoneConfig* stone = ConfigOf(SelectedStone());
    return stone != nullptr ? stone->level : 0;
}

// Counted in the live profile, not taken from the card, whose number dates from the last rebuild.
int PopupStoneInventory::SelectedAmount() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetStoneAmount(SelectedStone()) : 0;
}

int PopupStoneInventory::GetMaxCraftingAmount() const {
    const GameData* data = GameData::m_Instance;
    const int level = SelectedLevel();
    if (data == nullptr || level <= 0 || level >= kMaxStoneLevel) return 0;
    // The requirement is stored under the level being made, not the level being spent. A
    // requirement of 0 or less gives no crafts, which also keeps the division from a zero divisor.
    const int required = data->GetStoneCraftingRequired(level + 1);
    return required > 0 ? SelectedAmount() / required : 0;
}

// Without a selection the answer is false, even for an amount of 0.
bool PopupStoneInventory::IsEnoughStone(int amount) const {
    return m_SelectedUIStone != nullptr && SelectedAmount() >= amount;
}

// Changes the amount and the two texts that show it. Costs, gold and the craft button keep their
// old state until UpdateCrafting runs, and the amount is not checked against the maximum.
void PopupStoneInventory::SetCraftingAmount(int amount) {
    m_CraftingAmount = amount;
    if (m_NextLevelStone != nullptr) m_NextLevelStone->SetText(std::to_string(amount));
    SetLabel(m_TextCraftingAmount, std::to_string(amount));
}

void PopupStoneInventory::OnAdd() {
    if (m_CraftingAmount >= m_MaxCraftingAmount) return;
    ++m_CraftingAmount;
    UpdateCrafting();
}

void PopupStoneInventory::OnSubtract() {
    // Stops at 1, and leaves a 0 alone when the stack cannot pay for a single craft.
    if (m_CraftingAmount <= 1) return;
    --m_CraftingAmount;
    UpdateCrafting();
}

void PopupStoneInventory::ShowNoSelection() {
    SetLabel(m_TextNextLevelDescription, "");
    SetShown(m_TextRequiredGold, false);
    SetShown(m_PanelResource, true);
    SetShown(m_PanelCraftingControl, false);
    SetShown(m_UICraftingStone, false);
    SetShown(m_NextLevelStone, false);
    IsEnoughCraftingStone = false;
    // The costs are zeroed along with the hidden widgets, so their getters do not report the
    // previous selection's price.
    m_CostStoneAmount = 0;
    m_CraftingGoldCost = BigNumber();
    SetInteractable(m_ButtonCraft, false);
}

// Shows the selected stone itself on both cards, with its own bonus in place of the next level's.
// UpdateCrafting also comes here when the stone's config or the game data is missing; the
// description is then blank.
void PopupStoneInventory::ShowMaxLevel() {
    const int stoneID = SelectedStone();
    const StoneConfig* stone = ConfigOf(stoneID);
    SetLabel(m_TextNextLevelDescription, stone != nullptr ? stone->GetAbilityDes() : "");
    SetShown(m_PanelMaxLevel, true);
    SetShown(m_PanelResource, false);
    SetShown(m_PanelCraftingControl, false);
    SetShown(m_TextRequiredGold, false);
    if (m_UICraftingStone != nullptr) m_UICraftingStone->Setup(stoneID, SelectedAmount());
    if (m_NextLevelStone != nullptr) {
        m_NextLevelStone->Setup(stoneID, SelectedAmount());
        m_NextLevelStone->ShowTextAmount(false);
    }
    IsEnoughCraftingStone = false;
    m_CostStoneAmount = 0;
    m_CraftingGoldCost = BigNumber();
    SetInteractable(m_ButtonCraft, false);
    SetCraftingAmount(0);
}

void PopupStoneInventory::UpdateCrafting() {
    // Hidden first for every outcome; of the paths below, only ShowMaxLevel turns it back on.
    SetShown(m_PanelMaxLevel, false);
    if (m_SelectedUIStone == nullptr) {
        ShowNoSelection();
        return;
    }
    SetShown(m_UICraftingStone, true);
    SetShown(m_NextLevelStone, true);
    const StoneConfig* stone = ConfigOf(SelectedStone());
    const GameData* data = GameData::m_Instance;
    if (stone == nullptr || data == nullptr || stone->level >= kMaxStoneLevel) {
        ShowMaxLevel();
        return;
    }
    SetShown(m_PanelResource, true);
    SetShown(m_PanelCraftingControl, true);
    const int level = stone->level;
    const int perStone = data->GetStoneCraftingRequired(level + 1);
    const int held = SelectedAmount();
    m_CostStoneAmount = perStone * m_CraftingAmount;
    if (m_UICraftingStone != nullptr) {
        m_UICraftingStone->Setup(stone->id, held);
        // At the maximum the whole stack is shown, otherwise the stones to be spent. With 10 held
        // and 3 per stone, an amount of 3 reads "10/3" and an amount of 2 reads "6/3". At an
        // amount of 0 the maximum is 0 too, so a stack of 2 reads "2/3".
        const int shown = m_CraftingAmount == m_MaxCraftingAmount ? held : m_CostStoneAmount;
        m_UICraftingStone->SetText(std::to_string(shown) + "/" + std::to_string(perStone));
    }
    const StoneConfig* next = data->GetStoneConfigByLevel(stone->stoneType, level + 1);
    // The amount must be tested as well: at 0 the cost is 0, which any stack would cover.
    IsEnoughCraftingStone = next != nullptr && m_CraftingAmount > 0 && held >= m_CostStoneAmount;
    if (m_UICraftingStone != nullptr) m_UICraftingStone->SetTextColor(IsEnoughCraftingStone ? kEnough : kShort);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    m_CraftingGoldCost = data->GetStoneCraftingRequiredGold(level + 1) * BigNumber(m_CraftingAmount);
    SetInteractable(m_ButtonCraft, IsEnoughCraftingStone && profile != nullptr && profile->IsEnoughGold(m_CraftingGoldCost));
    SetShown(m_TextRequiredGold, true);
    SetLabel(m_TextRequiredGold, m_CraftingGoldCost.ToString3());
    SetLabel(m_TextNextLevelDescription, next != nullptr ? next->GetAbilityDes() : "");
    if (m_NextLevelStone != nullptr && next != nullptr) {
        m_NextLevelStone->Setup(next->id, m_CraftingAmount);
        m_NextLevelStone->ShowTextAmount(true);
    }
    SetShown(m_NextLevelStone, next != nullptr);
    // Writes the amount label, and comes after the next stone's Setup so that its card ends with
    // this amount as its text.
    SetCraftingAmount(m_CraftingAmount);
}

void PopupStoneInventory::Update() {
    if (m_SelectedUIStone != nullptr) {
        SetShown(m_SelectedTicket, true);
        auto* frame = m_SelectedTicket != nullptr ? m_SelectedTicket->GetComponent<host::RectTransform>() : nullptr;
        auto* card = m_SelectedUIStone->GetComponent<host::RectTransform>();
        // Moves the frame by the distance between the two centres as measured on the canvas, so it
        // lands on the card even under another parent. Repeated each frame, it follows the card
        // when the list scrolls.
        if (frame != nullptr && card != nullptr) 
            frame->anchoredPosition = frame->anchoredPosition + (card->canvasRect().center() - frame->canvasRect().center());
        // Gold can change while a stone stays selected, so the colour and the button are checked
        // again each frame against the cost UpdateCrafting stored.
        const PlayerProfile* profile = ProfileManager::MyProfile();
        const bool gold = profile != nullptr && profile->IsEnoughGold(m_CraftingGoldCost);
        quintet::SetTextColor(m_TextRequiredGold, gold ? kEnough : kShort);
        SetInteractable(m_ButtonCraft, IsEnoughCraftingStone && gold);
    } else {
        SetShown(m_SelectedTicket, false);
    }
    // The countdown starts at 0, so the first update plays a decoration at once; after that the
    // wait is drawn anew each time, between half a second and five seconds.
    m_TimeFlash -= host::Time::deltaTime();
    if (m_TimeFlash <= 0.0f) {
        m_TimeFlash = host::Random::Range(kMinFlashSeconds, kMaxFlashSeconds);
        PlayDecoration();
    }
}

void PopupStoneInventory::PlayDecoration() {
    // An empty list has no index to draw, so it leaves before the random pick.
    if (m_DotDecos.empty()) return;
    host::TweenAnimation* deco = m_DotDecos[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(m_DotDecos.size())))];
    if (deco != nullptr) deco->Restart();
}

void PopupStoneInventory::OnCraft() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    const GameData* data = GameData::m_Instance;
    const StoneConfig* stone = ConfigOf(SelectedStone());
    if (profile == nullptr || data == nullptr || stone == nullptr || stone->level >= kMaxStoneLevel) return;
    const StoneConfig* next = data->GetStoneConfigByLevel(stone->stoneType, stone->level + 1);
    // Filled from the config and the chosen amount, not from the costs stored for display. The
    // order keeps its own copies, so it stays whole when the selection is cleared below.
    CraftOrder order;
    order.stoneID = stone->id;
    order.nextStoneID = next != nullptr ? next->id : 0;
    order.amount = m_CraftingAmount;
    order.cost = data->GetStoneCraftingRequired(stone->level + 1) * order.amount;
    order.gold = data->GetStoneCraftingRequiredGold(stone->level + 1) * BigNumber(order.amount);
    // Paid in full before anything is made: a short purse or stack crafts nothing.
    if (!order.CanPay(*profile)) return;
    profile->ConsumeStoneFromInventory(order.stoneID, order.cost);
    profile->ConsumeGold(order.gold);
    // Marked as new before the stones are added, because adding them rebuilds the list and that
    // rebuild looks up the badges here.
    m_NewStoneList.push_back(order.nextStoneID);
    profile->AddStoneToInventory(order.nextStoneID, order.amount);
    Setup(false);
    const std::string crafted = std::to_string(order.amount);
    // The mission is told the number of stones made, not the number of button presses: crafting 3
    // at once sends "3".
    host::Seam<MissionNotifier>::Call([&](MissionNotifier& missions) {
        missions.NotifyMission(static_cast<int>(MissionTargetID::CRAFT_STONE), crafted);
    });
}

}  // namespace quintet
