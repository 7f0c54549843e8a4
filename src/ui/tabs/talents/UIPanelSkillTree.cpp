/*
 * Drives the talent page from one selected class and one selected skill id. SelectClass fetches
 * the class's tree from the profile, refills the node columns, then selects a skill, which sends
 * its config to the details panel and moves the border. A purchase comes back from the details
 * panel through OnUpgradeSkill, and both purchase and reset end in a Setup call that redraws from
 * the changed profile. Awake has to run first, since it builds the node list, colors and icons
 * that the later steps read.
 */
#include "ui/tabs/talents/UIPanelSkillTree.h"

#include <array>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "core/Utilss.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/talents/TalentTrainer.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/heroes/UIButtonClass.h"
#include "ui/tabs/talents/UILevelExperience.h"
#include "ui/tabs/talents/UIQuestLevelSkillPoint.h"
#include "ui/tabs/talents/UISkill.h"
#include "ui/tabs/talents/UISkillDetails.h"
#include "ui/tabs/talents/UISkillPoint.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr std::array<const char*, 4> kLineColors = {"#F3A62E", "#B20015", "#00A7F4", "#2EF295"};
constexpr std::array<Class, 4> kClasses = {Class::WARRIOR, Class::RANGER, Class::MAGE, Class::PRIEST};

// Turns a class value counted from 1 into an array index, so value 3 gives 2. A value of 0 gives
// -1, which wraps to the largest size_t and fails the index < size() tests in SelectClass.
std::size_t ClassIndex(Class cl) { return static_cast<std::size_t>(static_cast<int>(cl) - 1); }

}  // namespace

void UIPanelSkillTree::Awake() {
    m_LineColors.clear();
    for (const char* color : kLineColors) m_LineColors.push_back(Utilss::GetColor(color));
    if (m_ButtonReset != nullptr) GUIManager::AddClickEvent(*m_ButtonReset, [this] { OnReset(); }, false);
    if (m_ButtonConfirmReset != nullptr) GUIManager::AddClickEvent(*m_ButtonConfirmReset, [this] { OnConfirmReset(); }, false);
    if (m_ButtonCancelReset != nullptr) GUIManager::AddClickEvent(*m_ButtonCancelReset, [this] { OnCancelReset(); }, false);
    m_SpriteSkillDic.insert(m_SpriteSkills.begin(), m_SpriteSkills.end());
    // Icons already present are kept; the sprite tables are only the fallback, with white as the
    // color of each entry.
    if (m_SpriteClassIcons.empty()) {
        if (const SpriteManager* sprites = SpriteManager::Instance())
            for (Class cl : kClasses) m_SpriteClassIcons.push_back({cl, sprites->GetClassSprite(cl), host::Color::White()});
    }
    // Joins the three columns so that selection code can walk all nodes in one loop. The column
    // vectors must be filled before this point; a node added to a column later would be drawn but
    // never selected.
    m_UISkills.clear();
    for (const auto* column : {&m_UISkillCol_1, &m_UISkillCol_2, &m_UISkillCol_3})
        m_UISkills.insert(m_UISkills.end(), column->begin(), column->end());
    // A level-up can open the page, so only the lock is refreshed; the nodes and the selection
    // stay as they are.
    EventManager::StartListening(Messages::LevelUp, *this, [this] { UpdateStatus(); });
}

void UIPanelSkillTree::Setup() {
    Setup(false);
    if (m_UIQuestLevelSkillPoint != nullptr) m_UIQuestLevelSkillPoint->Setup();
}

void UIPanelSkillTree::Setup(bool isResetSelectedSkill) {
    for (std::size_t i = 0; i < m_ButtonClasses.size(); ++i) {
        if (m_ButtonClasses[i] != nullptr)
            m_ButtonClasses[i]->Setup(static_cast<Class>(i + 1), [this](Class cl) { OnSelectClass(cl); });
    }
    // The first opening falls back to WARRIOR; later calls keep the class the player chose.
    SelectClass(m_SelectedClass == Class::NONE ? Class::WARRIOR : m_SelectedClass, isResetSelectedSkill);
    SetShown(m_UIResetSkill, false);
    UpdateStatus();
}

// The order matters: m_SelectedClass is set first because UpdateSkillTree, UpdateClassButton and
// SelectSkill read it, and the nodes are refilled before SelectSkill looks for one by id.
void UIPanelSkillTree::SelectClass(Class cl, bool isResetSelectSkill) {
    m_SelectedClass = cl;
    const GameData* data = GameData::m_Instance;
    SetLabel(m_TextClassName, host::ToUpperInvariant(data != nullptr ? data->GetClassName(cl) : std::string()));
    for (const ClassSprite& icon : m_SpriteClassIcons) {
        if (icon.classType != cl) continue;
        SetSprite(m_ImageClassSkillIcon, icon.sprite.name());
        break;
    }
    PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile this becomes nullptr, which makes OnUpgradeSkill and OnConfirmReset return
    // early.
    m_ClassSkillTree = profile != nullptr ? profile->GetClassSkillTree(cl) : nullptr;
    if (m_UISkillPoint != nullptr) m_UISkillPoint->Setup(cl);
    UpdateSkillTree();
    UpdateClassButton();
    if (m_UILevelExperience != nullptr) m_UILevelExperience->Setup();
    const std::size_t index = ClassIndex(cl);
    if (m_ImageBG != nullptr && index < m_SpriteBGs.size()) SetSprite(m_ImageBG, m_SpriteBGs[index]);
    if (index < m_LineColors.size())
        for (host::Image* line : m_SkillLines)
            if (line != nullptr) line->color = m_LineColors[index];
    // A class tap passes true and starts at skill 1. A redraw passes false and keeps the
    // selection: after buying a point in skill 5, skill 5 stays selected. The value -1 means
    // nothing was selected yet.
    SelectSkill(m_SelectedSkillID == -1 || isResetSelectSkill ? 1 : m_SelectedSkillID);
}

void UIPanelSkillTree::UpdateStatus() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // A missing profile counts as locked. kUnlockLevel only fills the message below, while the
    // lock follows IsGoodToUnlockTalentTree, so the two have to agree.
    const bool open = profile != nullptr && profile->IsGoodToUnlockTalentTree();
    SetShown(m_PanelLock, !open);
    if (!open) {
        const GameData* data = GameData::m_Instance;
        SetLabel(m_TextUnlockRequire, host::ToUpperInvariant(FormatText(data != nullptr ? data->GetGameTextByID(121) : std::string(),
                                                                        {std::to_string(kUnlockLevel)})));
    }
}

std::string UIPanelSkillTree::SkillSprite(const std::string& name) const {
    // With no sprite list from the template each name passes unchanged. With a list, a name it
    // lacks becomes an empty string.
    return m_SpriteSkillDic.empty() || m_SpriteSkillDic.count(name) > 0 ? name : std::string();
}

void UIPanelSkillTree::UpdateSkillTree() {
    m_SkillDataCol1.clear();
    m_SkillDataCol2.clear();
    m_SkillDataCol3.clear();
    const GameData* data = GameData::m_Instance;
    const std::map<int, SkillDataConfig>* table = data != nullptr ? data->GetSkillTreeConfigs(m_SelectedClass) : nullptr;
    if (table != nullptr) {
        // The map runs in ascending id, so each column does too: ids 2, 5 and 8 with col 1 go to
        // the first, second and third nodes of column 1. A config with another col value is not
        // shown. The stored pointers refer into the table and are good only as long as its entries
        // are.
        for (const auto& [id, config] : *table) {
            if (config.col == 1) m_SkillDataCol1.push_back(&config);
            else if (config.col == 2) m_SkillDataCol2.push_back(&config);
            else if (config.col == 3) m_SkillDataCol3.push_back(&config);
        }
    }
    const std::array<std::pair<std::vector<UISkill*>*, std::vector<const SkillDataConfig*>*>, 3> columns = {{
        {&m_UISkillCol_1, &m_SkillDataCol1}, {&m_UISkillCol_2, &m_SkillDataCol2}, {&m_UISkillCol_3, &m_SkillDataCol3}}};
    for (const auto& [nodes, configs] : columns) {
        // The loop runs over nodes, not configs, so configs beyond the last node of a column get
        // no node.
        for (std::size_t i = 0; i < nodes->size(); ++i) {
            UISkill* node = (*nodes)[i];
            // A column the class's table does not fill leaves its extra nodes hidden.
            const bool used = i < configs->size();
            node->gameObject().SetActive(used);
            if (used) node->Setup(SkillSprite((*configs)[i]->spriteName), *(*configs)[i], [this](const SkillDataConfig& c) { OnSelectSkill(c); });
        }
    }
}

// The selected class's button is the pressed, untappable one; the others can be tapped.
void UIPanelSkillTree::UpdateClassButton() {
    for (std::size_t i = 0; i < m_ButtonClasses.size(); ++i) {
        if (m_ButtonClasses[i] != nullptr) m_ButtonClasses[i]->Active(m_SelectedClass != static_cast<Class>(i + 1));
    }
}

void UIPanelSkillTree::SelectSkill(int id) {
    m_SelectedSkillID = id;
    const GameData* data = GameData::m_Instance;
    const std::map<int, SkillDataConfig>* table = data != nullptr ? data->GetSkillTreeConfigs(m_SelectedClass) : nullptr;
    // The id is stored before this test, so it is remembered even when the class has no such
    // skill; the details and border then stay unchanged.
    if (table == nullptr || table->count(id) == 0) return;
    // Hidden nodes are skipped because UpdateSkillTree does not set them up again, and they may
    // still carry an id from a class shown earlier.
    for (UISkill* node : m_UISkills)
        if (node->gameObject().activeSelf() && node->GetSkillID() == id) node->OnSelect();
    UpdateSelector();
}

void UIPanelSkillTree::OnSelectSkill(const SkillDataConfig& config) {
    m_SelectedSkillID = config.id;
    if (m_UISkillDetails != nullptr) {
        PlayerProfile* profile = ProfileManager::MyProfile();
        // The details panel is set up even without a profile; skill is then nullptr and only the
        // config describes the node.
        const Skill* skill = profile != nullptr ? profile->GetClassSkill(config.id, config.classType) : nullptr;
        m_UISkillDetails->Setup(skill, config, SkillSprite(config.spriteName),
                                [this](int id, int sp, BigNumber gold) { OnUpgradeSkill(id, sp, gold); });
    }
    UpdateSelector();
}

void UIPanelSkillTree::UpdateSelector() {
    // The border follows the config the details panel holds, not m_SelectedSkillID, so the two
    // displays agree. Without a panel or config, all borders go off and m_SelectedSkillTransform
    // keeps its last value.
    const SkillDataConfig* shown = m_UISkillDetails != nullptr ? m_UISkillDetails->Config() : nullptr;
    for (UISkill* node : m_UISkills) {
        const bool selected = shown != nullptr && node->gameObject().activeSelf() && node->GetSkillID() == shown->id;
        node->ActiveSelectedBorder(selected);
        if (selected) m_SelectedSkillTransform = &node->transform();
    }
}

void UIPanelSkillTree::OnUpgradeSkill(int id, int /*spCost*/, BigNumber /*goldCost*/) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_ClassSkillTree == nullptr) return;
    // The costs are read again from the tree: a tap that arrives after the point it was shown for
    // was bought pays the next point's price, or nothing when it cannot be paid.
    TalentTrainer trainer(*profile, *profile);
    // A refused upgrade leaves the page untouched. After a successful one the bonus stats are
    // updated before the redraw, which keeps the same class and skill.
    if (!trainer.Upgrade(*m_ClassSkillTree, id)) return;
    profile->UpdateSkillTreeBonusStats(m_SelectedClass);
    Setup(false);
}

void UIPanelSkillTree::OnReset() {
    SetShown(m_UIResetSkill, true);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // This only sets the button when the dialog opens; ResetTree can still refuse later.
    if (m_ButtonConfirmReset != nullptr) m_ButtonConfirmReset->interactable = profile != nullptr && profile->IsEnoughGem(kResetGems);
}

void UIPanelSkillTree::OnConfirmReset() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    // The dialog doubles as a guard: it is hidden before the reset runs, so a second confirm tap
    // finds it inactive and cannot reset again.
    if (profile == nullptr || m_ClassSkillTree == nullptr || m_UIResetSkill == nullptr || !m_UIResetSkill->activeSelf()) return;
    m_UIResetSkill->SetActive(false);
    TalentTrainer trainer(*profile, *profile);
    // A negative result means no reset took place. Zero or more goes on to the stats, the save and
    // the redraw.
    if (trainer.ResetTree(*m_ClassSkillTree) < 0) return;
    profile->UpdateSkillTreeBonusStats(m_SelectedClass);
    profile->SaveDataToLocal(false);
    // The overload without arguments also refreshes the level quest, which the redraw after an
    // upgrade does not.
    Setup();
}

void UIPanelSkillTree::OnCancelReset() { SetShown(m_UIResetSkill, false); }

bool UIPanelSkillTree::IsUnlockSkill(int id) const { return m_ClassSkillTree != nullptr && m_ClassSkillTree->IsLearnSkill(id, 1); }

host::Color UIPanelSkillTree::GetClassColor(Class cl) const {
    // The first entry for the class wins; a class with no entry is white.
    for (const ClassSprite& icon : m_SpriteClassIcons)
        if (icon.classType == cl) return icon.color;
    return host::Color::White();
}

}  // namespace quintet
