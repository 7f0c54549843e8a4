/*
 * Shows one hero's details and runs the unlock, upgrade, rank-up and auto-equip buttons. Setup
 * stores the hero's id, class, record and config, then UpdateEquipment fills the slots and
 * UpdateUI the stats, price and model. The record may be null or still locked, so the actions
 * check it again on each tap. Update keeps only what depends on the player's means current between
 * full refreshes. Profile changes come back through the UpdateHero message, which runs Setup for
 * the stored hero.
 */
#include "ui/tabs/heroes/PopupHeroInfo.h"

#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/heroes/HeroPriceText.h"
#include "ui/tabs/heroes/HeroStatText.h"
#include "ui/tabs/heroes/PopupHeroRankUp.h"
#include "ui/tabs/heroes/PopupUnlockNewHero.h"
#include "ui/tabs/heroes/UIPanelEquipItem.h"
#include "ui/tabs/heroes/UIPanelHeroInventory.h"
#include "ui/tabs/heroes/UIPanelHeroSkill.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupHeroInfo::Open(int cid, Class classType) {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupHeroInfo*>(manager->GetUICanvasByID(UIID::POPUP_HERO_INFO));
    if (popup == nullptr) return;
    // Filled before it is shown, so the hero's record is already set when enabling the popup leads
    // to CheckTutorial.
    popup->Setup(cid, classType);
    manager->ShowUIPopup(popup, true);
}

void PopupHeroInfo::Awake() {
    m_ID = UIID::POPUP_HERO_INFO;
    Init(false);
    if (m_ButtonUnlock != nullptr) GUIManager::AddClickEvent(*m_ButtonUnlock, [this] { OnUnlock(); }, false);
    if (m_ButtonUpgrade != nullptr) GUIManager::AddClickEvent(*m_ButtonUpgrade, [this] { OnUpgrade(); }, false);
    if (m_ButtonRankUp != nullptr) GUIManager::AddClickEvent(*m_ButtonRankUp, [this] { OnOpenRankUp(); }, false);
    if (m_ButtonAutoEquip != nullptr) GUIManager::AddClickEvent(*m_ButtonAutoEquip, [this] { OnAutoEquip(); }, false);
    // Followed while hidden too, so a reopening shows the hero as it is now.
    EventManager::StartListening(Messages::UpdateHero, *this, [this] {
        // An id of 0 means no hero has been chosen yet, so there is nothing to refresh.
        if (m_HeroID != 0) Setup(m_HeroID, m_ClassType);
    });
    EventManager::StartListening(Messages::UpdateEquipment, *this, [this] { UpdateEquipment(); });
    EventManager::StartListening(Messages::CheckTutorial, *this, [this] { CheckTutorial(); });
}

void PopupHeroInfo::OnEnable() {
    UICanvas::OnEnable();
    CheckTutorial();
}

// True also guarantees a non-null record; the callers dereference m_HeroProfileData on the
// strength of it. A missing record counts as locked.
bool PopupHeroInfo::IsUnlockedRecord() const { return m_HeroProfileData != nullptr && m_HeroProfileData->IsUnlocked(); }

void PopupHeroInfo::Setup(int cid, Class classType) {
    m_HeroID = cid;
    m_ClassType = classType;
    // Rank 1 stands in when the profile has no record. The final rank must be known before
    // UpdateUI, because SetupHeroImage picks the model by it.
    m_Rank = 1;
    const SpriteManager* sprites = SpriteManager::Instance();
    const GameData* data = GameData::m_Instance;
    if (sprites != nullptr) {
        SetSprite(m_ImageHeroClass, sprites->GetMiniClassSprite(classType).name());
        SetSprite(m_ImageHeroIcon, sprites->GetHeroSprite(cid, classType).name());
    }
    if (data != nullptr) SetLabel(m_TextHeroClassName, host::ToUpperInvariant(data->GetClassName(classType)));
    const PlayerProfile* profile = ProfileManager::MyProfile();
    m_HeroProfileData = profile != nullptr ? profile->GetHeroProfile(cid, classType) : nullptr;
    if (m_HeroProfileData != nullptr) m_Rank = m_HeroProfileData->GetRank();
    m_HeroDataConfig = data != nullptr ? data->GetHeroDataConfig(cid, classType) : nullptr;
    if (m_HeroDataConfig != nullptr) {
        // A config can only have come from a non-null data, so data is used below without another
        // check; sprites has no such guarantee.
        const Race race = m_HeroDataConfig->race;
        if (sprites != nullptr) SetSprite(m_ImageHeroRace, sprites->GetRaceSprite(race).name());
        // The race's name in the player's language, not the table's English word.
        SetLabel(m_TextHeroRaceName, host::ToUpperInvariant(data->GetRaceName(race)));
        if (m_TextHeroRaceName != nullptr && sprites != nullptr) m_TextHeroRaceName->color = sprites->GetRaceColor(race);
        SetLabel(m_TextHeroName, host::ToUpperInvariant(m_HeroDataConfig->name));
    }
    UpdateEquipment();
    UpdateUI();
    // Every Setup closes the item list, including one started by UpdateHero, so the popup returns
    // to its main view after such a change.
    if (m_UIPanelInventory != nullptr) m_UIPanelInventory->gameObject().SetActive(false);
}

// Starts from the config's level 1 values and replaces them with the record's when there is one.
// Without a record the totals equal the base and the bonuses stay zero, so the labels still read
// sensibly; without a config as well, all stats are zero.
void PopupHeroInfo::UpdateUI() {
    m_Level = 1;
    int maxLevel = kDefaultMaxLevel;
    int stars = 1;
    BigNumber attack;
    BigNumber hp;
    float speed = 0.0f;
    if (m_HeroDataConfig != nullptr) {
        attack = BigNumber(m_HeroDataConfig->GetBaseAttack(1, 1));
        hp = m_HeroDataConfig->GetMaxHP(1);
        speed = m_HeroDataConfig->GetAttackSpeed(1);
    }
    BigNumber baseAttack = attack;
    BigNumber baseHp = hp;
    float baseSpeed = speed;
    BigNumber bonusAttack;
    BigNumber bonusHp;
    float bonusSpeed = 0.0f;
    if (m_HeroProfileData != nullptr) {
        const HeroProfileData& hero = *m_HeroProfileData;
        m_Level = hero.lv;
        attack = hero.GetAttackDamage();
        hp = hero.GetHp();
        speed = hero.GetAttackSpeed();
        baseAttack = hero.GetBaseAttackDamage();
        baseHp = hero.GetBaseHP();
        baseSpeed = hero.GetBaseAttackSpeed();
        bonusAttack = hero.GetAttackDamageFromOtherSource();
        bonusHp = hero.GetHPFromOtherSource();
        bonusSpeed = hero.GetAttackSpeedFromOtherSource();
        maxLevel = hero.GetMaxLevel();
        stars = hero.GetRank();
        if (m_UIPieceProgress != nullptr) {
            m_UIPieceProgress->SetProgress(hero.GetRankProgress());
            m_UIPieceProgress->SetTextProgress(hero.GetRankProgressString());
        }
    }
    const std::string levels = std::to_string(m_Level) + "/" + std::to_string(maxLevel);
    SetLabel(m_TextHeroLevel, "Level : " + levels);
    if (m_UILevelProgress != nullptr) {
        // The casts avoid integer division: level 5 of 20 gives 0.25, where whole numbers would
        // give 0. A maximum of 0 gives an empty bar instead of a division by zero.
        m_UILevelProgress->SetProgress(maxLevel > 0 ? static_cast<float>(m_Level) / static_cast<float>(maxLevel) : 0.0f);
        m_UILevelProgress->SetTextProgress(levels);
    }
    SetLabel(m_TextHeroHPStat, GameData::GetBaseStat(StatType::HP_POINT));
    SetLabel(m_TextHeroAttackStat, GameData::GetBaseStat(StatType::ATK_POINT));
    SetLabel(m_TextHeroAttackSpeedStat, GameData::GetBaseStat(StatType::ATK_SPEED));
    SetLabel(m_TextHeroAttack, attack.ToString3());
    SetLabel(m_TextHeroHp, hp.ToString3());
    SetLabel(m_TextHeroAttackSpeed, AttackSpeedText(speed, m_HeroDataConfig));
    SetLabel(m_TextHeroAttackFromOther, SplitText(baseAttack.ToString3(), bonusAttack.ToString3()));
    SetLabel(m_TextHeroHpFromOther, SplitText(baseHp.ToString3(), bonusHp.ToString3()));
    SetLabel(m_TextHeroAttackSpeedFromOther, AttackSpeedSplitText(baseSpeed, bonusSpeed));
    if (m_UIPanelHeroSkill != nullptr) m_UIPanelHeroSkill->Setup(m_HeroID, m_ClassType);
    if (m_UIStars != nullptr) m_UIStars->SetStar(stars);
    UpdatePrice();
    SetupHeroImage();
}

// Chooses which buttons and stamps are visible. For an unlocked hero, rank and level are judged
// separately: one at the maximum level but below kMaxRank shows the level stamp together with the
// rank-up button. For any other hero only the unlock button is shown.
void PopupHeroInfo::UpdatePrice() {
    auto show = [](host::Button* button, bool shown) {
        if (button != nullptr) button->gameObject().SetActive(shown);
    };
    if (IsUnlockedRecord()) {
        const int rank = m_HeroProfileData->GetRank();
        const bool isMax = m_HeroProfileData->IsMaxLevel();
        show(m_ButtonRankUp, rank < HeroProfileData::kMaxRank);
        SetShown(m_MaxStarStamp, rank >= HeroProfileData::kMaxRank);
        show(m_ButtonUpgrade, !isMax);
        SetShown(m_MaxStamp, isMax);
        show(m_ButtonUnlock, false);
        show(m_ButtonAutoEquip, true);
        // At the maximum level there is no next price to ask for, and m_UpgradePrice keeps its
        // last value.
        if (!isMax) {
            m_UpgradePrice = m_HeroProfileData->GetUpgradePrice();
            SetUpgradePriceText(m_UpgradePrice);
        }
        return;
    }
    show(m_ButtonUnlock, true);
    if (m_ButtonUnlock != nullptr)
        m_ButtonUnlock->interactable = m_HeroProfileData != nullptr && m_HeroProfileData->IsGoodToUnlockHero();
    show(m_ButtonUpgrade, false);
    show(m_ButtonRankUp, false);
    show(m_ButtonAutoEquip, false);
    SetShown(m_MaxStamp, false);
    SetShown(m_MaxStarStamp, false);
}

void PopupHeroInfo::SetUpgradePriceText(const BigNumber& price) {
    SetHeroPriceText(m_TextUpgradePrice, price, m_HeroProfileData != nullptr && m_HeroProfileData->IsGoodToUpgrade());
}

// Runs each frame because what the player can afford may change while the popup is open. Only the
// button state, colour and notice are renewed; the price itself changes in UpdatePrice.
void PopupHeroInfo::Update() {
    if (!IsUnlockedRecord()) return;
    const bool canPay = m_HeroProfileData->IsGoodToUpgrade();
    if (m_ButtonUpgrade != nullptr) m_ButtonUpgrade->interactable = canPay;
    SetHeroPriceColor(m_TextUpgradePrice, m_UpgradePrice, canPay);
    SetShown(m_RankUpNotify, m_HeroProfileData->IsGoodToRankUp());
}

void PopupHeroInfo::SetupHeroImage() {
    if (m_HeroDataConfig == nullptr || m_HeroPosition == nullptr) return;
    // A locked hero wears the rank 1 skin, whatever rank its record holds.
    const int skin = IsUnlockedRecord() ? m_HeroProfileData->GetRank() : 1;
    m_Model.Show(*m_HeroDataConfig, m_Rank, skin, *m_HeroPosition, {250.0f, 13});
}

void PopupHeroInfo::CheckTutorial() {
    // The message also arrives while the popup is hidden, and a tutorial step must not start on a
    // popup nobody sees.
    if (!gameObject().activeInHierarchy() || m_HeroProfileData == nullptr) return;
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial != nullptr && tutorial->IsGoodToShowTutorial(TutorialStep::UNLOCK_HERO_SKILL))
        tutorial->ActiveTutorialStep(TutorialStep::UNLOCK_HERO_SKILL, false);
}

void PopupHeroInfo::OnUnlock() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_HeroProfileData == nullptr || m_HeroProfileData->IsUnlocked() ||
        !m_HeroProfileData->IsGoodToUnlockHero())
        return;
    // The result may be null, so the popup for the new hero opens only on success. It opens last,
    // after the UpdateHero listeners, this popup's own Setup among them, have run.
    HeroProfileData* hero = profile->UnlockHero(m_HeroID, m_ClassType, true, true);
    UpdateUI();
    EventManager::TriggerEvent(Messages::UpdateHero);
    if (hero != nullptr) PopupUnlockNewHero::Open(*hero);
}

void PopupHeroInfo::OnUpgrade() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !IsUnlockedRecord() || !m_HeroProfileData->IsGoodToUpgrade()) return;
    // The price the player saw, paid before the level is saved.
    const BigNumber price = m_UpgradePrice;
    // IsGoodToUpgrade takes no price, so the amount about to be taken is checked on its own.
    // Nothing has been changed yet if this returns.
    if (!profile->IsEnoughGold(price)) return;
    profile->ConsumeGold(price);
    profile->LevelupHero(m_HeroID, m_ClassType);
    // A running battle gets the new stats at once; with no IngameManager this step is skipped.
    if (IngameManager* director = IngameManager::Instance()) director->UpdateHeroStats();
    // Also loads the next level's price into m_UpgradePrice, so a second tap pays for the right
    // level.
    UpdateUI();
}

void PopupHeroInfo::OnOpenRankUp() {
    if (!IsUnlockedRecord()) return;
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupHeroRankUp*>(manager->GetUICanvasByID(UIID::POPUP_HERO_RANK_UP));
    if (popup == nullptr) return;
    // The rank-up popup gets the record itself and not an id, which is why a locked or missing
    // hero has to be turned away first.
    popup->Setup(*m_HeroProfileData);
    manager->ShowUIPopup(popup, false);
}

void PopupHeroInfo::OnAutoEquip() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !IsUnlockedRecord()) return;
    profile->AutoEquipItems(*m_HeroProfileData);
    UpdateEquipment();
    // Tells the other listeners about the new equipment; this popup listens too, so its own stats
    // are refreshed through Setup.
    EventManager::TriggerEvent(Messages::UpdateHero);
}

void PopupHeroInfo::OnOpenInventory() {
    if (m_UIPanelInventory == nullptr) return;
    m_UIPanelInventory->gameObject().SetActive(true);
    // Only the class is passed on, so the list does not learn which hero is open.
    m_UIPanelInventory->Setup(m_ClassType);
}

void PopupHeroInfo::UpdateEquipment() {
    if (m_UIPanelEquipItems != nullptr) m_UIPanelEquipItems->Setup(m_HeroID, m_ClassType);
}

void PopupHeroInfo::OnClose() {
    // A second call during closing is ignored. The model is hidden and not destroyed, so opening
    // the same hero at the same rank again can reuse it through Show.
    if (IsClosing) return;
    UICanvas::OnClose();
    m_Model.SetShown(false);
}

}  // namespace quintet
