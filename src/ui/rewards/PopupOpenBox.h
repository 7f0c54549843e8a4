#pragma once

#include <vector>

#include "core/MiniPool.h"
#include "data/BoxType.h"
#include "data/ItemPackage.h"
#include "host/coroutine/Coroutine.h"
#include "host/resources/Templates.h"
#include "ui/framework/UICanvas.h"
#include "ui/widgets/UIItem.h"

namespace host {
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class HeroDataConfig;
class ParticleSystems;

// Opens boxes of one kind: every reward is rolled and granted in Setup, before anything is
// shown, so closing early loses nothing; the reveal only shows the cards of what was granted.
class PopupOpenBox : public UICanvas {
public:
    static constexpr float kCardSeconds = 0.25f;
    static constexpr float kAfterLastCardSeconds = 0.8f;
    static constexpr float kBoxShownSeconds = 2.0f;
    static constexpr float kSingleCardSeconds = 1.0f;

    PopupOpenBox() : UICanvas(UIID::POPUP_OPEN_BOX) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Opens `amount` boxes; with isConsume, takes `consumeAmount` owned boxes of the kind after.
    // `data`: the hero whose pieces a rare box gives first (null: random pieces).
    void Setup(BoxType boxType, int amount, int consumeAmount, bool isConsume, const HeroDataConfig* data);
    // The tap target: the first tap bursts the box, the tap after the reveal closes.
    void OnOpenBox();
    void OnShowBoxReward();
    // The card-by-card reveal, for a tap target bound to it.
    void OnOpenBox2();
    void OnShowBoxReward2();
    void OnClose() override;

    const std::vector<ItemPackage>& Rewards() const { return m_Rewards; }
    int TotalReward() const { return m_TotalReward; }
    int TotalOpenedReward() const { return m_TotalOpenedReward; }

    // Editor-set.
    const host::Template* m_RewardCardTemplate = nullptr;
    host::Transform* m_RewardCardParent = nullptr;
    host::GameObject* m_NormalBox = nullptr;
    host::GameObject* m_RareBox = nullptr;
    host::GameObject* m_EpicBox = nullptr;
    host::GameObject* m_PanelRewardList = nullptr;
    host::Text* m_TextAmountCard = nullptr;
    host::Animator* m_CardAnimator = nullptr;
    UIItem* m_OpeningCard = nullptr;
    host::Button* m_ButtonOpenCard = nullptr;
    ParticleSystems* m_EffectOpen = nullptr;

    bool IsShownRewards = false;

private:
    void Roll(BoxType boxType, int amount);
    void ShowBox(host::GameObject* box);
    void HideBoxes();
    void AddReward(const ItemPackage& shown);
    void BuildCards();
    void SetOpenable(bool interactable);
    void ShowRemaining();
    host::Coroutine RevealCards();
    host::Coroutine HideBoxLater();
    host::Coroutine ReopenCardTap();

    host::Animator* m_BoxAnimator = nullptr;
    MiniPool<UIItem> m_UIMiniRewards;
    std::vector<ItemPackage> m_Rewards;
    const HeroDataConfig* m_SelectedRewardHero = nullptr;
    int m_TotalReward = 0;
    int m_TotalOpenedReward = 0;
    // The burst's event may come more than once per clip; the reveal starts once per opening.
    bool m_IsBursting = false;
    bool m_IsRevealing = false;
};

}  // namespace quintet
