/*
 * Keeps together what the hero details popup needs: which hero is shown, its level, rank and
 * upgrade price, and the widgets that display them. A hero is picked by an id and a Class
 * together, the pair that UIHeroInfo::OnOpenHeroInfo hands to the static Open. A fresh popup has
 * id 0, Class::NONE and null records and widgets, so it refers to no hero yet. The model view is a
 * member of the popup, and callers get it read-only through Model().
 */
#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "host/object/GameObject.h"
#include "ui/framework/UICanvas.h"
#include "ui/tabs/heroes/HeroModelView.h"

namespace host {
// These types appear below only as pointers, so a declaration is enough; a source file that calls
// into one has to include its header.
class Button;
class Image;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class HeroDataConfig;
class HeroProfileData;
class UIPanelEquipItem;
class UIPanelHeroInventory;
class UIPanelHeroSkill;
class UIProgressBar;
class UIStars;

// A hero's details: portrait, model, level with its level-up, stats split into base and bonus,
// rank with its pieces, skills and equipment slots; unlock, level up, rank up, auto-equip.
class PopupHeroInfo : public UICanvas {
public:
    static constexpr int kDefaultMaxLevel = 100;

    PopupHeroInfo() : UICanvas(UIID::POPUP_HERO_INFO) {}

    // Sets up the details of that hero and shows them over the current popup.
    static void Open(int cid, Class classType);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnClose() override;

    void Setup(int cid, Class classType);
    void UpdateUI();
    void UpdatePrice();
    void UpdateEquipment();
    void SetupHeroImage();
    void SetUpgradePriceText(const BigNumber& price);
    void CheckTutorial();
    void OnUnlock();
    void OnUpgrade();
    void OnOpenRankUp();
    void OnAutoEquip();
    void OnOpenInventory();
    const HeroModelView& Model() const { return m_Model; }

    int m_HeroID = 0;
    Class m_ClassType = Class::NONE;
    int m_Level = 1;
    int m_Rank = 1;
    // Null until assigned. The class declares no destructor, so destroying the popup leaves the
    // record alone.
    HeroProfileData* m_HeroProfileData = nullptr;
    const HeroDataConfig* m_HeroDataConfig = nullptr;
    BigNumber m_UpgradePrice;

    host::Image* m_ImageHeroIcon = nullptr;
    host::Image* m_ImageHeroClass = nullptr;
    host::Image* m_ImageHeroRace = nullptr;
    host::Text* m_TextHeroName = nullptr;
    host::Text* m_TextHeroClassName = nullptr;
    host::Text* m_TextHeroRaceName = nullptr;
    host::Text* m_TextHeroLevel = nullptr;
    host::Text* m_TextHeroHPStat = nullptr;
    host::Text* m_TextHeroAttackStat = nullptr;
    host::Text* m_TextHeroAttackSpeedStat = nullptr;
    host::Text* m_TextHeroHp = nullptr;
    host::Text* m_TextHeroAttack = nullptr;
    host::Text* m_TextHeroAttackSpeed = nullptr;
    host::Text* m_TextHeroHpFromOther = nullptr;
    host::Text* m_TextHeroAttackFromOther = nullptr;
    host::Text* m_TextHeroAttackSpeedFromOther = nullptr;
    host::Text* m_TextUpgradePrice = nullptr;
    host::Button* m_ButtonUnlock = nullptr;
    host::Button* m_ButtonUpgrade = nullptr;
    host::Button* m_ButtonRankUp = nullptr;
    host::Button* m_ButtonAutoEquip = nullptr;
    host::GameObject* m_MaxStamp = nullptr;
    host::GameObject* m_MaxStarStamp = nullptr;
    host::GameObject* m_RankUpNotify = nullptr;
    host::Transform* m_HeroPosition = nullptr;
    UIProgressBar* m_UIPieceProgress = nullptr;
    UIProgressBar* m_UILevelProgress = nullptr;
    UIStars* m_UIStars = nullptr;
    UIPanelHeroSkill* m_UIPanelHeroSkill = nullptr;
    UIPanelEquipItem* m_UIPanelEquipItems = nullptr;
    UIPanelHeroInventory* m_UIPanelInventory = nullptr;

private:
    bool IsUnlockedRecord() const;

    // Held by value, so it lives and dies with the popup and its full header is needed above.
    HeroModelView m_Model;
};

}  // namespace quintet
