/*
 * Shows a quest on the HUD and pays it out when claimed. Setup takes the quest and hands over to
 * UpdateQuestProgress, which starts the Fill coroutine; when the fill ends, UpdateQuestButton
 * chooses between Go and Claim. OnClaim has the profile manager grant the reward, sends icons
 * flying and may show an ad. OnChangeQuest then sets up whichever quest is active, and the round
 * starts again.
 */
#include "ui/hud/UIPanelQuest.h"

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "host/anim/Animator.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "profile/missions/Quest.h"
#include "profile/missions/quests/QuestManager.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/PanelIngame.h"
#include "ui/tabbar/BottomTabController.h"
#include "ui/tabbar/BottomTabItem.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

std::shared_ptr<Quest> ActiveQuest() {
    ProfileManager* manager = ProfileManager::Instance();
    return manager != nullptr ? manager->GetQuestManager().GetQuest() : nullptr;
}

// A hidden button also stops being interactable, and showing it again undoes the lock that OnClaim
// puts on Claim.
void ShowButton(host::Button* button, bool shown) {
    if (button == nullptr) return;
    SetShown(&button->gameObject(), shown);
    button->interactable = shown;
}

}  // namespace

void UIPanelQuest::Awake() {
    EventManager::StartListening(Messages::UpdateText, *this, [this] { UpdateText(); });
    EventManager::StartListening(Messages::CheckTutorial, *this, [this] { CheckTutorial(); });
    if (m_ButtonGo != nullptr) GUIManager::AddClickEvent(*m_ButtonGo, [this] { OnGo(); });
    if (m_ButtonClaim != nullptr) GUIManager::AddClickEvent(*m_ButtonClaim, [this] { OnClaim(); });
}

void UIPanelQuest::Start() {
    // The template shows both buttons so their labels wake; Claim waits for a fill to end.
    if (IsFilling()) {
        ShowButton(m_ButtonClaim, false);
    } else {
        UpdateQuestButton();
    }
}

// Setting the same quest up again restarts the fill, which UpdateQuestProgress doesn't start while
// the panel is inactive.
void UIPanelQuest::OnEnable() {
    if (m_Quest) Setup(m_Quest);
}

void UIPanelQuest::Setup(std::shared_ptr<Quest> quest) {
    if (!quest) return;
    // Quests are told apart by target id. The same target keeps the bar where it stands and fills
    // on from there; a first or different target starts from zero.
    if (!m_Quest || m_Quest->GetTargetID() != quest->GetTargetID()) IsNewQuest = true;
    m_Quest = std::move(quest);
    SetLabel(m_TextDescription, m_Quest->GetDescription());
    if (m_UIReward != nullptr && m_Quest->GetReward()) m_UIReward->Setup(*m_Quest->GetReward());
    UpdateQuestProgress();
    CheckTutorial();
}

void UIPanelQuest::UpdateText() {
    if (m_Quest) SetLabel(m_TextDescription, m_Quest->GetDescription());
}

// Picks the fill's start: zero for a new quest, otherwise the bar's present place. The new-quest
// flag is used up here, so a later update of the same quest doesn't empty the bar.
void UIPanelQuest::UpdateQuestProgress() {
    if (!m_Quest) return;
    const float target = m_Quest->GetProgress();
    float start = m_UIProgress != nullptr ? m_UIProgress->GetCurrentProgress() : 0.0f;
    if (IsNewQuest) {
        start = 0.0f;
        SetShown(m_CompletedTick, false);
    }
    IsNewQuest = false;
    if (!gameObject().activeInHierarchy()) return;  // the next enable sets the bar up again
    // The running fill is stopped first; otherwise two coroutines would write to the same bar.
    StopCoroutine(m_Fill);
    m_Fill = StartCoroutine(Fill(start, target));
}

// Adds the frame time to the progress, so going from 0.25 to 0.75 takes about half a second. If
// the start is already at or past the target, the loop is skipped and the bar goes straight to the
// target.
host::Coroutine UIPanelQuest::Fill(float from, float to) {
    if (m_UIProgress != nullptr) {
        m_UIProgress->SetProgress(from);
        m_UIProgress->SetTextProgress(m_Quest->GetProgressString());
    }
    while (from < to) {
        from += host::Time::deltaTime();
        // The last step may pass the target, so the shown value is capped.
        if (m_UIProgress != nullptr) m_UIProgress->SetProgress(std::min(from, to));
        co_await host::WaitForEndOfFrame{};
    }
    if (m_UIProgress != nullptr) m_UIProgress->SetProgress(to);
    // The buttons are settled after the bar arrives, so a completed quest offers Claim at the end
    // of its fill.
    UpdateQuestButton();
}

// Claim and the tick go with a completed quest, Go with an unfinished one; with no quest at all,
// Go is shown.
void UIPanelQuest::UpdateQuestButton() {
    const bool completed = m_Quest && m_Quest->IsCompleted();
    SetShown(m_CompletedTick, completed);
    ShowButton(m_ButtonClaim, completed);
    if (m_ButtonGo != nullptr) SetShown(&m_ButtonGo->gameObject(), !completed);
}

void UIPanelQuest::OnGo() {
    if (m_Quest) m_Quest->Go();
}

void UIPanelQuest::OnClaim() {
    // Only what the button showed: the active quest, completed, not claimed yet.
    ProfileManager* manager = ProfileManager::Instance();
    // The pointers are compared, not the target ids, so the panel must hold the very object the
    // quest manager calls active.
    if (manager == nullptr || !m_Quest || m_Quest != ActiveQuest() || !m_Quest->IsCompleted() || m_Quest->IsClaimed())
        return;
    manager->ClaimQuestReward(*m_Quest);
    if (m_Animator != nullptr) m_Animator->SetTrigger("Change");
    // Locks the button against a second press while the change animation plays.
    if (m_ButtonClaim != nullptr) m_ButtonClaim->interactable = false;
    // This has to come before OnChangeQuest, which replaces m_Quest and with it the reward to
    // read.
    if (const auto& reward = m_Quest->GetReward()) FlyReward(reward->item, reward->GetAmount().ToInt());
    const PlayerProfile* profile = ProfileManager::MyProfile();
    SDK::AdsManager* ads = SDK::AdsManager::Instance();
    if (ads != nullptr && ads->IsInterstitialAdLoaded() && profile != nullptr && !profile->IsRemoveAds())
        ads->ShowInterstitial(nullptr, nullptr, nullptr, true, false);
    // Without a "Change" animation to bring it, the next quest is shown at once.
    if (m_Animator == nullptr) OnChangeQuest();
}

// Purely visual: the reward has been granted by now. Each kind of item picks a sprite, a
// destination and the message name passed along with the flight; without the game, the HUD or the
// Claim button nothing flies.
void UIPanelQuest::FlyReward(Item item, int amount) {
    GameManager* game = GameManager::Instance();
    const SpriteManager* sprites = SpriteManager::Instance();
    GUIManager* screens = GUIManager::Instance();
    PanelIngame* hud = screens != nullptr ? screens->GetPanelIngame() : nullptr;
    if (game == nullptr || hud == nullptr || m_ButtonClaim == nullptr) return;
    const host::Vector3 start = m_ButtonClaim->transform().position();
    host::Sprite sprite;
    host::Transform* end = nullptr;
    std::string_view trigger;
    int count = amount;
    switch (item) {
        case Item::GOLD:
            if (sprites != nullptr) sprite = sprites->m_GoldSprite;
            end = hud->m_GoldIconPos;
            trigger = Messages::UpdateGold;
            // Gold flies as ten icons whatever the amount, so 5000 gold doesn't ask for 5000
            // icons. The other kinds use the amount itself.
            count = 10;
            break;
        case Item::GEM:
            if (sprites != nullptr) sprite = sprites->m_GemSprite;
            end = hud->m_GemIconPos;
            trigger = Messages::UpdateGem;
            break;
        case Item::NORMAL_BOX:
        case Item::SPIN_TICKET:
        case Item::VIDEO_BOX:
            if (sprites != nullptr) sprite = sprites->GetItemSprite(item);
            end = m_SpinButtonPos;
            trigger = Messages::UpdateGold;
            break;
        case Item::HERO_PIECE: {
            if (sprites != nullptr) sprite = sprites->GetItemSprite(item);
            // Hero pieces fly to the tab at index 2 and pass an empty message name.
            BottomTabItem* heroTab = hud->m_BottomTabController != nullptr ? hud->m_BottomTabController->Tab(2) : nullptr;
            end = heroTab != nullptr ? &heroTab->transform() : nullptr;
            break;
        }
        default: return;  // granted, but nothing flies
    }
    // A destination that isn't bound drops the flight, not the reward.
    if (end != nullptr) game->BlowReward(sprite, count, start, *end, std::string(trigger));
}

void UIPanelQuest::OnChangeQuest() { Setup(ActiveQuest()); }

// Runs on the tutorial message and at the end of each Setup that got a quest, as the step may
// become due either way.
void UIPanelQuest::CheckTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial != nullptr && tutorial->IsGoodToShowTutorial(TutorialStep::COMPLETE_QUEST_1))
        tutorial->ActiveTutorialStep(TutorialStep::COMPLETE_QUEST_1, true);
}

}  // namespace quintet
