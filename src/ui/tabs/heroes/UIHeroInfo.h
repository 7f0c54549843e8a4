#pragma once

#include <string>
#include <vector>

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

class HeroDataConfig;
class HeroProfileData;
class UIHeroIcon;
class UIProgressBar;

// One row of the hero page: a hero of the shown class, owned or not, with its unlock, level-up
// and details buttons.
class UIHeroInfo : public host::Component {
public:
    static constexpr float kRefreshSeconds = 0.5f;
    static constexpr int kSkillGoldHint = 5000;

    void Start() override;
    void Update() override;

    void Setup(int id, Class classType);
    void UpdateUI();
    void UpdatePrice();
    void SetUpgradePriceText(const BigNumber& price);
    void SetLineUp(bool isInLineUp);
    bool IsGoodToUnlockSkill1() const;
    void OnUnlock();
    void OnUpgrade();
    void OnOpenHeroInfo();

    int m_ID = 0;
    Class m_Class = Class::NONE;
    Race m_Race = Race::NONE;
    int m_Rank = 1;
    // The profile's record (it outlives the row) and the table's row; null when absent.
    HeroProfileData* m_HeroData = nullptr;
    const HeroDataConfig* m_HeroDataConfig = nullptr;
    BigNumber m_UpgradePrice;
    float m_UpdateTime = kRefreshSeconds;
    bool IsInLineUp = false;

    UIHeroIcon* m_UIHero = nullptr;
    host::Image* m_ImageBG = nullptr;
    // [0] not in the line-up, [1] in it.
    std::vector<std::string> m_BGSprites;
    host::Image* m_ImageClassIcon = nullptr;
    host::Image* m_ImageRaceIcon = nullptr;
    host::Text* m_TextName = nullptr;
    host::Text* m_TextLevel = nullptr;
    host::Text* m_TextDamge = nullptr;
    host::Text* m_TextHP = nullptr;
    host::Text* m_TextUpgradePrice = nullptr;
    host::Button* m_ButtonUnlock = nullptr;
    host::Button* m_ButtonUpgrade = nullptr;
    host::Button* m_ButtonInfo = nullptr;
    host::GameObject* m_PanelMax = nullptr;
    host::GameObject* m_PanelLock = nullptr;
    host::GameObject* m_Notify = nullptr;
    UIProgressBar* m_UIProgressUnlockPiece = nullptr;
    UIProgressBar* m_UIProgressLevel = nullptr;

private:
    bool IsUnlockedRecord() const;
    // The upgrade button and the price's colour follow the gold.
    void RefreshAffordable();

    bool m_Bound = false;
};

}  // namespace quintet
