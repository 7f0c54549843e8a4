/*
 * Shows a hero's skills and sells their upgrades. Setup fetches the hero's record and config,
 * fills the icons and ends in SelectSkill, which chooses between the locked, maxed, upgradable and
 * waiting views. UpdateSkillPrice works out the cost into m_UpgradeCost and IsFree, and Update
 * then only compares that cost with the player's gold. OnUpgradeSkill charges the same stored
 * cost, raises the skill and runs Setup again, so the views and the next price come from the new
 * level.
 */
#include "ui/tabs/heroes/UIPanelHeroSkill.h"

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
#include "ui/framework/GUIManager.h"
#include "ui/tabs/heroes/HeroPriceText.h"
#include "ui/tabs/heroes/HeroTextIds.h"
#include "ui/tabs/heroes/PopupUnlockNewSkill.h"
#include "ui/tabs/heroes/UIHeroSkill.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

const HeroSkillDataConfig* SkillOf(const HeroDataConfig* config, int id) {
    // Skill ids count from 1 and the vector from 0: id 3 reads heroSkills[2]. Ids outside the
    // list, such as the initial -1, give null.
    if (config == nullptr || id < 1 || id > static_cast<int>(config->heroSkills.size())) return nullptr;
    return config->heroSkills[static_cast<std::size_t>(id - 1)];
}

std::string Text(int id) {
    const GameData* data = GameData::m_Instance;
    return data != nullptr ? data->GetGameTextByID(id) : std::string();
}

}  // namespace

void UIPanelHeroSkill::Awake() {
    if (m_ButtonUpgradeSkill != nullptr) GUIManager::AddClickEvent(*m_ButtonUpgradeSkill, [this] { OnUpgradeSkill(); }, false);
}

// A true result also means m_HeroProfileData is not null; the other methods rely on this and use
// the pointer without a test of their own.
bool UIPanelHeroSkill::IsUnlockedHero() const { return m_HeroProfileData != nullptr && m_HeroProfileData->IsUnlocked(); }

bool UIPanelHeroSkill::IsFreePoint() const {
    // Holds only for skill 1 of the warrior with hero id 1 while that skill has no point. The
    // first upgrade raises the count, so the next one has its normal price.
    return m_SelectedSkillID == 1 && m_HeroID == 1 && m_Class == Class::WARRIOR && m_HeroProfileData != nullptr &&
           m_HeroProfileData->GetSkillPoint(1) == 0;
}

void UIPanelHeroSkill::Setup(int cid, Class classType) {
    m_HeroID = cid;
    m_Class = classType;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const GameData* data = GameData::m_Instance;
    m_HeroProfileData = profile != nullptr ? profile->GetHeroProfile(cid, classType) : nullptr;
    m_HeroDataConfig = data != nullptr ? data->GetHeroDataConfig(cid, classType) : nullptr;
    const SpriteManager* sprites = SpriteManager::Instance();
    for (std::size_t i = 0; i < m_UIHeroSkills.size(); ++i) {
        UIHeroSkill* icon = m_UIHeroSkills[i];
        if (icon == nullptr) continue;
        const int id = static_cast<int>(i) + 1;
        const HeroSkillDataConfig* skill = SkillOf(m_HeroDataConfig, id);
        // An empty name is passed on when the sprite manager or the skill's config is missing.
        const std::string sprite =
            sprites != nullptr && skill != nullptr ? sprites->GetHeroSkillSprite(skill->spriteName).name() : std::string();
        int level = 0;
        bool locked = true;
        if (IsUnlockedHero()) {
            level = m_HeroProfileData->GetSkillPoint(id);
            // A skill that already has a point is never shown as locked. One without is locked
            // while the hero's level is too low: if it needs level 10, a hero of level 9 sees it
            // locked and one of level 10 does not.
            locked = level == 0 && m_HeroProfileData->lv < m_HeroProfileData->GetHeroSkillRequiredLevel(id);
        }
        icon->Setup(level, sprite, locked);
    }
    // -1 means that nothing has been picked yet, so the first skill is taken. Otherwise the
    // selection is kept, which lets OnUpgradeSkill refresh the panel without moving the player to
    // another skill.
    SelectSkill(m_SelectedSkillID == -1 ? 1 : m_SelectedSkillID);
}

void UIPanelHeroSkill::SetSelectedPointPos(int id) {
    if (m_SelectedPoint == nullptr || id < 1 || id > static_cast<int>(m_UIHeroSkills.size())) return;
    if (UIHeroSkill* icon = m_UIHeroSkills[static_cast<std::size_t>(id - 1)])
        m_SelectedPoint->SetPosition(icon->transform().position());
}

void UIPanelHeroSkill::SelectSkill(int id) {
    m_SelectedSkillID = id;
    // Cleared for each selection; UpdateSkillPrice sets it again when the skill can be upgraded,
    // so a free offer does not carry over to another skill.
    IsFree = false;
    SetSelectedPointPos(id);
    const HeroSkillDataConfig* skill = SkillOf(m_HeroDataConfig, id);
    if (skill != nullptr) SetLabel(m_TextSkillName, host::ToUpperInvariant(skill->GetName()));
    // A locked hero may have no record at all, so the required level comes from the game data and
    // the text is that of skill level 1. The return keeps the code below, which reads the record,
    // from running.
    if (!IsUnlockedHero()) {
        const GameData* data = GameData::m_Instance;
        const int required = data != nullptr ? data->GetRequireLevelSkillHero(1, id) : 0;
        SetLabel(m_TextRequire, Text(HeroTextIds::kRequiredLevel) + " " + std::to_string(required));
        if (m_ButtonUpgradeSkill != nullptr) m_ButtonUpgradeSkill->gameObject().SetActive(false);
        SetShown(m_PanelRequired, true);
        SetShown(m_PanelMax, false);
        if (skill != nullptr) SetLabel(m_TextSkillDescription, skill->GetDescription(1));
        return;
    }
    SetShown(m_PanelRequired, false);
    if (m_HeroProfileData->IsMaxSkill(id)) {
        SetShown(m_PanelMax, true);
        if (m_ButtonUpgradeSkill != nullptr) m_ButtonUpgradeSkill->gameObject().SetActive(false);
    } else if (m_HeroProfileData->IsGoodToUpgradeSkill(id)) {
        SetShown(m_PanelMax, false);
        if (m_ButtonUpgradeSkill != nullptr) m_ButtonUpgradeSkill->gameObject().SetActive(true);
        // Prices the skill stored in m_SelectedSkillID, which is why that field is set at the top
        // of this method.
        UpdateSkillPrice();
    } else {
        SetShown(m_PanelMax, false);
        SetShown(m_PanelRequired, true);
        SetLabel(m_TextRequire, host::ToUpperInvariant(Text(HeroTextIds::kRequiredLevel) + " " +
                                                       std::to_string(m_HeroProfileData->GetHeroSkillRequiredLevel(id))));
        if (m_ButtonUpgradeSkill != nullptr) m_ButtonUpgradeSkill->interactable = false;
    }
    const int level = m_HeroProfileData->GetSkillPoint(id);
    // A skill without points shows the text of level 1, what the first upgrade would bring; from
    // level 1 on it shows its current level.
    if (skill != nullptr) SetLabel(m_TextSkillDescription, skill->GetDescription(level <= 1 ? 1 : level));
}

void UIPanelHeroSkill::UpdateSkillPrice() {
    if (!IsUnlockedHero() || m_HeroProfileData->IsMaxSkill(m_SelectedSkillID)) return;
    IsFree = IsFreePoint();
    if (IsFree) {
        m_UpgradeCost = BigNumber();
    } else {
        const GameData* data = GameData::m_Instance;
        // The price is that of the level to be reached: a skill with 2 points asks for the price
        // of level 3.
        m_UpgradeCost = data != nullptr ? data->GetUpgradeHeroSkillPrice(m_SelectedSkillID,
                                                                         m_HeroProfileData->GetSkillPoint(m_SelectedSkillID) + 1)
                                        : BigNumber();
    }
    // Must come before the price text, which reads the button's interactable flag that is set
    // here.
    RefreshAffordable();
    SetHeroPriceText(m_TextPrice, IsFree ? BigNumber() : m_UpgradeCost,
                     m_ButtonUpgradeSkill == nullptr || m_ButtonUpgradeSkill->interactable);
}

void UIPanelHeroSkill::RefreshAffordable() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // A free point skips the gold test but not the level test. Both the button and the colour use
    // this one result, so they cannot disagree.
    const bool canUpgrade = IsUnlockedHero() && m_HeroProfileData->IsGoodToUpgradeSkill(m_SelectedSkillID) &&
                            (IsFree || (profile != nullptr && profile->IsEnoughGold(m_UpgradeCost)));
    if (m_ButtonUpgradeSkill != nullptr) m_ButtonUpgradeSkill->interactable = canUpgrade;
    SetHeroPriceColor(m_TextPrice, IsFree ? BigNumber() : m_UpgradeCost, canUpgrade);
}

void UIPanelHeroSkill::Update() {
    // The price only changes with the skill's level (a new selection or setup): here only the
    // gold is followed.
    if (IsUnlockedHero() && m_HeroProfileData->IsUnlockSkill(m_SelectedSkillID) &&
        !m_HeroProfileData->IsMaxSkill(m_SelectedSkillID) && m_HeroProfileData->IsGoodToUpgradeSkill(m_SelectedSkillID))
        RefreshAffordable();
}

void UIPanelHeroSkill::OnUpgradeSkill() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !IsUnlockedHero()) return;
    const int id = m_SelectedSkillID;
    // Checked again at the click, since the button's state is only as fresh as its last refresh.
    if (id < 1 || id > kSkillCount || m_HeroProfileData->IsMaxSkill(id) || !m_HeroProfileData->IsGoodToUpgradeSkill(id)) return;
    // Asked before LevelUpSkill, because the added point makes IsFreePoint false.
    const bool free = IsFreePoint();
    if (!free) {
        // The cost is the one UpdateSkillPrice stored for the selected skill. Too little gold ends
        // the call before anything is changed.
        if (!profile->IsEnoughGold(m_UpgradeCost)) return;
        profile->ConsumeGold(m_UpgradeCost);
    }
    const int level = m_HeroProfileData->LevelUpSkill(id);
    // Rebuilds the icons and labels from the new level. The popup below reads the description
    // label and the icon, so this has to run first.
    Setup(m_HeroID, m_Class);
    if (IngameManager* director = IngameManager::Instance()) director->UpdateHeroStats();
    EventManager::TriggerEvent(Messages::UpdateHero);
    // Only a result of 1 goes on to the popup; later upgrades end here.
    if (level != 1) return;
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupUnlockNewSkill*>(manager->GetUICanvasByID(UIID::POPUP_UNLOCK_NEW_SKILL));
    if (popup == nullptr) return;
    // The id was checked against kSkillCount and not against the icons, so a shorter icon list is
    // handled here and gives the popup an empty sprite.
    const UIHeroSkill* icon = static_cast<std::size_t>(id) <= m_UIHeroSkills.size() ? m_UIHeroSkills[static_cast<std::size_t>(id - 1)] : nullptr;
    const std::string description = m_TextSkillDescription != nullptr ? m_TextSkillDescription->text : std::string();
    popup->Setup(description, icon != nullptr && icon->m_ImageSkill != nullptr ? icon->m_ImageSkill->sprite : std::string());
    manager->ShowUIPopup(popup, false);
}

}  // namespace quintet
