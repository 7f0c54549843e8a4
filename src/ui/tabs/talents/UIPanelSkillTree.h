/*
 * Declares the talent page as a main tab whose template-filled widgets are kept apart from the
 * selection state built at run time. The selected class and skill outlast a single Setup, so
 * reopening the page returns to them. The widget and tree pointers are raw and nothing here frees
 * them.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/ClassSprite.h"
#include "core/Enums.h"
#include "host/math/Color.h"
#include "host/object/GameObject.h"
#include "ui/tabbar/UIMainTab.h"

namespace host {
class Button;
class Image;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class ClassSkillTree;
class UIButtonClass;
struct SkillDataConfig;
class UISkill;
class UISkillDetails;
class UISkillPoint;
class UILevelExperience;
class UIQuestLevelSkillPoint;

// The TALENT page: one talent tree per class in three columns of nodes, the selected node's
// details with its buy button, and the tree's reset for gems. Locked below best level 30.
class UIPanelSkillTree : public UIMainTab {
public:
    static constexpr int kUnlockLevel = 30;
    // Used to decide whether the confirm button can be tapped.
    static constexpr int kResetGems = 2000;

    UIPanelSkillTree() { mainTabID = MainTab::TALENT; }

    void Awake() override;

    void Setup() override;
    // True selects skill 1 again; false keeps the current skill. The overload without arguments
    // passes false.
    void Setup(bool isResetSelectedSkill);
    void SelectClass(Class cl, bool isResetSelectSkill);
    // The handler for class buttons; skill ids are looked up per class, so the old selection is
    // dropped.
    void OnSelectClass(Class cl) { SelectClass(cl, true); }
    void UpdateStatus();
    void UpdateSkillTree();
    void UpdateClassButton();
    void SelectSkill(int id);
    void OnSelectSkill(const SkillDataConfig& config);
    void UpdateSelector();
    void OnUpgradeSkill(int id, int spCost, BigNumber goldCost);
    void OnReset();
    void OnConfirmReset();
    void OnCancelReset();
    bool IsUnlockSkill(int id) const;
    host::Color GetClassColor(Class cl) const;

    host::Image* m_ImageBG = nullptr;
    // Indexed by class value minus 1; a class beyond the end keeps the previous background.
    std::vector<std::string> m_SpriteBGs;
    host::Text* m_TextClassName = nullptr;
    host::Image* m_ImageClassSkillIcon = nullptr;
    std::vector<ClassSprite> m_SpriteClassIcons;  // from the sprite tables when the template gives none
    host::Text* m_TextUnlockRequire = nullptr;
    host::GameObject* m_PanelLock = nullptr;
    host::Button* m_ButtonReset = nullptr;
    host::GameObject* m_UIResetSkill = nullptr;
    host::Button* m_ButtonConfirmReset = nullptr;
    host::Button* m_ButtonCancelReset = nullptr;
    // One per class, in class order.
    std::vector<UIButtonClass*> m_ButtonClasses;
    std::vector<UISkill*> m_UISkillCol_1;
    std::vector<UISkill*> m_UISkillCol_2;
    std::vector<UISkill*> m_UISkillCol_3;
    std::vector<std::string> m_SpriteSkills;
    std::vector<host::Image*> m_SkillLines;
    // Built in Awake, one color per class, and applied to all of m_SkillLines.
    std::vector<host::Color> m_LineColors;
    UISkillDetails* m_UISkillDetails = nullptr;
    UISkillPoint* m_UISkillPoint = nullptr;
    UILevelExperience* m_UILevelExperience = nullptr;
    UIQuestLevelSkillPoint* m_UIQuestLevelSkillPoint = nullptr;

    // NONE until the first Setup, which then picks WARRIOR.
    Class m_SelectedClass = Class::NONE;
    int m_SelectedSkillID = -1;
    // Belongs to m_SelectedClass and is fetched anew by each SelectClass; nullptr without a
    // profile.
    ClassSkillTree* m_ClassSkillTree = nullptr;
    // The three columns joined in Awake, column 1 first.
    std::vector<UISkill*> m_UISkills;
    // Refilled by UpdateSkillTree; entry i is shown by node i of the same column.
    std::vector<const SkillDataConfig*> m_SkillDataCol1;
    std::vector<const SkillDataConfig*> m_SkillDataCol2;
    std::vector<const SkillDataConfig*> m_SkillDataCol3;
    host::Transform* m_SelectedSkillTransform = nullptr;

private:
    std::string SkillSprite(const std::string& name) const;
    // The names from m_SpriteSkills, as a set for lookup; empty means no filtering.
    std::set<std::string> m_SpriteSkillDic;
};

}  // namespace quintet
