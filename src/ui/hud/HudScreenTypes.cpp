/*
 * Enters three component types in the host's registry: the HUD itself, its power roll and the
 * developer panel. Each string is the name a template uses, and the member pointer beside it says
 * where the value goes. Fields that the code fills or tracks by itself, such as the HUD's timers,
 * are left out. The local aliases P and R only shorten the member pointers.
 */
#include "ui/hud/HudScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/InputField.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "ui/hud/PanelEditor.h"
#include "ui/hud/PanelIngame.h"
#include "ui/hud/UIButtonBossFight.h"
#include "ui/hud/UIPanelBossFight.h"
#include "ui/hud/UIPanelHeroDamage.h"
#include "ui/hud/UIPanelLevel.h"
#include "ui/hud/UIPanelQuest.h"
#include "ui/hud/roll/UIPanelPickPower.h"
#include "ui/tabbar/BottomTabController.h"
#include "ui/tabbar/UIPanelController.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

// Declares all three types in every run, whether or not the developer's tools are on; PanelIngame
// decides at run time what is shown.
void DeclareHudScreenTypes(host::ComponentTypes& types) {
    using P = PanelIngame;
    // UICanvas is the only base named, although PanelIngame also registers itself for the
    // BattleHud and DeveloperPanel seams in Awake. The click handlers of the spin, gift, settings,
    // mission and ads buttons are not listed as methods, because Awake attaches them in code. A
    // new button wired that way needs a field here but no method.
    types.Component<PanelIngame>("PanelIngame")
        .Inherits<UICanvas>()
        .Field("m_UIPanelLevel", &P::m_UIPanelLevel)
        .Field("m_UIPanelBossFight", &P::m_UIPanelBossFight)
        .Field("m_UIPanelRollPower", &P::m_UIPanelRollPower)
        .Field("m_UIPanelController", &P::m_UIPanelController)
        .Field("m_UIPanelQuest", &P::m_UIPanelQuest)
        .Field("m_UIPanelHeroDamage", &P::m_UIPanelHeroDamage)
        .Field("m_BottomTabController", &P::m_BottomTabController)
        .Field("m_UIButtonBossFight", &P::m_UIButtonBossFight)
        .Field("m_TextBonusMultipler", &P::m_TextBonusMultipler)
        .Field("m_TextBonusMultiplerAttack", &P::m_TextBonusMultiplerAttack)
        .Field("m_TextBossFight", &P::m_TextBossFight)
        .Field("m_TextFightingCountdown", &P::m_TextFightingCountdown)
        .Field("m_DailyGiftNotify", &P::m_DailyGiftNotify)
        .Field("m_SpinNotify", &P::m_SpinNotify)
        .Field("m_AdsNotify", &P::m_AdsNotify)
        .Field("m_NotifyAchievement", &P::m_NotifyAchievement)
        .Field("m_EditorPanel", &P::m_EditorPanel)
        .Field("m_ButtonEditor", &P::m_ButtonEditor)
        .Field("m_UIPanelWinBonusBox", &P::m_UIPanelWinBonusBox)
        .Field("m_UIVideoBoxSpider", &P::m_UIVideoBoxSpider)
        .Field("m_AnimatorTextFight", &P::m_AnimatorTextFight)
        .Field("m_WinIcon", &P::m_WinIcon)
        .Field("m_LoseIcon", &P::m_LoseIcon)
        .Field("m_ButtonSpin", &P::m_ButtonSpin)
        .Field("m_ButtonDailyGift", &P::m_ButtonDailyGift)
        .Field("m_ButtonSettings", &P::m_ButtonSettings)
        .Field("m_ButtonMission", &P::m_ButtonMission)
        .Field("m_ButtonAdsPackage", &P::m_ButtonAdsPackage)
        .Field("m_GoldIconPos", &P::m_GoldIconPos)
        .Field("m_GemIconPos", &P::m_GemIconPos)
        .Field("m_InventoryButtonPos", &P::m_InventoryButtonPos)
        .Field("m_BoxButtonPos", &P::m_BoxButtonPos)
        .Field("m_ImageFightBorder", &P::m_ImageFightBorder)
        .Field("m_FightSprites", &P::m_FightSprites)
        .Field("m_WinStreakBonuses", &P::m_WinStreakBonuses)
        .Method("StopFight", &P::StopFight)
        .Method("OnShowEditorPanel", &P::OnShowEditorPanel);
    using R = UIPanelPickPower;
    // "StopFight" is the same string as in the HUD's entry but is bound to this class's own
    // method, so a change to one does not carry over to the other. The owner is not a field:
    // PanelIngame::Awake passes itself in through SetOwner.
    types.Component<UIPanelPickPower>("UIPanelPickPower")
        .Field("m_PickPoint", &R::m_PickPoint)
        .Field("m_Speed", &R::m_Speed)
        .Field("m_CheckBoxAuto", &R::m_CheckBoxAuto)
        .Field("m_ButtonLineUp", &R::m_ButtonLineUp)
        .Field("m_ButtonInventory", &R::m_ButtonInventory)
        .Field("m_PowerLine", &R::m_PowerLine)
        .Field("m_LineUpNotify", &R::m_LineUpNotify)
        .Field("m_PanelAutoFight", &R::m_PanelAutoFight)
        .Field("m_UITutorialHand", &R::m_UITutorialHand)
        .Field("m_UIRollTimeProgress", &R::m_UIRollTimeProgress)
        .Field("m_LeftPowerPoints", &R::m_LeftPowerPoints)
        .Field("m_RightPowerPoints", &R::m_RightPowerPoints)
        .Field("m_UIPanelAttackBooster", &R::m_UIPanelAttackBooster)
        .Method("StopFight", &R::StopFight);
    // The five actions are offered by name. HighestLevel and Refuse are left out, being static
    // helpers that ChangeLevel calls itself.
    types.Component<PanelEditor>("PanelEditor")
        .Field("m_TimeScaleSlider", &PanelEditor::m_TimeScaleSlider)
        .Field("m_InputLevel", &PanelEditor::m_InputLevel)
        .Method("UnlockAllHero", &PanelEditor::UnlockAllHero)
        .Method("ChangeLevel", &PanelEditor::ChangeLevel)
        .Method("HackGold", &PanelEditor::HackGold)
        .Method("HackGem", &PanelEditor::HackGem)
        .Method("OnTimeScaleChange", &PanelEditor::OnTimeScaleChange);
}

}  // namespace quintet
