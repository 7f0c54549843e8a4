#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

class HeroDataConfig;
class HeroProfileData;
class UIHeroSkill;

// The skills of the hero details: five icons, the selected skill's name, description and either
// its price, the hero level it waits for or its max mark, and its upgrade for gold.
class UIPanelHeroSkill : public host::Component {
public:
    static constexpr int kSkillCount = 5;

    void Awake() override;
    void Update() override;

    void Setup(int cid, Class classType);
    void SelectSkill(int id);
    void SetSelectedPointPos(int id);
    void UpdateSkillPrice();
    void OnUpgradeSkill();

    host::GameObject* m_PanelRequired = nullptr;
    host::GameObject* m_PanelMax = nullptr;
    host::Transform* m_SelectedPoint = nullptr;
    host::Text* m_TextSkillName = nullptr;
    host::Text* m_TextSkillDescription = nullptr;
    host::Text* m_TextPrice = nullptr;
    host::Text* m_TextRequire = nullptr;
    host::Button* m_ButtonUpgradeSkill = nullptr;
    std::vector<UIHeroSkill*> m_UIHeroSkills;

    int m_SelectedSkillID = -1;
    const HeroDataConfig* m_HeroDataConfig = nullptr;
    HeroProfileData* m_HeroProfileData = nullptr;
    BigNumber m_UpgradeCost;
    bool IsFree = false;

private:
    bool IsFreePoint() const;
    bool IsUnlockedHero() const;
    // The button and the price's colour follow the gold.
    void RefreshAffordable();

    int m_HeroID = 0;
    Class m_Class = Class::NONE;
};

}  // namespace quintet
