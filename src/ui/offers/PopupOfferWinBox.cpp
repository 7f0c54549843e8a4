/*
 * Offers the win box's rewards in return for a video. Setup rolls the rewards and draws them as
 * cards, and OnEnable brings up the skip button after two seconds. A successful video grants
 * everything at once and swaps the watch button for claim. Claim and skip both just close the
 * popup, so the claim button itself pays nothing.
 */
#include "ui/offers/PopupOfferWinBox.h"

#include "data/GameData.h"
#include "host/coroutine/Coroutine.h"
#include "host/engine/Seam.h"
#include "host/object/GameObject.h"
#include "host/random/Random.h"
#include "host/ui/Button.h"
#include "profile/faces/RewardGranter.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/offers/OfferHud.h"
#include "ui/offers/UIWinBonusBox.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// Takes the reference by value so that it lives through the wait, then checks that the object
// still exists.
host::Coroutine ShowSkipAfter(host::Ref<host::GameObject> object, float seconds) {
    co_await host::WaitForSecondsRealtime{seconds};
    if (host::GameObject* live = object.Get()) live->SetActive(true);
}

}  // namespace

void PopupOfferWinBox::Awake() {
    UICanvas::Awake();
    if (m_ButtonWatch != nullptr) GUIManager::AddClickEvent(*m_ButtonWatch, [this] { OnWatch(); });
    if (m_ButtonClaim != nullptr) GUIManager::AddClickEvent(*m_ButtonClaim, [this] { OnClaim(); });
    if (m_ButtonSkip != nullptr) GUIManager::AddClickEvent(*m_ButtonSkip, [this] { OnClose(); });
}

void PopupOfferWinBox::OnEnable() {
    if (m_ButtonSkip != nullptr) StartCoroutine(ShowSkipAfter(host::Ref<host::GameObject>(m_ButtonSkip->gameObject()), kSkipSeconds));
}

// Resets what an earlier opening left behind, the granted flag included. The skip button is only
// hidden here; the timer started in OnEnable shows it again.
void PopupOfferWinBox::Setup() {
    m_Video.Cancel();
    m_IsGranted = false;
    SetShown(m_ButtonClaim, false);
    SetShown(m_ButtonWatch, true);
    SetShown(m_ButtonSkip, false);
    GenerateRewards();
    ShowCards();
}

// Falls back to any random hero when no piece candidate is found. With no hero at all the package
// stays as constructed, so callers check its item before adding it. Range leaves out its upper
// end, hence most + 1: 2 and 5 give two to five pieces.
ItemPackage PopupOfferWinBox::HeroPieces(const GameData& data, int least, int most) {
    const HeroDataConfig* hero = data.GetRandomHeroPiece();
    if (hero == nullptr) hero = data.GetRandomHero();
    ItemPackage pieces;
    if (hero != nullptr) pieces.initHeroPiece(hero->id, hero->classType, host::Random::Range(least, most + 1));
    return pieces;
}

// Without game data or a profile the list stays empty, and ShowCards then hides every card.
void PopupOfferWinBox::GenerateRewards() {
    m_Rewards.clear();
    const GameData* data = GameData::m_Instance;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (data == nullptr || profile == nullptr) return;
    ItemPackage first;
    const HeroDataConfig* mage = data->GetHeroDataConfig(kFirstBoxHero, Class::MAGE);
    // The first win box gives five pieces of a fixed mage; later ones, or a missing mage, give a
    // random hero's pieces.
    if (profile->IsFirstTimeOpenWinBox() && mage != nullptr) first.initHeroPiece(mage->id, mage->classType, kFirstBoxPieces);
    else first = HeroPieces(*data, 2, 5);
    if (first.item == Item::HERO_PIECE) m_Rewards.push_back(first);
    // An even chance between 15 gems and two or three more pieces. If no hero is found for the
    // pieces, this reward is left out.
    if (host::Random::Range(0, 2) == 0) {
        m_Rewards.emplace_back(Item::GEM, kGems);
    } else if (ItemPackage second = HeroPieces(*data, 2, 3); second.item == Item::HERO_PIECE) {
        m_Rewards.push_back(second);
    }
    // b runs from 10 to 14, so the gold is 30 to 42 times the last wave's. With b = 12 and 1000 a
    // wave, 36000 is raised to the floor of 50000.
    const int b = host::Random::Range(10, 15);
    BigNumber gold = BigNumber(b * 3) * profile->GetGoldEarnFromLastWave();
    if (gold < BigNumber(kGoldFloor)) gold = BigNumber(kGoldFloor);
    m_Rewards.emplace_back(Item::GOLD, gold);
}

void PopupOfferWinBox::ShowCards() {
    // The pool is set up again only when there are more rewards than cards; otherwise the cards
    // are reused and the surplus ones are switched off below.
    if (static_cast<int>(m_Rewards.size()) > m_UIRewards.Count() && m_UIRewardTemplate != nullptr)
        m_UIRewards.Init(static_cast<int>(m_Rewards.size()), *m_UIRewardTemplate, m_UIRewardParent);
    for (std::size_t i = 0; i < m_UIRewards.size(); ++i) {
        UIItem* card = m_UIRewards[i];
        card->gameObject().SetActive(i < m_Rewards.size());
        if (i < m_Rewards.size()) card->Setup(m_Rewards[i]);
    }
}

void PopupOfferWinBox::OnWatch() {
    if (m_IsGranted || IsClosing) return;
    m_Video.Show(WatchVideoRewardType::WIN_BOX, [this] { OnWatchSuccess(); });
}

void PopupOfferWinBox::OnWatchSuccess() {
    if (m_IsGranted) return;
    // Set before anything is granted, so that a repeated success cannot pay twice.
    m_IsGranted = true;
    SetShown(m_ButtonClaim, true);
    SetShown(m_ButtonWatch, false);
    SetShown(m_ButtonSkip, false);
    // The cards show what the profile received.
    if (RewardGranter* granter = host::Seam<RewardGranter>::Current()) {
        // Each package is replaced by what the granter returns, so the cards have to be redrawn
        // after this loop.
        for (ItemPackage& reward : m_Rewards) reward = granter->ProcessItemPackage(reward);
    }
    ShowCards();
    if (UIWinBonusBox* box = OfferHud::WinBonusBox()) box->OnClose();
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->MarkFirstTimeWinBox();
    // Stops the skip timer. A success within the first two seconds would otherwise see the skip
    // button come back beside claim.
    StopAllCoroutines();
}

// Used by skip and claim alike, and it closes the HUD's bonus box as well.
void PopupOfferWinBox::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    if (UIWinBonusBox* box = OfferHud::WinBonusBox()) box->OnClose();
}

}  // namespace quintet
