#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/MiniPool.h"
#include "host/object/GameObject.h"
#include "ui/tabbar/UIMainTab.h"
#include "ui/tabs/heroes/UIHeroInfo.h"

namespace host {
class Dropdown;
class Template;
class Transform;
}  // namespace host

namespace quintet {

class HeroDataConfig;
class PlayerProfile;
class UIButtonClass;

// The HERO page: every hero of the chosen class as a row, the class buttons with their dots and,
// once the player is past level 4, the class list.
class UIPanelHero : public UIMainTab {
public:
    static constexpr float kDotSeconds = 1.0f;
    static constexpr int kDropdownFromLevel = 4;

    UIPanelHero() { mainTabID = MainTab::HERO; }

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void Setup() override;
    void UpdateHero();
    void UpdateClassButton();
    void UpdateClassButtonNotify();
    void UpdateFeatureButton();
    void OnSelectClass(Class classType);
    void SelectClass(Class classType) { OnSelectClass(classType); }
    void OnDropdownValueChange();
    void CheckTutorial();
    // A strict order (the rows' order): the line-up in slot order, the other owned heroes by
    // level, then the locked heroes, those with pieces first; ties by id, then class.
    static bool sortingHeroComparer(const PlayerProfile* profile, const HeroDataConfig& x, const HeroDataConfig& y);

    std::vector<UIButtonClass*> m_ButtonClasses;
    std::vector<host::GameObject*> m_NotifyNodes;
    host::Dropdown* m_SelectMapDropDown = nullptr;
    const host::Template* m_UIHeroInfoTemplate = nullptr;
    host::Transform* m_UIHeroInfoContent = nullptr;
    std::vector<host::Transform*> m_TrailerHeroes;
    host::Transform* m_Offset = nullptr;

    Class m_SelectedClass = Class::NONE;
    MiniPool<UIHeroInfo> m_UIHeroPools;
    float m_CheckTime = 0.0f;

private:
    void SetDropdownOptions();

    std::vector<const HeroDataConfig*> m_Sorted;
};

}  // namespace quintet
