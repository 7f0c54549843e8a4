/*
 * Enters the HUD's panel components in the host's type registry, tying string names to C++ member
 * pointers and methods. The one function visible outside, DeclareHudPanelScreenTypes, hands the
 * same registry by reference to three helpers, which share no other state. The compiler checks the
 * member pointers but not the strings, so renaming a member in C++ leaves its string as it was. No
 * panel is created or run here.
 */
#include "ui/hud/HudPanelTypes.h"

#include "host/anim/Animator.h"
#include "host/object/Transform.h"
#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/framework/UICanvas.h"
#include "ui/hud/PopupCampaignProcess.h"
#include "ui/hud/UIBossText.h"
#include "ui/hud/UIButtonBossFight.h"
#include "ui/hud/UIEnemy.h"
#include "ui/hud/UIHeroDamaged.h"
#include "ui/hud/UILevelEnemy.h"
#include "ui/hud/UILoseIcon.h"
#include "ui/hud/UIPanelAttackBooster.h"
#include "ui/hud/UIPanelBossFight.h"
#include "ui/hud/UIPanelHeroDamage.h"
#include "ui/hud/UIPanelLevel.h"
#include "ui/hud/UIPanelQuest.h"
#include "ui/hud/UIPanelWave.h"
#include "ui/hud/UIWinLoseTrigger.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

namespace {

// The split into helpers only groups the entries; what a helper declares lives on in the registry,
// not in the helper.
void DeclareLevelPanels(host::ComponentTypes& types) {
    // Templates reach a field by its string, so a changed string has to change in the templates
    // too, while the C++ name on the right can change alone.
    types.Component<UIEnemy>("UIEnemy")
        .Field("m_ImageEnemy", &UIEnemy::m_ImageEnemy)
        .Field("m_TextAmount", &UIEnemy::m_TextAmount)
        .Field("m_ImageBGs", &UIEnemy::m_ImageBGs);
    types.Component<UIPanelWave>("UIPanelWave")
        .Field("m_WavePoints", &UIPanelWave::m_WavePoints)
        .Field("m_WaveActivePoints", &UIPanelWave::m_WaveActivePoints);
    // Method offers OnOpenCampaignProgress by name. Setup is not listed, because PanelIngame calls
    // it directly from SetupUILevel.
    types.Component<UIPanelLevel>("UIPanelLevel")
        .Field("m_UIProgressTime", &UIPanelLevel::m_UIProgressTime)
        .Field("m_TextLevel", &UIPanelLevel::m_TextLevel)
        .Field("m_TextNextLevel", &UIPanelLevel::m_TextNextLevel)
        .Field("m_TextWave", &UIPanelLevel::m_TextWave)
        .Field("m_UIEnemies", &UIPanelLevel::m_UIEnemies)
        .Field("m_UIPanelWave", &UIPanelLevel::m_UIPanelWave)
        .Method("OnOpenCampaignProgress", &UIPanelLevel::OnOpenCampaignProgress);
    types.Component<UILevelEnemy>("UILevelEnemy")
        .Field("m_PanelReward", &UILevelEnemy::m_PanelReward)
        .Field("m_PanelClear", &UILevelEnemy::m_PanelClear)
        .Field("m_TextLevel", &UILevelEnemy::m_TextLevel)
        .Field("m_TextRewardAmount", &UILevelEnemy::m_TextRewardAmount)
        .Field("m_ImageStamp", &UILevelEnemy::m_ImageStamp)
        .Field("m_StampSprites", &UILevelEnemy::m_StampSprites)
        .Field("m_EnemyList", &UILevelEnemy::m_EnemyList);
    // The one entry in these helpers that names a base. Members belonging to UICanvas, such as
    // m_Content, are not repeated here.
    types.Component<PopupCampaignProcess>("PopupCampaignProcess")
        .Inherits<UICanvas>()
        .Field("m_UILevelEnemies", &PopupCampaignProcess::m_UILevelEnemies);
}

void DeclareBossPanels(host::ComponentTypes& types) {
    // No method is offered by name: PanelIngame drives this panel from C++ through Init,
    // SetProgress, SetProgressCreepTime and SetFightTingTime.
    types.Component<UIPanelBossFight>("UIPanelBossFight")
        .Field("m_TextBossName", &UIPanelBossFight::m_TextBossName)
        .Field("m_TextBossHP", &UIPanelBossFight::m_TextBossHP)
        .Field("m_TextFightingTime", &UIPanelBossFight::m_TextFightingTime)
        .Field("m_TextBossStatus", &UIPanelBossFight::m_TextBossStatus)
        .Field("m_PanelBossHPBar", &UIPanelBossFight::m_PanelBossHPBar)
        .Field("m_UIBossHPBar", &UIPanelBossFight::m_UIBossHPBar)
        .Field("m_UIBossCreepTimeProgressBar", &UIPanelBossFight::m_UIBossCreepTimeProgressBar);
    // OnOpenBossFight has no entry, since PanelIngame::OnOpenBossChallenge calls it directly
    // through the pointer.
    types.Component<UIButtonBossFight>("UIButtonBossFight")
        .Field("m_PanelBossFighting", &UIButtonBossFight::m_PanelBossFighting)
        .Field("m_PanelBossActive", &UIButtonBossFight::m_PanelBossActive)
        .Field("m_PanelBossEnd", &UIButtonBossFight::m_PanelBossEnd)
        .Field("m_ButtonOpenBossFight", &UIButtonBossFight::m_ButtonOpenBossFight)
        .Field("m_PanelTime", &UIButtonBossFight::m_PanelTime)
        .Field("m_TextRemainingTime", &UIButtonBossFight::m_TextRemainingTime)
        .Field("m_TextBossStatus", &UIButtonBossFight::m_TextBossStatus)
        .Field("m_ImageBossIcon", &UIButtonBossFight::m_ImageBossIcon)
        .Field("m_SpriteBossIcons", &UIButtonBossFight::m_SpriteBossIcons)
        .Field("m_ButtonBossAnimator", &UIButtonBossFight::m_ButtonBossAnimator)
        .Field("m_StatusBossAnimator", &UIButtonBossFight::m_StatusBossAnimator);
    // OnOpenAttackBoosterOffer is bound by name here, so renaming the C++ method needs only the
    // pointer on the right changed, not the string.
    types.Component<UIPanelAttackBooster>("UIPanelAttackBooster")
        .Field("m_ButtonAttackBooster", &UIPanelAttackBooster::m_ButtonAttackBooster)
        .Field("m_ImageAttack", &UIPanelAttackBooster::m_ImageAttack)
        .Field("m_AttackSprites", &UIPanelAttackBooster::m_AttackSprites)
        .Field("m_TextTime", &UIPanelAttackBooster::m_TextTime)
        .Field("m_PanelTime", &UIPanelAttackBooster::m_PanelTime)
        .Field("m_Animator", &UIPanelAttackBooster::m_Animator)
        .Method("OnOpenAttackBoosterOffer", &UIPanelAttackBooster::OnOpenAttackBoosterOffer);
}

void DeclareDamageAndQuest(host::ComponentTypes& types) {
    types.Component<UIHeroDamaged>("UIHeroDamaged")
        .Field("m_UIHeroIcon", &UIHeroDamaged::m_UIHeroIcon)
        .Field("m_TextDamage", &UIHeroDamaged::m_TextDamage)
        .Field("m_UIProgress", &UIHeroDamaged::m_UIProgress);
    // Only OnShowHide is reachable by name; ShowHeroDamage and UpdateDamage are called from
    // PanelIngame in C++.
    types.Component<UIPanelHeroDamage>("UIPanelHeroDamage")
        .Field("m_UIHeroDamaged", &UIPanelHeroDamage::m_UIHeroDamaged)
        .Field("m_PanelHeroDamages", &UIPanelHeroDamage::m_PanelHeroDamages)
        .Field("m_ButtonShowHide", &UIPanelHeroDamage::m_ButtonShowHide)
        .Method("OnShowHide", &UIPanelHeroDamage::OnShowHide);
    // The spelling m_ContenQuest is part of the lookup name. Changing it in the string alone would
    // change the name by which the field is found.
    types.Component<UIPanelQuest>("UIPanelQuest")
        .Field("m_TextDescription", &UIPanelQuest::m_TextDescription)
        .Field("m_UIProgress", &UIPanelQuest::m_UIProgress)
        .Field("m_UIReward", &UIPanelQuest::m_UIReward)
        .Field("m_ContenQuest", &UIPanelQuest::m_ContenQuest)
        .Field("m_CompletedTick", &UIPanelQuest::m_CompletedTick)
        .Field("m_Animator", &UIPanelQuest::m_Animator)
        .Field("m_ButtonClaim", &UIPanelQuest::m_ButtonClaim)
        .Field("m_ButtonGo", &UIPanelQuest::m_ButtonGo)
        .Field("m_SpinButtonPos", &UIPanelQuest::m_SpinButtonPos)
        .Method("OnChangeQuest", &UIPanelQuest::OnChangeQuest);
    // An entry with a method and no field: the type is declared here for its SpawnNumber hook,
    // which has to keep this exact string for callers by name.
    types.Component<UIWinLoseTrigger>("UIWinLoseTrigger").Method("SpawnNumber", &UIWinLoseTrigger::SpawnNumber);
    types.Component<UIBossText>("UIBossText").Method("OnEnd", &UIBossText::OnEnd);
    // The two effect hooks are separate entries, so a caller by name has to ask for each one;
    // neither string implies the other.
    types.Component<UILoseIcon>("UILoseIcon")
        .Field("m_SkrullEffect", &UILoseIcon::m_SkrullEffect)
        .Method("ActiveEffect", &UILoseIcon::ActiveEffect)
        .Method("DeactiveEffect", &UILoseIcon::DeactiveEffect);
}

}  // namespace

// No helper names a type from another helper as its base, so a new panel can go into whichever
// group suits it.
void DeclareHudPanelScreenTypes(host::ComponentTypes& types) {
    DeclareLevelPanels(types);
    DeclareBossPanels(types);
    DeclareDamageAndQuest(types);
}

}  // namespace quintet
