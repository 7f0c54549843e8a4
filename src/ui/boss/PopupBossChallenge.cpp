/*
 * Drives the boss challenge popup from the profile's boss record. Setup fetches the record and
 * lays out the view for its state; for an ACTIVE boss it also prepares the roll, which OnEnable
 * starts and Update advances. Accepting stores the rolled hero through the profile and runs Setup
 * again. The free, gem and video paths each check the state, then meet in Fight, which starts the
 * battle and closes the popup. Closing also claims the rewards of a beaten boss.
 */
#include "ui/boss/PopupBossChallenge.h"

#include <string>

#include "battle/flow/IngameManager.h"
#include "core/BigNumber.h"
#include "core/SpriteManager.h"
#include "core/Utilss.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/random/Random.h"
#include "host/text/UpperCase.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/boss/BossRewardClaim.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/RewardCards.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr host::Color kPriceRed{0.9f, 0.15f, 0.15f, 1.0f};

// Without a sprite manager the result is an empty sprite, so RollOnce tries the lookup again the
// next time it draws that candidate.
host::Sprite HeroPortrait(int id, Class classType) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetHeroSprite(id, classType) : host::Sprite();
}

}  // namespace

PopupBossChallenge::PopupBossChallenge() : UICanvas(UIID::POPUP_BOSS_CHALLENGE) {
    m_BossNames = {"GRUK",   "CRUK",   "NRUK",   "BRUK",   "Burrot", "Lirrot", "Surrot", "Barrot",
                   "Nupigg", "Kupigg", "Bupigg", "Rupigg", "Bagoon", "Nagoon", "Sagoon", "Ragoon"};
}

void PopupBossChallenge::Awake() {
    m_ID = UIID::POPUP_BOSS_CHALLENGE;
    Init(false);
    const std::pair<host::Button*, void (PopupBossChallenge::*)()> bindings[] = {
        {m_ButtonAcceptFight, &PopupBossChallenge::OnAcceptBossFight},
        {m_ButtonWatch, &PopupBossChallenge::OnWatchVideoToFreeFight},
        {m_ButtonGemFight, &PopupBossChallenge::OnGemFight},
        {m_ButtonFreeFight, &PopupBossChallenge::OnFreeFight},
        {m_ButtonClaim, &PopupBossChallenge::OnClaim},
        {m_ButtonClose, &PopupBossChallenge::OnClose}};
    // The handler is captured by an initializer because C++17 does not let a lambda capture a
    // structured binding by name.
    for (const auto& [button, handler] : bindings)
        if (button != nullptr) GUIManager::AddClickEvent(*button, [this, handler = handler] { (this->*handler)(); });
}

// Run this before the popup is activated, and again after a state change. It clears the flags of
// the last showing first; with no boss record it stops there and leaves the view as it was.
void PopupBossChallenge::Setup() {
    IsAutoStartRolling = false;
    m_IsVideoFightUsed = false;
    if (const GameData* data = GameData::m_Instance)
        SetLabel(m_TextGemPrice, FormatText(data->GetGameTextByID(kGemFightTextID), {std::to_string(m_GemPrice)}));
    PlayerProfile* profile = ProfileManager::MyProfile();
    m_BossFightData = profile != nullptr ? profile->GetBossFightData() : nullptr;
    if (m_BossFightData == nullptr) return;
    switch (m_BossFightData->s) {
        case BossState::END: SetupEnd(); break;
        case BossState::CHALLENGING: SetupFighting(); break;
        case BossState::ACTIVE: SetupPreFight(); break;
        case BossState::NOT_ACTIVE: break;
    }
    ShowRewardCards(m_MiniPoolItem, m_ItemTemplate, m_PanelRewards, m_BossFightData->rw, "PopupBossChallenge");
}

void PopupBossChallenge::SetupPreFight() {
    SetShown(m_ButtonAcceptFight, true);
    SetShown(m_ButtonClose, true);
    for (host::Button* button : {m_ButtonWatch, m_ButtonGemFight, m_ButtonClaim, m_ButtonFreeFight}) SetShown(button, false);
    SetShown(m_TextFightTime, false);
    if (m_CurrentHPProgress != nullptr) m_CurrentHPProgress->fillAmount = 1.0f;
    SetLabel(m_TextHP, "");
    SetLabel(m_TextBossName, "");
    // Only a request: the roll begins in OnEnable, once the popup becomes active.
    IsAutoStartRolling = true;
    m_BossList.clear();
    if (const GameData* data = GameData::m_Instance) {
        // Portraits are looked up when the roll first shows a candidate: the open stays cheap.
        for (const HeroDataConfig* hero : data->GetHeroPool()) m_BossList.push_back({hero, host::Sprite()});
    }
    Utilss::Shuffle(m_BossList);
}

void PopupBossChallenge::SetupFighting() {
    SetShown(m_ButtonClose, true);
    SetShown(m_TextFightTime, true);
    SetShown(m_ButtonAcceptFight, false);
    SetShown(m_ButtonClaim, false);
    if (IsCampaign()) {
        // Free fights go first: with f at 1 only the free button shows, and at 0 the video and gem
        // buttons replace it.
        const bool hasFree = m_BossFightData->f > 0;
        SetShown(m_ButtonFreeFight, hasFree);
        SetShown(m_ButtonWatch, !hasFree);
        SetShown(m_ButtonGemFight, !hasFree);
    } else {
        SetShown(m_ButtonWatch, false);
        SetShown(m_ButtonGemFight, false);
    }
    ShowBoss();
}

void PopupBossChallenge::SetupEnd() {
    SetShown(m_ButtonClaim, true);
    for (host::Button* button : {m_ButtonAcceptFight, m_ButtonWatch, m_ButtonGemFight, m_ButtonFreeFight, m_ButtonClose})
        SetShown(button, false);
    SetShown(m_TextFightTime, false);
    ShowBoss();
}

void PopupBossChallenge::ShowBoss() {
    // A roll still running would overwrite the real boss's name, portrait and health on its next
    // step.
    IsRolling = false;
    if (const HeroDataConfig* boss = m_BossFightData->GetBossDataConfig())
        SetLabel(m_TextBossName, host::ToUpperInvariant(boss->name));
    if (m_CurrentHPProgress != nullptr) m_CurrentHPProgress->fillAmount = m_BossFightData->GetCurrentHPProgress();
    SetLabel(m_TextHP, m_BossFightData->GetCurrentHPProgressString());
    SetSprite(m_ImageBoss, HeroPortrait(m_BossFightData->i, m_BossFightData->c).name());
}

void PopupBossChallenge::OnEnable() {
    if (IsAutoStartRolling) StartRoll();
}

void PopupBossChallenge::StartRoll() {
    IsRolling = true;
    m_RollTime = 0.0f;
    // Draws a candidate at once, so the popup does not wait a full kRollStep for its first face.
    RollOnce();
}

// Draws one step of the roll. Only the portrait comes from the selected candidate; the name and
// health are drawn separately for show, and ShowBoss replaces them after the accept.
void PopupBossChallenge::RollOnce() {
    if (!m_BossList.empty()) {
        // The result indexes the list directly, so this relies on Range leaving out its upper
        // bound: 16 candidates give 0 to 15.
        m_SelectedBossIndex = host::Random::Range(0, static_cast<int>(m_BossList.size()));
        HeroChallenge& candidate = m_BossList[static_cast<std::size_t>(m_SelectedBossIndex)];
        if (candidate.sprite.IsNone() && candidate.heroData != nullptr)
            candidate.sprite = HeroPortrait(candidate.heroData->id, candidate.heroData->classType);
        SetSprite(m_ImageBoss, candidate.sprite.name());
    }
    if (!m_BossNames.empty()) {
        const auto name = static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(m_BossNames.size())));
        SetLabel(m_TextBossName, host::ToUpperInvariant(m_BossNames[name]));
    }
    const std::string hp = BigNumber(host::Random::Range(10000, 10000000)).ToString3();
    // Both halves are the same number, since a boss not yet fought has full health.
    SetLabel(m_TextHP, hp + "/" + hp);
}

void PopupBossChallenge::Update() {
    if (IsRolling) {
        m_RollTime += host::Time::deltaTime();
        // A long frame makes up its missed steps and keeps the remainder: 0.25 seconds from zero
        // rolls twice and leaves about 0.05.
        while (m_RollTime >= kRollStep) {
            m_RollTime -= kRollStep;
            RollOnce();
        }
    }
    if (IsChallenging()) SetLabel(m_TextFightTime, m_BossFightData->GetRemainingTimeString());
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const bool payable = profile != nullptr && profile->IsEnoughGem(m_GemPrice);
    if (m_ButtonGemFight != nullptr) m_ButtonGemFight->interactable = payable;
    // The colour is written only when the answer changes. m_IsGemPayable starts true, so the label
    // keeps its own colour until the player first cannot pay.
    if (m_TextGemPrice != nullptr && payable != m_IsGemPayable) m_TextGemPrice->color = payable ? host::Color::White() : kPriceRed;
    m_IsGemPayable = payable;
}

bool PopupBossChallenge::IsChallenging() const {
    return m_BossFightData != nullptr && m_BossFightData->s == BossState::CHALLENGING;
}

bool PopupBossChallenge::IsCampaign() const {
    const IngameManager* director = IngameManager::Instance();
    // With no director the popup acts as in the campaign, so the paid fights stay available.
    return director == nullptr || director->GameMode() == GameMode::CAMPAIGN;
}

void PopupBossChallenge::OnAcceptBossFight() {
    // A stale tap (the boss already accepted, the popup closing) changes nothing.
    if (IsClosing || m_BossFightData == nullptr || m_BossFightData->s != BossState::ACTIVE) return;
    // The index is -1 until the first roll, and an empty hero pool leaves nothing to accept.
    if (m_SelectedBossIndex < 0 || static_cast<std::size_t>(m_SelectedBossIndex) >= m_BossList.size()) return;
    PlayerProfile* profile = ProfileManager::MyProfile();
    // The hero comes from the last rolled index, so the boss accepted is the one whose portrait is
    // on screen.
    const HeroDataConfig* hero = m_BossList[static_cast<std::size_t>(m_SelectedBossIndex)].heroData;
    if (profile == nullptr || hero == nullptr) return;
    IsRolling = false;
    profile->AcceptBossFight(*hero);
    // Reads the record again and lays out the popup for the state the accept left.
    Setup();
}

void PopupBossChallenge::OnFreeFight() {
    if (IsClosing || !IsChallenging() || m_BossFightData->f <= 0) return;
    // Spent before Fight, which closes the popup. The check on f above keeps a tap with none left
    // from spending one.
    m_BossFightData->ConsumeFreeFightTime();
    Fight();
}

void PopupBossChallenge::OnGemFight() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    // The balance is checked again at the tap, because the button's interactable flag dates from
    // the last Update.
    if (IsClosing || !IsChallenging() || !IsCampaign() || profile == nullptr || !profile->IsEnoughGem(m_GemPrice)) return;
    profile->ConsumeGem(m_GemPrice);
    Fight();
}

void PopupBossChallenge::OnWatchVideoToFreeFight() {
    SDK::AdsManager* ads = SDK::AdsManager::Instance();
    if (ads == nullptr || IsClosing || !IsChallenging() || !IsCampaign()) return;
    // The popup may be gone when the video ends, so the callback goes through a Ref.
    host::Ref<PopupBossChallenge> self(*this);
    ads->ShowRewardVideo(WatchVideoRewardType::BOSS_FIGHT, [self] {
        PopupBossChallenge* popup = self.Get();
        // Everything is tested again because the state may have changed during the video: a popup
        // closed meanwhile, or a boss no longer CHALLENGING, starts no fight.
        if (popup == nullptr || popup->m_IsVideoFightUsed || popup->IsClosing || !popup->IsChallenging()) return;
        // Set before Fight, so a second success cannot start another one.
        popup->m_IsVideoFightUsed = true;
        popup->Fight();
    });
}

void PopupBossChallenge::Fight() {
    if (IngameManager* director = IngameManager::Instance()) director->StartBossFight();
    OnClose();
}

void PopupBossChallenge::OnClose() {
    // The base makes the same test, but returning from it would not stop the claim below from
    // running again.
    if (IsClosing) return;
    IsRolling = false;
    UICanvas::OnClose();
    // Comes after the base close, so CloseCallback has already run when the rewards are claimed. A
    // boss not at END is passed over, which lets every close come through here.
    ClaimEndedBossRewards();
}

}  // namespace quintet
