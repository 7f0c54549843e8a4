/*
 * Draws one daily quest and handles its claim, its Go action and its rewarded video. Setup stores
 * the quest, fills the widgets and ends in UpdateButtonClaim, which picks the button or the done
 * tick. A claim is recorded in the profile first, then the reward is granted through the
 * RewardGranter seam, and Setup redraws the row. A watched video is reported to the
 * MissionNotifier rather than written to the quest here.
 */
#include "ui/tabs/missions/UIDailyQuest.h"

#include "core/SpriteManager.h"
#include "core/WatchVideoRewardType.h"
#include "host/engine/Seam.h"
#include "host/ui/Button.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/faces/RewardGranter.h"
#include "profile/missions/daily/DailyQuest.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/missions/MissionRewardFlight.h"
#include "ui/tabs/missions/RowButton.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// Icons flown for a gem claim whatever its size: 5 gems and 500 gems both send ten.
constexpr int kGemIcons = 10;


}  // namespace

void UIDailyQuest::Awake() {
    if (m_ButtonClaim != nullptr) GUIManager::AddClickEvent(*m_ButtonClaim, [this] { OnClaim(); });
    if (m_ButtonGo != nullptr) GUIManager::AddClickEvent(*m_ButtonGo, [this] { OnGo(); });
    if (m_ButtonWatch != nullptr) GUIManager::AddClickEvent(*m_ButtonWatch, [this] { OnWatchVideo(); });
}

// With a null quest the widgets keep their previous content, and the handlers that need a quest do
// nothing.
void UIDailyQuest::Setup(std::shared_ptr<DailyQuest> quest) {
    m_DailyQuest = std::move(quest);
    if (!m_DailyQuest) return;
    const DailyQuest& q = *m_DailyQuest;
    SetLabel(m_TextQuestDescription, q.GetDescription());
    if (m_UIProgressBar != nullptr) {
        m_UIProgressBar->SetProgress(q.GetProgress());
        m_UIProgressBar->SetTextProgress(q.GetProgressString());
    }
    if (m_UIItem != nullptr && q.rw) {
        const Item kind = q.rw->item;
        // Hero pieces go through their own setup because they need i2 and i3 besides the amount,
        // which the plain icon setup does not take.
        if (kind == Item::HERO_PIECE) {
            m_UIItem->SetHeroPiece(q.rw->i2, static_cast<Class>(q.rw->i3), q.GetRewardAmount().ToInt());
        } else {
            // Gold and gems have fixed icon names; other kinds use the name of their SpriteManager
            // sprite.
            std::string icon = kind == Item::GOLD ? "img-PackGold_01_Shop" : kind == Item::GEM ? "img-PackGems_01_Shop" : "";
            if (icon.empty())
                if (const SpriteManager* sprites = SpriteManager::Instance()) icon = sprites->GetItemSprite(kind).name();
            m_UIItem->Setup(icon, q.GetRewardAmount());
        }
    }
    if (m_UIStars != nullptr) m_UIStars->SetStar(q.r);
    UpdateButtonClaim();
}

void UIDailyQuest::UpdateButtonClaim() {
    if (!m_DailyQuest) return;
    const DailyQuest& q = *m_DailyQuest;
    if (q.IsCompletedAndClaimed()) {
        ShowRowButton(m_ButtonClaim, false);
        ShowRowButton(m_ButtonWatch, false);
        ShowRowButton(m_ButtonGo, false);
        SetShown(m_DoneTicked, true);
        return;
    }
    SetShown(m_DoneTicked, false);
    const bool watch = q.tgID == MissionTargetID::WATCH_VIDEO;
    const bool completed = q.IsCompleted();
    // Exactly one of the three is shown: a completed quest gives Claim, an unfinished WATCH_VIDEO
    // quest gives Watch, and other unfinished quests give Go.
    ShowRowButton(m_ButtonClaim, completed);
    ShowRowButton(m_ButtonGo, !completed && !watch);
    ShowRowButton(m_ButtonWatch, !completed && watch);
}

void UIDailyQuest::OnClaim() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !m_DailyQuest || !m_DailyQuest->IsCompleted() || m_DailyQuest->IsClaimed()) return;
    // The row keeps its quest through the claim: the claim's message may set the row up anew.
    const std::shared_ptr<DailyQuest> quest = m_DailyQuest;
    profile->ClaimDailyQuest(quest->sid);
    if (quest->rw) {
        // Built anew with the amount from GetRewardAmount, the same figure the row displays. The
        // constructor receives just the kind and amount, so i2 and i3 are copied by hand.
        ItemPackage reward(quest->rw->item, quest->GetRewardAmount());
        reward.i2 = quest->rw->i2;
        reward.i3 = quest->rw->i3;
        if (RewardGranter* granter = host::Seam<RewardGranter>::Current()) granter->ProcessItemPackage(reward);
        // Gems alone fly from this row; other kinds are granted without a flight.
        if (reward.item == Item::GEM && m_ButtonClaim != nullptr)
            MissionRewardFlight::ToCounterPoint(Item::GEM, kGemIcons, m_ButtonClaim->gameObject());
    }
    // Uses the local copy, so the row ends on the claimed quest even if a message gave it another
    // one meanwhile.
    Setup(quest);
}

// Starting the video changes nothing on the quest; the report is sent from the success callback.
void UIDailyQuest::OnWatchVideo() {
    if (SDK::AdsManager* ads = SDK::AdsManager::Instance())
        ads->ShowRewardVideo(WatchVideoRewardType::DAILY_QUEST, [this] { OnWatchSuccess(); });
}

// Reports one watched video, with the count passed as text. The row is not redrawn here.
void UIDailyQuest::OnWatchSuccess() {
    host::Seam<MissionNotifier>::Call([](MissionNotifier& notifier) {
        notifier.NotifyMission(static_cast<int>(MissionTargetID::WATCH_VIDEO), "1");
    });
}

void UIDailyQuest::OnGo() {
    if (m_DailyQuest) m_DailyQuest->Go();
}

}  // namespace quintet
