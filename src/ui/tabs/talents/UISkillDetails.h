#pragma once

#include <functional>
#include <string>

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

namespace quintet {

class Skill;
struct SkillDataConfig;

// The selected talent node: name, description, points, its stats at those points, what the next
// point costs in skill points and gold, and the button that buys it (shown but not clickable, its
// short price red, while the player cannot pay).
class UISkillDetails : public host::Component {
public:
    static constexpr float kCheckSeconds = 0.5f;
    using UpgradeAction = std::function<void(int id, int spCost, BigNumber goldCost)>;

    void Awake() override;
    void Update() override;

    void Setup(const Skill* skill, const SkillDataConfig& config, const std::string& sprite, UpgradeAction onUpgrade);
    BigNumber GetUpgradeGoldPrice() const;
    int GetUpgradeSPPrice(int level) const;
    static bool IsEnoughPoint(int amount);
    bool IsGoodToUpgradeSkill();
    bool IsGoodToLearnSkill(int requiredID, Class classType);
    void UpdateInfor();
    void UpdateUpgradeStatus();
    void OnUpgrade();
    const SkillDataConfig* Config() const { return m_SkillDataConfig; }

    host::Image* m_ImageSkill = nullptr;
    host::Text* m_TextSkillName = nullptr;
    host::Text* m_TextSkillPoint = nullptr;
    host::Text* m_TextMaxSkillPoint = nullptr;
    host::Text* m_TextSPPrice = nullptr;
    host::Text* m_TextGoldPrice = nullptr;
    host::Text* m_TextValueName1 = nullptr;
    host::Text* m_TextValue1 = nullptr;
    host::Text* m_TextValueName2 = nullptr;
    host::Text* m_TextValue2 = nullptr;
    host::Text* m_TextUnlockSkillRequire = nullptr;
    host::Text* m_TextSkillDescription = nullptr;
    host::Button* m_ButtonUpgrade = nullptr;
    host::GameObject* m_BlackPanel = nullptr;
    host::GameObject* m_LockedPanel = nullptr;
    host::GameObject* m_MaxStemp = nullptr;
    host::GameObject* m_PanelRequireLevel = nullptr;
    host::GameObject* m_PanelCost = nullptr;
    int m_SkillPoint = 0;
    int m_UpgradeSPCost = 0;
    const SkillDataConfig* m_SkillDataConfig = nullptr;
    UpgradeAction m_OnUpgradeSkill;
    float m_CheckTime = 0.0f;
    bool IsUnlockSkill = false;

private:
    int Points() const;
    // The button and the prices' colours follow what the player can pay.
    void UpdateAffordable();
};

}  // namespace quintet
