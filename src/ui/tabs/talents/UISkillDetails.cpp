/*
 * Shows the selected talent node and offers its next point. Setup stores the config and the buy
 * callback, then UpdateInfor reads the points, fills the labels and has UpdateUpgradeStatus work
 * out the cost. Between refreshes, Update only tests again what the player can pay. The skill
 * points and their cost are cached by a refresh, while the gold price is worked out from the
 * profile at each use. Buying is left to the callback, after which the panel reads the profile
 * again.
 */
#include "ui/tabs/talents/UISkillDetails.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/text/UpperCase.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/talents/TalentTrainer.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/talents/UISkill.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr host::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Channels written as bytes over 255: 235 gives about 0.92 and 4 about 0.016.
constexpr host::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

void SetColor(host::Text* text, host::Color color) {
    if (text != nullptr) text->color = color;
}

}  // namespace

void UISkillDetails::Awake() {
    if (m_ButtonUpgrade != nullptr) GUIManager::AddClickEvent(*m_ButtonUpgrade, [this] { OnUpgrade(); }, false);
}

void UISkillDetails::Update() {
    m_CheckTime -= host::Time::deltaTime();
    if (m_CheckTime > 0.0f) return;
    // The countdown starts at 0, so the first Update checks at once and later ones wait the full
    // interval.
    m_CheckTime = kCheckSeconds;
    UpdateAffordable();
}

void UISkillDetails::Setup(const Skill* /*skill*/, const SkillDataConfig& config, const std::string& sprite,
                           UpgradeAction onUpgrade) {
    // Set before the labels, because the gold price below reads the config through this pointer,
    // which must stay valid while the node is shown.
    m_SkillDataConfig = &config;
    m_OnUpgradeSkill = std::move(onUpgrade);
    SetSprite(m_ImageSkill, sprite);
    SetLabel(m_TextSkillName, host::ToUpperInvariant(config.GetName()));
    SetLabel(m_TextGoldPrice, GetUpgradeGoldPrice().ToString3());
    UpdateInfor();
}

// Reads the profile on each call, so the gold price follows a purchase even before m_SkillPoint is
// refreshed.
int UISkillDetails::Points() const {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_SkillDataConfig == nullptr) return 0;
    const Skill* skill = profile->GetClassSkill(m_SkillDataConfig->id, m_SkillDataConfig->classType);
    return skill != nullptr ? skill->p : 0;
}

BigNumber UISkillDetails::GetUpgradeGoldPrice() const {
    return m_SkillDataConfig != nullptr ? SkillTables::GetUpgradeSkillGoldPrice(m_SkillDataConfig->row, Points()) : BigNumber();
}

int UISkillDetails::GetUpgradeSPPrice(int level) const {
    return m_SkillDataConfig != nullptr ? m_SkillDataConfig->GetUpgradeSkillPointPrice(level) : 0;
}

bool UISkillDetails::IsEnoughPoint(int amount) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr && profile->IsEnoughExp(amount);
}

// Needs m_UpgradeSPCost from an earlier UpdateUpgradeStatus. The requirement is tested ahead of
// both prices, so its panel is brought up to date even when the player is short of points or gold.
bool UISkillDetails::IsGoodToUpgradeSkill() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return m_SkillDataConfig != nullptr && profile != nullptr &&
           IsGoodToLearnSkill(m_SkillDataConfig->requiredID, m_SkillDataConfig->classType) &&
           IsEnoughPoint(m_UpgradeSPCost) && profile->IsEnoughGold(GetUpgradeGoldPrice());
}

// Not a pure test: each call also shows or hides the requirement panel and, when unmet, writes its
// text.
bool UISkillDetails::IsGoodToLearnSkill(int requiredID, Class classType) {
    const bool met = UISkill::IsGoodToLearnSkill(requiredID, classType);
    SetShown(m_PanelRequireLevel, !met);
    if (!met) {
        const GameData* data = GameData::m_Instance;
        // Requirement -1 puts kSideBranchPoints in the text; an unmet requirement of 5, say, puts
        // kRequiredPoints there.
        const int needed = requiredID == -1 ? TalentTrainer::kSideBranchPoints : TalentTrainer::kRequiredPoints;
        SetLabel(m_TextUnlockSkillRequire, FormatText(data != nullptr ? data->GetGameTextByID(182) : std::string(),
                                                      {std::to_string(needed)}));
    }
    return met;
}

void UISkillDetails::UpdateInfor() {
    if (m_SkillDataConfig == nullptr) return;
    const SkillDataConfig& config = *m_SkillDataConfig;
    // Must come before UpdateUpgradeStatus, which takes both the full test and the next cost from
    // this cached count.
    m_SkillPoint = Points();
    SetLabel(m_TextSkillDescription, config.GetDescription(m_SkillPoint));
    SetLabel(m_TextSkillPoint, std::to_string(m_SkillPoint));
    SetLabel(m_TextMaxSkillPoint, "/" + std::to_string(config.maxPoint));
    const std::string value1 = GeneralNumber(config.GetValue1(m_SkillPoint));
    SetLabel(m_TextValueName1, host::ToUpperInvariant(config.GetValueName1()) + " +" + value1 + "%");
    SetLabel(m_TextValue1, "+" + value1 + "%");
    const bool second = config.stat2 != StatType::NONE;
    if (m_TextValueName2 != nullptr) m_TextValueName2->gameObject().SetActive(second);
    if (m_TextValue2 != nullptr) m_TextValue2->gameObject().SetActive(second);
    if (second) {
        const std::string value2 = GeneralNumber(config.GetValue2(m_SkillPoint));
        SetLabel(m_TextValueName2, host::ToUpperInvariant(config.GetValueName2()) + "+" + value2 + "%");
        SetLabel(m_TextValue2, "+" + value2 + "%");
    }
    UpdateUpgradeStatus();
    SetShown(m_BlackPanel, m_SkillPoint <= 0);
    // Tested here as well because UpdateAffordable stops early on a full node and would leave the
    // requirement panel as the previous node had it.
    SetShown(m_LockedPanel, !IsGoodToLearnSkill(config.requiredID, config.classType));
}

void UISkillDetails::UpdateUpgradeStatus() {
    if (m_SkillDataConfig == nullptr) return;
    const SkillDataConfig& config = *m_SkillDataConfig;
    // With a maximum of 30, both 30 and 31 points count as full.
    const bool full = m_SkillPoint >= config.maxPoint;
    SetShown(m_PanelCost, !full);
    SetShown(m_MaxStemp, full);
    if (m_ButtonUpgrade != nullptr) m_ButtonUpgrade->gameObject().SetActive(!full);
    SetColor(m_TextSkillPoint, full ? kRed : kYellow);
    SetColor(m_TextMaxSkillPoint, full ? kRed : kYellow);
    // Means that another point can still be bought, not that the requirement is met. It keeps the
    // timed check from touching the button and prices of a full node.
    IsUnlockSkill = !full;
    if (full) {
        if (m_ButtonUpgrade != nullptr) m_ButtonUpgrade->interactable = false;
        return;
    }
    // The cost grows by a fixed step per point held: price 2 and increasePrice 3 at 4 points give
    // 2 + 3 * 4 = 14.
    m_UpgradeSPCost = config.price + config.increasePrice * m_SkillPoint;
    SetLabel(m_TextSPPrice, std::to_string(m_UpgradeSPCost));
    SetLabel(m_TextGoldPrice, GetUpgradeGoldPrice().ToString3());
    UpdateAffordable();
}

void UISkillDetails::UpdateAffordable() {
    if (!IsUnlockSkill) return;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Each price is coloured by its own test, while the button needs both prices and the
    // requirement. A locked node the player could pay for shows white prices and a button that
    // cannot be clicked.
    SetColor(m_TextSPPrice, IsEnoughPoint(m_UpgradeSPCost) ? host::Color::White() : kRed);
    SetColor(m_TextGoldPrice, profile != nullptr && profile->IsEnoughGold(GetUpgradeGoldPrice()) ? host::Color::White() : kRed);
    if (m_ButtonUpgrade != nullptr) m_ButtonUpgrade->interactable = IsGoodToUpgradeSkill();
}

void UISkillDetails::OnUpgrade() {
    if (!m_OnUpgradeSkill || m_SkillDataConfig == nullptr) return;
    m_OnUpgradeSkill(m_SkillDataConfig->id, m_UpgradeSPCost, GetUpgradeGoldPrice());
    // Runs whatever the callback did, so the panel shows the profile's state and not an assumed
    // success.
    UpdateInfor();
}

}  // namespace quintet
