/*
 * Setup clears whatever an earlier opening left, rolls and grants the new rewards, and prepares
 * one hidden card per merged reward. A tap on OnOpenBox then triggers the "Open" animation, and
 * the ShowBoxReward message leads to OnShowBoxReward, which starts two coroutines: one turns the
 * cards on in turn, the other hides the box. OnOpenBox2 and OnShowBoxReward2 form a second path,
 * which draws one card per burst from the same m_Rewards. m_IsBursting, m_IsRevealing and
 * IsShownRewards hold the stage of the opening, and Setup resets them, so it has to run before
 * each new one.
 */
#include "ui/rewards/PopupOpenBox.h"

#include <string>

#include "battle/flow/faces/BattleHud.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/ParticleSystems.h"
#include "core/Utilss.h"
#include "data/GameData.h"
#include "host/anim/Animator.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/engine/Seam.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/faces/RewardGranter.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/rewards/BoxRoll.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// True for items that share a card only when i2 and i3 match too. The range test relies on the
// enum order from EQUIP_ITEM to BOOTS_ITEM, so an item inserted between them falls under this rule
// as well.
bool MergesOnlyWhenSame(Item item) { return item == Item::HERO_PIECE || (item >= Item::EQUIP_ITEM && item <= Item::BOOTS_ITEM); }

}  // namespace

void PopupOpenBox::Awake() {
    UICanvas::Awake();
    EventManager::StartListening(Messages::ShowBoxReward, *this, [this] { OnShowBoxReward(); });
}

void PopupOpenBox::OnEnable() {
    UICanvas::OnEnable();
    // Paired with OnDisable, so the hold lasts exactly as long as the popup is enabled.
    host::Seam<BattleHud>::Call([](BattleHud& hud) { hud.HoldRoll(true); });
}

void PopupOpenBox::OnDisable() {
    UICanvas::OnDisable();
    host::Seam<BattleHud>::Call([](BattleHud& hud) { hud.HoldRoll(false); });
}

void PopupOpenBox::Setup(BoxType boxType, int amount, int consumeAmount, bool isConsume, const HeroDataConfig* data) {
    HideBoxes();
    SetShown(m_CardAnimator != nullptr ? &m_CardAnimator->gameObject() : nullptr, false);
    SetShown(m_RewardCardParent != nullptr ? &m_RewardCardParent->gameObject() : nullptr, false);
    SetShown(m_PanelRewardList, false);
    m_SelectedRewardHero = data;
    IsShownRewards = false;
    m_IsBursting = false;
    m_IsRevealing = false;
    // A reveal still waiting from the last opening would otherwise resume on the new cards and set
    // IsShownRewards too early.
    StopAllCoroutines();
    SetOpenable(true);
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile != nullptr && boxType == BoxType::NORMAL) profile->AddTotalOpennedNormalBox(1);
    if (profile != nullptr && boxType == BoxType::EPIC) profile->AddTotalOpennedEpicBox(1);
    Roll(boxType, amount);
    if (isConsume && profile != nullptr) profile->ConsumeBox(consumeAmount, boxType);
}

// The list and counters are emptied before any check, so an opening that cannot roll shows no
// cards from the one before.
void PopupOpenBox::Roll(BoxType boxType, int amount) {
    m_Rewards.clear();
    m_TotalReward = 0;
    m_TotalOpenedReward = 0;
    host::GameObject* box = boxType == BoxType::NORMAL ? m_NormalBox
                            : boxType == BoxType::EPIC ? m_EpicBox
                            : boxType == BoxType::RARE || boxType == BoxType::HERO || boxType == BoxType::EQUIPMENT
                                ? m_RareBox
                                : nullptr;
    const GameData* data = GameData::m_Instance;
    RewardGranter* granter = host::Seam<RewardGranter>::Current();
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (box == nullptr || data == nullptr || granter == nullptr || profile == nullptr) {
        // Still needed with an empty list: it sets the label to 0 and hides the pooled cards.
        BuildCards();
        return;
    }
    ShowBox(box);
    // Each rolled package is granted at once, and what the granter returns is what the card shows.
    // The roll is local, so the captured popup and granter are used only during this call.
    BoxRoll roll(*data, profile->GetGoldEarnFromLastWave(),
                 [this, granter](const ItemPackage& package) { AddReward(granter->ProcessItemPackage(package)); });
    for (int i = 0; i < amount; ++i) {
        switch (boxType) {
            case BoxType::NORMAL: roll.Normal(); break;
            case BoxType::RARE: roll.Rare(m_SelectedRewardHero); break;
            case BoxType::EPIC: roll.Epic(); break;
            case BoxType::HERO: roll.Hero(); break;
            case BoxType::EQUIPMENT: roll.Equipment(); break;
            default: break;
        }
    }
    if (boxType == BoxType::NORMAL) {
        if (MissionNotifier* missions = host::Seam<MissionNotifier>::Current()) {
            missions->NotifyMission(static_cast<int>(MissionTargetID::TOTAL_OPENNED_NORMAL_BOX), "1");
        }
    }
    // Done after merging and before BuildCards, which ties cards to rewards by index. The other
    // kinds keep the order in which they were rolled.
    if (boxType == BoxType::EPIC) Utilss::Shuffle(m_Rewards);
    BuildCards();
}

// Folds a reward into a matching card or appends a new one. Two rolls of a freely merging item,
// 100 and then 250, give one card of 350, while hero pieces with different i2 stay on two cards.
void PopupOpenBox::AddReward(const ItemPackage& shown) {
    for (ItemPackage& entry : m_Rewards) {
        if (entry.item != shown.item) continue;
        if (MergesOnlyWhenSame(shown.item) && (entry.i2 != shown.i2 || entry.i3 != shown.i3)) continue;
        entry.AddAmount(shown.GetAmount());
        return;
    }
    m_Rewards.push_back(shown);
}

// The pool is only enlarged, and surplus cards stay hidden: with 8 pooled cards and 5 rewards,
// cards 0 to 4 are filled and 5 to 7 are just switched off. All of them start hidden, as the
// reveal turns them on.
void PopupOpenBox::BuildCards() {
    m_TotalReward = static_cast<int>(m_Rewards.size());
    m_TotalOpenedReward = 0;
    SetLabel(m_TextAmountCard, std::to_string(m_TotalReward));
    if (m_TotalReward > m_UIMiniRewards.Count()) {
        if (m_RewardCardTemplate != nullptr) m_UIMiniRewards.Init(m_TotalReward, *m_RewardCardTemplate, m_RewardCardParent);
        else host::Log::Error("PopupOpenBox: no card template");
    }
    for (int i = 0; i < m_UIMiniRewards.Count(); ++i) {
        UIItem* card = m_UIMiniRewards[static_cast<std::size_t>(i)];
        card->gameObject().SetActive(false);
        if (i < m_TotalReward) card->Setup(m_Rewards[static_cast<std::size_t>(i)]);
    }
}

void PopupOpenBox::ShowBox(host::GameObject* box) {
    box->SetActive(true);
    m_BoxAnimator = box->GetComponent<host::Animator>();
}

void PopupOpenBox::HideBoxes() {
    SetShown(m_NormalBox, false);
    SetShown(m_RareBox, false);
    SetShown(m_EpicBox, false);
}

void PopupOpenBox::SetOpenable(bool interactable) {
    if (m_ButtonOpenCard != nullptr) m_ButtonOpenCard->interactable = interactable;
}

// The label is left alone at zero. With 3 rewards it starts at 3, goes to 2 and 1, and keeps the 1
// when the last card appears.
void PopupOpenBox::ShowRemaining() {
    const int remaining = m_TotalReward - m_TotalOpenedReward;
    if (remaining > 0) SetLabel(m_TextAmountCard, std::to_string(remaining));
}

void PopupOpenBox::OnOpenBox() {
    if (IsShownRewards) {
        OnClose();
        return;
    }
    // m_IsBursting stays set on this path until the next Setup, so further taps during the reveal
    // do not trigger the animation again.
    if (m_IsBursting) return;
    m_IsBursting = true;
    if (m_BoxAnimator != nullptr) m_BoxAnimator->SetTrigger("Open");
    SetOpenable(false);
}

void PopupOpenBox::OnShowBoxReward() {
    // The message is a broadcast, so it counts only after a tap, once per opening, and while this
    // popup is active.
    if (!m_IsBursting || m_IsRevealing || !gameObject().activeInHierarchy()) return;
    m_IsRevealing = true;
    if (m_EffectOpen != nullptr) m_EffectOpen->play();
    StartCoroutine(RevealCards());
    StartCoroutine(HideBoxLater());
}

// Four cards take 4 x 0.25 s plus 0.8 s, so the closing tap is accepted after 1.8 s. The loop is
// also bounded by the pool, which can be smaller than the reward count when there is no card
// template.
host::Coroutine PopupOpenBox::RevealCards() {
    SetShown(m_PanelRewardList, true);
    SetShown(m_RewardCardParent != nullptr ? &m_RewardCardParent->gameObject() : nullptr, true);
    SetOpenable(false);
    for (int i = 0; i < m_TotalReward && i < m_UIMiniRewards.Count(); ++i) {
        m_UIMiniRewards[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
        ++m_TotalOpenedReward;
        ShowRemaining();
        co_await host::WaitForSeconds{kCardSeconds};
    }
    co_await host::WaitForSeconds{kAfterLastCardSeconds};
    IsShownRewards = true;
    SetOpenable(true);
}

host::Coroutine PopupOpenBox::HideBoxLater() {
    co_await host::WaitForSeconds{kBoxShownSeconds};
    HideBoxes();
}

// While cards are left, each tap asks for one more burst; after that a tap lists all the cards,
// and the next one closes. With 3 rewards, taps one to three draw cards, the fourth shows the list
// and the fifth closes.
void PopupOpenBox::OnOpenBox2() {
    if (m_TotalOpenedReward < m_TotalReward) {
        if (m_IsBursting) return;
        m_IsBursting = true;
        if (m_BoxAnimator != nullptr) m_BoxAnimator->SetTrigger("Open");
        SetOpenable(false);
        return;
    }
    if (IsShownRewards) {
        OnClose();
        return;
    }
    SetShown(m_PanelRewardList, true);
    SetShown(m_RewardCardParent != nullptr ? &m_RewardCardParent->gameObject() : nullptr, true);
    for (int i = 0; i < m_TotalReward && i < m_UIMiniRewards.Count(); ++i) {
        m_UIMiniRewards[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
    }
    IsShownRewards = true;
    HideBoxes();
    SetShown(m_CardAnimator != nullptr ? &m_CardAnimator->gameObject() : nullptr, false);
}

void PopupOpenBox::OnShowBoxReward2() {
    // The second test keeps the index into m_Rewards below its size.
    if (!m_IsBursting || m_TotalOpenedReward >= m_TotalReward) return;
    if (m_CardAnimator != nullptr) {
        m_CardAnimator->gameObject().SetActive(true);
        m_CardAnimator->SetTrigger("Appear");
    }
    if (m_EffectOpen != nullptr) m_EffectOpen->play();
    if (m_OpeningCard != nullptr) m_OpeningCard->Setup(m_Rewards[static_cast<std::size_t>(m_TotalOpenedReward)]);
    ++m_TotalOpenedReward;
    ShowRemaining();
    StartCoroutine(ReopenCardTap());
}

// Unlike the all-at-once reveal, this path clears m_IsBursting after each card, since the next
// card needs a burst of its own.
host::Coroutine PopupOpenBox::ReopenCardTap() {
    co_await host::WaitForSeconds{kSingleCardSeconds};
    m_IsBursting = false;
    SetOpenable(true);
}

void PopupOpenBox::OnClose() {
    // A repeated tap during the closing must not run the base close twice.
    if (IsClosing) return;
    UICanvas::OnClose();
    HideBoxes();
}

}  // namespace quintet
