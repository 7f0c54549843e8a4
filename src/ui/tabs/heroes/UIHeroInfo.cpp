/*
 * Shows one hero as a list row and handles its unlock, level-up and details taps. Setup stores id
 * and class, and UpdateUI looks both records up again and redraws, ending with the price and the
 * portrait. An UpdateHero event triggers the same redraw, while Update only refreshes
 * affordability and the notification mark on a timer. Taps change the profile first and then
 * redraw the row from it.
 */
#include "ui/tabs/heroes/UIHeroInfo.h"

#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "host/text/UpperCase.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/heroes/HeroPriceText.h"
#include "ui/tabs/heroes/PopupHeroInfo.h"
#include "ui/tabs/heroes/PopupUnlockNewHero.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIHeroInfo::Start() {
    // Start may be called again; without this flag each button would get a second handler and one
    // tap would act twice.
    if (m_Bound) return;
    m_Bound = true;
    if (m_ButtonUnlock != nullptr) GUIManager::AddClickEvent(*m_ButtonUnlock, [this] { OnUnlock(); }, false);
    if (m_ButtonUpgrade != nullptr) GUIManager::AddClickEvent(*m_ButtonUpgrade, [this] { OnUpgrade(); }, false);
    if (m_ButtonInfo != nullptr) GUIManager::AddClickEvent(*m_ButtonInfo, [this] { OnOpenHeroInfo(); }, false);
    EventManager::StartListening(Messages::UpdateHero, *this, [this] {
        // A row that has not been given a hero yet ignores the event.
        if (m_ID != 0) UpdateUI();
    });
}

void UIHeroInfo::Setup(int id, Class classType) {
    // Id 0 means no hero, so the row keeps what it showed before.
    if (id == 0) return;
    m_ID = id;
    m_Class = classType;
    UpdateUI();
}

bool UIHeroInfo::IsUnlockedRecord() const { return m_HeroData != nullptr && m_HeroData->IsUnlocked(); }

// Rows are reused for other heroes, so the records are fetched anew and both branches below switch
// the shared widgets explicitly.
void UIHeroInfo::UpdateUI() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const GameData* data = GameData::m_Instance;
    m_HeroData = profile != nullptr ? profile->GetHeroProfile(m_ID, m_Class) : nullptr;
    m_HeroDataConfig = data != nullptr ? data->GetHeroDataConfig(m_ID, m_Class) : nullptr;
    int level = 1;
    m_Rank = 1;
    BigNumber damage;
    BigNumber hp;
    if (m_HeroDataConfig != nullptr) {
        SetLabel(m_TextName, host::ToUpperInvariant(m_HeroDataConfig->name));
        m_Race = m_HeroDataConfig->race;
        // Level 1 values from the table stand in for a hero that is not owned; an owned hero's
        // real stats replace them below.
        damage = BigNumber(m_HeroDataConfig->GetBaseAttack(1, 1));
        hp = m_HeroDataConfig->GetMaxHP(1);
    }
    if (IsUnlockedRecord()) {
        SetShown(m_UIProgressUnlockPiece != nullptr ? &m_UIProgressUnlockPiece->gameObject() : nullptr, false);
        SetShown(m_PanelLock, false);
        level = m_HeroData->lv;
        damage = m_HeroData->GetAttackDamage();
        hp = m_HeroData->GetHp();
        const int maxLevel = m_HeroData->GetMaxLevel();
        SetLabel(m_TextLevel, std::to_string(level) + "/" + std::to_string(maxLevel));
        if (m_UIProgressLevel != nullptr) {
            m_UIProgressLevel->gameObject().SetActive(true);
            // Level 30 of 40 fills the bar to 0.75; a maximum of 0 gives an empty bar instead of a
            // division by zero.
            m_UIProgressLevel->SetProgress(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f);
        }
        m_Rank = m_HeroData->GetRank();
        // Slots in the line-up count from 1, so slot 0 means the hero is not in it.
        SetLineUp(m_HeroData->slotID > 0);
    } else {
        SetLineUp(false);
        // A pooled row may have shown an owned hero before.
        SetLabel(m_TextLevel, "");
        // Enough pieces swap the lock panel and the piece bar for the unlock button; a hero
        // without a record counts as locked with 0 pieces.
        const bool canUnlock = m_HeroData != nullptr && m_HeroData->IsGoodToUnlockHero();
        SetShown(m_PanelLock, !canUnlock);
        if (m_UIProgressUnlockPiece != nullptr) {
            m_UIProgressUnlockPiece->gameObject().SetActive(!canUnlock);
            const int pieces = m_HeroData != nullptr ? m_HeroData->p : 0;
            // The casts avoid integer division, which would give 0 for any partial count. Half the
            // pieces give 0.5; surplus pieces are held at 1.0 in the bar, while the text still
            // shows the real count.
            float progress = static_cast<float>(pieces) / static_cast<float>(HeroProfileData::kUnlockPieces);
            progress = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
            m_UIProgressUnlockPiece->SetProgress(progress);
            m_UIProgressUnlockPiece->SetTextProgress(std::to_string(pieces) + "/" + std::to_string(HeroProfileData::kUnlockPieces));
        }
        if (m_ButtonUnlock != nullptr) m_ButtonUnlock->gameObject().SetActive(canUnlock);
        if (m_UIProgressLevel != nullptr) m_UIProgressLevel->gameObject().SetActive(false);
    }
    if (const SpriteManager* sprites = SpriteManager::Instance()) {
        SetSprite(m_ImageClassIcon, sprites->GetMiniClassSprite(m_Class).name());
        if (m_ImageClassIcon != nullptr) m_ImageClassIcon->color = sprites->GetRaceColor(m_Race);
        SetSprite(m_ImageRaceIcon, sprites->GetRaceSprite(m_Race).name());
    }
    SetLabel(m_TextDamge, damage.ToString3());
    SetLabel(m_TextHP, hp.ToString3());
    // Relies on m_HeroData having been refreshed above.
    UpdatePrice();
    if (m_UIHero != nullptr) m_UIHero->Setup(m_ID, m_Class, m_Race, level, m_Rank, true);
}

void UIHeroInfo::UpdatePrice() {
    // The unlock button is left alone here, since UpdateUI has just set it for a hero that is not
    // owned.
    if (!IsUnlockedRecord()) {
        SetShown(m_PanelMax, false);
        if (m_ButtonUpgrade != nullptr) m_ButtonUpgrade->gameObject().SetActive(false);
        return;
    }
    if (m_ButtonUnlock != nullptr) m_ButtonUnlock->gameObject().SetActive(false);
    const bool isMax = m_HeroData->IsMaxLevel();
    SetShown(m_PanelMax, isMax);
    if (m_ButtonUpgrade != nullptr) m_ButtonUpgrade->gameObject().SetActive(!isMax);
    // No price is read at the maximum level, so m_UpgradePrice keeps its last value while the
    // button is hidden.
    if (isMax) return;
    m_UpgradePrice = m_HeroData->GetUpgradePrice();
    SetUpgradePriceText(m_UpgradePrice);
    RefreshAffordable();
}

void UIHeroInfo::SetUpgradePriceText(const BigNumber& price) {
    SetHeroPriceText(m_TextUpgradePrice, price, m_HeroData != nullptr && m_HeroData->IsGoodToUpgrade());
}

// Recolours the price already stored without fetching a new one, which makes it light enough for
// the timed refresh.
void UIHeroInfo::RefreshAffordable() {
    const bool canPay = IsUnlockedRecord() && m_HeroData->IsGoodToUpgrade();
    if (m_ButtonUpgrade != nullptr) m_ButtonUpgrade->interactable = canPay;
    SetHeroPriceColor(m_TextUpgradePrice, m_UpgradePrice, canPay);
}

void UIHeroInfo::SetLineUp(bool isInLineUp) {
    IsInLineUp = isInLineUp;
    const std::size_t index = isInLineUp ? 1 : 0;
    if (index < m_BGSprites.size()) SetSprite(m_ImageBG, m_BGSprites[index]);
}

// Feeds the notification mark only and spends nothing: the hero has a level, its skill 1 has no
// point yet and the player holds at least kSkillGoldHint gold.
bool UIHeroInfo::IsGoodToUnlockSkill1() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return m_HeroData != nullptr && m_HeroData->lv > 0 && m_HeroData->GetSkillPoint(1) == 0 && profile != nullptr &&
           profile->IsEnoughGold(BigNumber(kSkillGoldHint));
}

void UIHeroInfo::Update() {
    if (m_ID == 0) return;
    // From 0.5 with frames of 0.2 the timer goes 0.3, 0.1, -0.1, so the refresh runs on the third
    // frame and the wait starts over. Scaled time is used, so it stands still when the time scale
    // is 0.
    m_UpdateTime -= host::Time::deltaTime();
    if (m_UpdateTime >= 0.0f) return;
    m_UpdateTime = kRefreshSeconds;
    const bool unlocked = IsUnlockedRecord();
    // The maximum level has no price on show, so there is nothing to recolour.
    if (unlocked && !m_HeroData->IsMaxLevel()) RefreshAffordable();
    SetShown(m_Notify, unlocked && (m_HeroData->IsGoodToRankUp() || IsGoodToUnlockSkill1()));
}

void UIHeroInfo::OnUnlock() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    // A hero already owned stops here, so a second tap cannot unlock it twice.
    if (profile == nullptr || m_HeroData == nullptr || m_HeroData->IsUnlocked() || !m_HeroData->IsGoodToUnlockHero()) return;
    HeroProfileData* hero = profile->UnlockHero(m_ID, m_Class, true, true);
    // The row is redrawn first, so it already shows the owned hero beneath the showcase.
    UpdateUI();
    if (hero != nullptr) PopupUnlockNewHero::Open(*hero);
}

void UIHeroInfo::OnUpgrade() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !IsUnlockedRecord() || !m_HeroData->IsGoodToUpgrade()) return;
    // The price the player saw, paid before the level is saved.
    const BigNumber price = m_UpgradePrice;
    // The stored price dates from the last redraw, so the gold is compared with the very amount
    // about to be taken.
    if (!profile->IsEnoughGold(price)) return;
    profile->ConsumeGold(price);
    const int slot = m_HeroData->slotID;
    profile->LevelupHero(m_ID, m_Class);
    // Without a battle manager the level-up still counts; only the effect and the battle stats
    // update are skipped.
    if (IngameManager* director = IngameManager::Instance()) {
        director->PutEffectLevelUp(slot, m_ID, m_Class);
        director->UpdateHeroStats();
    }
    // Also stores the next level's price, which the following tap will pay.
    UpdateUI();
}

void UIHeroInfo::OnOpenHeroInfo() { PopupHeroInfo::Open(m_ID, m_Class); }

}  // namespace quintet
