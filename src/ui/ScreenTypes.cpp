/*
 * Describes the game's screens and widgets to the host's type registry, so that classes, fields
 * and methods can be reached by name. DeclareScreenTypes is the single way in: it names the
 * tutorial steps, runs the four helpers of this file, then hands the same registry to the
 * functions that declare the tab bar, HUD, result, reward, shop and offer screens. The framework
 * helper runs before the others, so UICanvas is declared ahead of the popups that name it as their
 * base. Nothing is created or shown here.
 */
#include "ui/ScreenTypes.h"

#include "host/anim/Animator.h"
#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "ui/GUIMissionScreens.h"
#include "ui/hud/HudPanelTypes.h"
#include "ui/ResultScreenTypes.h"
#include "ui/shop/ShopScreenTypes.h"
#include "ui/tabbar/TabBarTypes.h"
#include "ui/hud/HudScreenTypes.h"
#include "ui/offers/OfferScreenTypes.h"
#include "ui/wheel/RewardScreenTypes.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UICanvas.h"
#include "ui/system/PanelLoadAds.h"
#include "ui/system/PopupErrorNetwork.h"
#include "ui/system/PopupMessage.h"
#include "ui/system/PopupRateGame.h"
#include "ui/system/PopupRewards.h"
#include "ui/system/PopupSettings.h"
#include "ui/system/SubCanvas.h"
#include "ui/tutorial/PopupTutorial.h"
#include "ui/tutorial/UITutorialPoint.h"
#include "ui/widgets/UIEquipItem.h"
#include "ui/widgets/UIEssence.h"
#include "ui/widgets/UIFlashButton.h"
#include "ui/widgets/UIGameText.h"
#include "ui/widgets/UIGem.h"
#include "ui/widgets/UIGold.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIHeroPiece.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/UIStats.h"
#include "ui/widgets/UIStats2.h"
#include "ui/widgets/UISteakPoint.h"

namespace quintet {

namespace {

// The three entries here are what the other screens rest on: the manager, the object that answers
// the mission calls, and the common popup base.
void DeclareFramework(host::ComponentTypes& types) {
    types.Component<GUIManager>("GUIManager").Field("m_PopupLoading", &GUIManager::m_PopupLoading);
    // Declared without fields: the object takes its registration in Awake and looks the manager up
    // when called, so there is nothing to fill in.
    types.Component<GUIMissionScreens>("GUIMissionScreens");
    // These flags are set per popup and steer the stack. IsAutoRemove, for one, is what the
    // manager passes as isClosed when a new popup pushes this one aside, so it decides whether the
    // popup leaves the stack or waits on it hidden.
    types.Component<UICanvas>("UICanvas")
        .Field("IsAvoidBackKey", &UICanvas::IsAvoidBackKey)
        .Field("IsOpenPrevious", &UICanvas::IsOpenPrevious)
        .Field("IsAutoRemove", &UICanvas::IsAutoRemove)
        .Field("IsUsingFading", &UICanvas::IsUsingFading)
        .Field("IsAutomaticClose", &UICanvas::IsAutomaticClose)
        .Field("m_Content", &UICanvas::m_Content)
        .Method("OnClose", &UICanvas::OnClose)
        .Method("OnBack", &UICanvas::OnBack);
}

// Most entries here name UICanvas as their base and list only what they add. PanelLoadAds,
// SubCanvas and UITutorialPoint name none, so the canvas flags and OnClose are not declared for
// them.
void DeclareSystemPopups(host::ComponentTypes& types) {
    types.Component<PopupMessage>("PopupMessage")
        .Inherits<UICanvas>()
        .Field("m_TextTitle", &PopupMessage::m_TextTitle)
        .Field("m_TextMessage", &PopupMessage::m_TextMessage);
    // Adds nothing to its base, yet needs the entry for its name to lead to its own class.
    types.Component<PopupErrorNetwork>("PopupErrorNetwork").Inherits<UICanvas>();
    types.Component<PopupRewards>("PopupRewards")
        .Inherits<UICanvas>()
        .Field("m_ItemTemplate", &PopupRewards::m_ItemTemplate)
        .Field("m_Parent", &PopupRewards::m_Parent);
    // The four handlers are listed so that controls can call them by name; a handler left out can
    // still be called from C++ but has no name here.
    types.Component<PopupSettings>("PopupSettings")
        .Inherits<UICanvas>()
        .Field("m_DropDown", &PopupSettings::m_DropDown)
        .Field("m_ImageSound", &PopupSettings::m_ImageSound)
        .Field("m_ImageMusic", &PopupSettings::m_ImageMusic)
        .Field("m_SpriteSounds", &PopupSettings::m_SpriteSounds)
        .Field("m_SpriteMusics", &PopupSettings::m_SpriteMusics)
        .Method("OnLanguageChange", &PopupSettings::OnLanguageChange)
        .Method("OnSound", &PopupSettings::OnSound)
        .Method("OnMusic", &PopupSettings::OnMusic)
        .Method("OnShowEditorPanel", &PopupSettings::OnShowEditorPanel);
    // The buttons are exposed as fields and no handler is listed, unlike PopupSettings, so their
    // clicks can't be tied to a method by name through this entry.
    types.Component<PopupRateGame>("PopupRateGame")
        .Inherits<UICanvas>()
        .Field("m_BtnNo", &PopupRateGame::m_BtnNo)
        .Field("m_BtnYes", &PopupRateGame::m_BtnYes)
        .Field("m_ButtonClose", &PopupRateGame::m_ButtonClose);
    types.Component<PanelLoadAds>("PanelLoadAds")
        .Field("m_PanelLoadAds", &PanelLoadAds::m_PanelLoadAds)
        .Field("m_TextLoading", &PanelLoadAds::m_TextLoading);
    types.Component<SubCanvas>("SubCanvas");
    types.Component<PopupTutorial>("PopupTutorial")
        .Inherits<UICanvas>()
        .Field("tutorialPointer", &PopupTutorial::tutorialPointer);
    // Each point carries the step it stands for, so its m_TutorialStep field relies on the step
    // names given in DeclareScreenTypes.
    types.Component<UITutorialPoint>("UITutorialPoint")
        .Field("m_TutorialStep", &UITutorialPoint::m_TutorialStep)
        .Field("IsDestroyAfterActive", &UITutorialPoint::IsDestroyAfterActive);
}

// Small parts that sit inside screens. None names a base, so every field a widget offers is in its
// own entry.
void DeclareWidgets(host::ComponentTypes& types) {
    // Used by other entries as a part: the result popups, for example, have progress fields of
    // their own and leave the bar's inner pieces to this one.
    types.Component<UIProgressBar>("UIProgressBar")
        .Field("m_FullProgressBar", &UIProgressBar::m_FullProgressBar)
        .Field("m_ProgressBar", &UIProgressBar::m_ProgressBar)
        .Field("m_TextProgress", &UIProgressBar::m_TextProgress);
    // The star objects and their sprites are separate fields, so the look can be changed without
    // touching the objects.
    types.Component<UIStars>("UIStars").Field("m_Stars", &UIStars::m_Stars).Field("m_StarSprites", &UIStars::m_StarSprites);
    // UIStats and UIStats2 differ in the first field: an image for the stat in one, a text in the
    // other. They are separate classes, and neither is the base of the other.
    types.Component<UIStats>("UIStats").Field("m_ImageStat", &UIStats::m_ImageStat).Field("m_TextValue", &UIStats::m_TextValue);
    types.Component<UIStats2>("UIStats2").Field("m_TextStat", &UIStats2::m_TextStat).Field("m_TextValue", &UIStats2::m_TextValue);
    // Several names here, such as m_ImageItem, m_UIStars and m_Content, come back under
    // UIEquipItem. A field name belongs to its component, so the two entries don't clash.
    types.Component<UIItem>("UIItem")
        .Field("m_ImageItem", &UIItem::m_ImageItem)
        .Field("m_ImagePiece", &UIItem::m_ImagePiece)
        .Field("m_Content", &UIItem::m_Content)
        .Field("m_PanelClass", &UIItem::m_PanelClass)
        .Field("m_TextAmount", &UIItem::m_TextAmount)
        .Field("m_UIStars", &UIItem::m_UIStars)
        .Field("m_UIEquipItem", &UIItem::m_UIEquipItem)
        .Field("m_ImageClass", &UIItem::m_ImageClass);
    types.Component<UIGold>("UIGold").Field("m_TextGold", &UIGold::m_TextGold).Field("m_UIGoldAnimator", &UIGold::m_UIGoldAnimator);
    types.Component<UIGem>("UIGem").Field("m_TextGem", &UIGem::m_TextGem);
    types.Component<UIEssence>("UIEssence").Field("m_TextEssence", &UIEssence::m_TextEssence);
    // The text is chosen by id, and the remaining fields adjust how it is shown. The id field has
    // no m_ prefix, and the string has to repeat that spelling.
    types.Component<UIGameText>("UIGameText")
        .Field("id", &UIGameText::id)
        .Field("IsUppercase", &UIGameText::IsUppercase)
        .Field("IsJapanFixed", &UIGameText::IsJapanFixed)
        .Field("m_JapanFixedText", &UIGameText::m_JapanFixedText);
    // Declared by name alone, with no field or method to reach.
    types.Component<UIFlashButton>("UIFlashButton");
    // The string repeats the spelling of the class. Changing the class name alone would leave the
    // registered name as it is.
    types.Component<UISteakPoint>("UISteakPoint").Field("m_ImageReward", &UISteakPoint::m_ImageReward);
}

// The cards differ from the plain widgets in that two of the three also list input handlers.
void DeclareCards(host::ComponentTypes& types) {
    // OnClick is the one handler; everything else is a part that the card fills or switches.
    types.Component<UIEquipItem>("UIEquipItem")
        .Field("m_ImageItem", &UIEquipItem::m_ImageItem)
        .Field("m_ImageBorder", &UIEquipItem::m_ImageBorder)
        .Field("m_ImageCenter", &UIEquipItem::m_ImageCenter)
        .Field("m_ImageClass", &UIEquipItem::m_ImageClass)
        .Field("m_UIStars", &UIEquipItem::m_UIStars)
        .Field("m_TextLevel", &UIEquipItem::m_TextLevel)
        .Field("m_TextInventoryID", &UIEquipItem::m_TextInventoryID)
        .Field("m_Content", &UIEquipItem::m_Content)
        .Field("m_FlashEffect", &UIEquipItem::m_FlashEffect)
        .Field("m_StarEffect", &UIEquipItem::m_StarEffect)
        .Field("m_SelectedTicker", &UIEquipItem::m_SelectedTicker)
        .Field("m_PanelLock", &UIEquipItem::m_PanelLock)
        .Method("OnClick", &UIEquipItem::OnClick);
    // Besides the tap, the icon lists a start and an end of dragging. They belong together: a drag
    // wired to only one of them would have no matching counterpart.
    types.Component<UIHeroIcon>("UIHeroIcon")
        .Field("m_ImageHero", &UIHeroIcon::m_ImageHero)
        .Field("m_ImageBorder", &UIHeroIcon::m_ImageBorder)
        .Field("m_ImageCenter", &UIHeroIcon::m_ImageCenter)
        .Field("m_ImageClassIcon", &UIHeroIcon::m_ImageClassIcon)
        .Field("m_TextLevel", &UIHeroIcon::m_TextLevel)
        .Field("m_PanelSlot", &UIHeroIcon::m_PanelSlot)
        .Field("m_TextSlot", &UIHeroIcon::m_TextSlot)
        .Field("m_PanelStar", &UIHeroIcon::m_PanelStar)
        .Field("m_UIStars", &UIHeroIcon::m_UIStars)
        .Method("OnSelect", &UIHeroIcon::OnSelect)
        .Method("OnStartDrag", &UIHeroIcon::OnStartDrag)
        .Method("OnEndDrag", &UIHeroIcon::OnEndDrag);
    // Wraps a hero icon and a progress bar instead of repeating their fields, so a change to
    // UIHeroIcon needs no change here.
    types.Component<UIHeroPiece>("UIHeroPiece")
        .Field("m_UIHeroIcon", &UIHeroPiece::m_UIHeroIcon)
        .Field("m_UIProgressPiece", &UIHeroPiece::m_UIProgressPiece);
}

}  // namespace

// Has to run before anything looks a screen type up by name, since the names exist only once it
// has filled the registry.
void DeclareScreenTypes(host::ComponentTypes& types) {
    // The text names equal the enumerators, and a new step needs its pair added here to have one.
    // The list comes first, ahead of UITutorialPoint, which has a step as a field.
    types.Enum<TutorialStep>({{"NONE", TutorialStep::NONE}, {"START_FIGHT", TutorialStep::START_FIGHT},
                              {"COMPLETE_QUEST_1", TutorialStep::COMPLETE_QUEST_1},
                              {"OPEN_RANGER_TAB", TutorialStep::OPEN_RANGER_TAB},
                              {"UNLOCK_1_HERO", TutorialStep::UNLOCK_1_HERO}, {"OPEN_LINE_UP", TutorialStep::OPEN_LINE_UP},
                              {"SELECT_HERO_TO_LINEUP", TutorialStep::SELECT_HERO_TO_LINEUP},
                              {"TURN_OFF_UNLOCK_HERO", TutorialStep::TURN_OFF_UNLOCK_HERO},
                              {"OPEN_WARRIOR_TAB", TutorialStep::OPEN_WARRIOR_TAB},
                              {"OPEN_HERO_INFO", TutorialStep::OPEN_HERO_INFO},
                              {"UNLOCK_HERO_SKILL", TutorialStep::UNLOCK_HERO_SKILL},
                              {"TURN_OFF_LINE_UP", TutorialStep::TURN_OFF_LINE_UP}});
    // From here the order goes from shared to specific: the canvas base, the system popups, the
    // widgets and cards, then the screens built from them. Keep a new base ahead of the entries
    // that inherit from it.
    DeclareFramework(types);
    DeclareSystemPopups(types);
    DeclareWidgets(types);
    DeclareCards(types);
    // The remaining groups are declared in their own files and receive the same registry, so a new
    // group of screens takes effect only when its function is called here.
    DeclareTabBarScreenTypes(types);
    DeclareHudPanelScreenTypes(types);
    DeclareResultScreenTypes(types);
    DeclareHudScreenTypes(types);
    DeclareRewardScreenTypes(types);
    DeclareShopScreenTypes(types);
    DeclareOfferScreenTypes(types);
}

}  // namespace quintet
