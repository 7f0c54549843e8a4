/*
 * Declares the components of the box and wheel screens to the host's type table, pairing name
 * strings with C++ members, methods and enum values. DeclareRewardScreenTypes is the way in and
 * runs three groups in turn: box opening, box panels and the wheel. Members are bound with Field,
 * except for three wheel rates that go through Custom and AboveZero, which checks the JSON value
 * before it hands back a setter.
 */
#include "ui/wheel/RewardScreenTypes.h"

#include <string>

#include "core/ParticleSystems.h"
#include "host/anim/Animator.h"
#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "ui/rewards/PopupOpenBox.h"
#include "ui/rewards/UIBox.h"
#include "ui/rewards/UIBox2.h"
#include "ui/rewards/UIBoxAnimator.h"
#include "ui/rewards/UIPanelBox.h"
#include "ui/rewards/UIPanelBox2.h"
#include "ui/wheel/PopupSpinBox.h"
#include "ui/wheel/UIPanelSpin.h"
#include "ui/wheel/UISpinPiece.h"

namespace quintet {

namespace {

// A wheel rate of 0 or less would never end its spin, holding the back key for good.
auto AboveZero(float UIPanelSpin::*member) {
    // Works in two stages. This outer function checks and converts the JSON value, and the one it
    // returns writes the number into a panel. The number and the member pointer are captured by
    // copy, so the setter does not depend on the JSON still being there. Taking the member as a
    // pointer lets one check serve all three rates.
    return [member](const nlohmann::json& value, const host::FieldContext& context) {
        // The type is tested first because get<double>() throws on a value that is not a number.
        // Writing the test as not above 0, rather than as 0 or less, makes NaN fail too. So 0,
        // -1.5 and the string "2" are refused, while 0.5 passes.
        if (!value.is_number() || !(value.get<double>() > 0.0)) context.Fail("must be a number above 0");
        const auto number = value.get<float>();
        return [member, number](UIPanelSpin& panel, const host::BuildContext&) { panel.*member = number; };
    };
}

void DeclareBoxOpening(host::ComponentTypes& types) {
    types.Component<ParticleSystems>("ParticleSystems").Field("m_ParticleSystems", &ParticleSystems::m_ParticleSystems);
    // Method pairs a name with a member function, as Field does with a data member. Renaming the
    // function in C++ leaves the string as it is, so whatever refers to it by name goes on using
    // "FX".
    types.Component<UIBoxAnimator>("UIBoxAnimator").Method("FX", &UIBoxAnimator::FX);
    // This popup and PopupSpinBox name UICanvas as their base, matching their C++ classes. The
    // other components declared here name no base.
    types.Component<PopupOpenBox>("PopupOpenBox")
        .Inherits<UICanvas>()
        .Field("m_RewardCardTemplate", &PopupOpenBox::m_RewardCardTemplate)
        .Field("m_RewardCardParent", &PopupOpenBox::m_RewardCardParent)
        .Field("m_NormalBox", &PopupOpenBox::m_NormalBox)
        .Field("m_RareBox", &PopupOpenBox::m_RareBox)
        .Field("m_EpicBox", &PopupOpenBox::m_EpicBox)
        .Field("m_PanelRewardList", &PopupOpenBox::m_PanelRewardList)
        .Field("m_TextAmountCard", &PopupOpenBox::m_TextAmountCard)
        .Field("m_CardAnimator", &PopupOpenBox::m_CardAnimator)
        .Field("m_OpeningCard", &PopupOpenBox::m_OpeningCard)
        .Field("m_ButtonOpenCard", &PopupOpenBox::m_ButtonOpenCard)
        .Field("m_EffectOpen", &PopupOpenBox::m_EffectOpen)
        .Method("OnOpenBox", &PopupOpenBox::OnOpenBox)
        .Method("OnOpenBox2", &PopupOpenBox::OnOpenBox2)
        .Method("OnShowBoxReward2", &PopupOpenBox::OnShowBoxReward2);
}

void DeclareBoxPanels(host::ComponentTypes& types) {
    // The strings match the enumerators' spelling. They are pairs written by hand, so a new
    // BoxType value has no name here until its pair is added. The enum is declared ahead of UIBox
    // and UIBox2, which both bind an m_BoxType.
    types.Enum<BoxType>({{"NORMAL", BoxType::NORMAL}, {"RARE", BoxType::RARE}, {"EPIC", BoxType::EPIC},
                         {"WATCH_ADS", BoxType::WATCH_ADS}, {"HERO", BoxType::HERO}, {"EQUIPMENT", BoxType::EQUIPMENT}});
    types.Component<UIBox>("UIBox")
        .Field("m_ButtonOpen", &UIBox::m_ButtonOpen)
        .Field("m_ButtonFree", &UIBox::m_ButtonFree)
        .Field("m_ButtonOpenByGem", &UIBox::m_ButtonOpenByGem)
        .Field("m_BoxType", &UIBox::m_BoxType)
        .Field("m_PanelAmount", &UIBox::m_PanelAmount)
        .Field("m_TextRemainingBox", &UIBox::m_TextRemainingBox)
        .Field("m_TextPrice", &UIBox::m_TextPrice)
        .Field("m_TextDes", &UIBox::m_TextDes)
        .Field("m_Price", &UIBox::m_Price)
        .Field("m_RewardAmount", &UIBox::m_RewardAmount);
    // UIPanelBox and UIPanelBox2 both have m_UINormalBox, m_UIEpicBox, m_UIHeroBox and
    // m_UIEquipmentBox. The class in front of the member pointer is what tells the bindings apart,
    // so a line copied from one block to the other needs its class changed.
    types.Component<UIPanelBox>("UIPanelBox")
        .Field("m_PanelLock", &UIPanelBox::m_PanelLock)
        .Field("m_UINormalBox", &UIPanelBox::m_UINormalBox)
        .Field("m_UIEpicBox", &UIPanelBox::m_UIEpicBox)
        .Field("m_UIHeroBox", &UIPanelBox::m_UIHeroBox)
        .Field("m_UIEquipmentBox", &UIPanelBox::m_UIEquipmentBox)
        .Field("m_ButtonNormalBoxVideo", &UIPanelBox::m_ButtonNormalBoxVideo)
        .Field("m_TextNormalBoxRemainTime", &UIPanelBox::m_TextNormalBoxRemainTime)
        .Field("m_TextUnlockRequire", &UIPanelBox::m_TextUnlockRequire);
    // No button is bound for this component; its OnClick is declared by name instead, unlike
    // PopupSpinBox, which wires its tab buttons in Awake.
    types.Component<UIBox2>("UIBox2")
        .Field("m_NotifyPoint", &UIBox2::m_NotifyPoint)
        .Field("m_TextAmount", &UIBox2::m_TextAmount)
        .Field("m_BoxType", &UIBox2::m_BoxType)
        .Method("OnClick", &UIBox2::OnClick);
    // The compiler checks the member pointer on each line but not the string beside it, so a
    // misspelt name still builds. Keep the two halves the same when adding or renaming a member.
    types.Component<UIPanelBox2>("UIPanelBox2")
        .Field("m_ImageBox", &UIPanelBox2::m_ImageBox)
        .Field("m_ImageBox2", &UIPanelBox2::m_ImageBox2)
        .Field("m_TextRemaining", &UIPanelBox2::m_TextRemaining)
        .Field("m_TextPrice1", &UIPanelBox2::m_TextPrice1)
        .Field("m_TextPrice10", &UIPanelBox2::m_TextPrice10)
        .Field("m_ButtonOpen", &UIPanelBox2::m_ButtonOpen)
        .Field("m_ButtonOpenX10", &UIPanelBox2::m_ButtonOpenX10)
        .Field("m_ButtonOpen_Gem", &UIPanelBox2::m_ButtonOpen_Gem)
        .Field("m_ButtonOpenX10_Gem", &UIPanelBox2::m_ButtonOpenX10_Gem)
        .Field("m_UINormalBox", &UIPanelBox2::m_UINormalBox)
        .Field("m_UIEpicBox", &UIPanelBox2::m_UIEpicBox)
        .Field("m_UIHeroBox", &UIPanelBox2::m_UIHeroBox)
        .Field("m_UIEquipmentBox", &UIPanelBox2::m_UIEquipmentBox)
        .Field("m_SelectedBorder", &UIPanelBox2::m_SelectedBorder)
        .Field("m_PreviewRewards", &UIPanelBox2::m_PreviewRewards)
        .Field("m_BoxSprites", &UIPanelBox2::m_BoxSprites)
        .Method("OnOpenNormalBoxByWatch", &UIPanelBox2::OnOpenNormalBoxByWatch);
}

void DeclareWheel(host::ComponentTypes& types) {
    types.Component<UISpinPiece>("UISpinPiece")
        .Field("m_ImageBG", &UISpinPiece::m_ImageBG)
        .Field("m_ImageItem", &UISpinPiece::m_ImageItem)
        .Field("m_ImageHeroPiece", &UISpinPiece::m_ImageHeroPiece)
        .Field("m_TextAmount", &UISpinPiece::m_TextAmount);
    // m_AccelerationUp, m_AccelerationDown and m_TimeSpeedUp use Custom so that each passes the
    // check in AboveZero. Turning one into a plain Field would drop that check. A new rate that
    // can keep the wheel from stopping belongs with these three.
    types.Component<UIPanelSpin>("UIPanelSpin")
        .Field("m_SpinnerImage", &UIPanelSpin::m_SpinnerImage)
        .Custom("m_AccelerationUp", AboveZero(&UIPanelSpin::m_AccelerationUp))
        .Custom("m_AccelerationDown", AboveZero(&UIPanelSpin::m_AccelerationDown))
        .Custom("m_TimeSpeedUp", AboveZero(&UIPanelSpin::m_TimeSpeedUp))
        .Field("m_UIReward", &UIPanelSpin::m_UIReward)
        .Field("m_SpinRewardAnimator", &UIPanelSpin::m_SpinRewardAnimator)
        .Field("m_PrizeObject", &UIPanelSpin::m_PrizeObject)
        .Field("m_RewardCardTemplate", &UIPanelSpin::m_RewardCardTemplate)
        .Field("m_UIRewardPanel", &UIPanelSpin::m_UIRewardPanel)
        .Field("m_Panel10Rewards", &UIPanelSpin::m_Panel10Rewards)
        .Field("m_SkipCutsceneTick", &UIPanelSpin::m_SkipCutsceneTick)
        .Field("m_ButtonSpin", &UIPanelSpin::m_ButtonSpin)
        .Field("m_ButtonSpin10", &UIPanelSpin::m_ButtonSpin10)
        .Field("m_ButtonWatch", &UIPanelSpin::m_ButtonWatch)
        .Field("m_ButtonFree", &UIPanelSpin::m_ButtonFree)
        .Field("m_ButtonSkipCutScene", &UIPanelSpin::m_ButtonSkipCutScene)
        .Field("m_ButtonClose", &UIPanelSpin::m_ButtonClose)
        .Field("m_ButtonClose2", &UIPanelSpin::m_ButtonClose2)
        .Field("m_ButtonBox", &UIPanelSpin::m_ButtonBox)
        .Field("m_TextFinalRewardAmount", &UIPanelSpin::m_TextFinalRewardAmount)
        .Field("m_LabelRemainSpin", &UIPanelSpin::m_LabelRemainSpin)
        .Field("m_TextAdsSpinCooldown", &UIPanelSpin::m_TextAdsSpinCooldown)
        .Field("m_ImagePiece", &UIPanelSpin::m_ImagePiece)
        .Field("m_UISpinPieces", &UIPanelSpin::m_UISpinPieces)
        .Field("m_HightlightImages", &UIPanelSpin::m_HightlightImages);
    // The six public pointers of PopupSpinBox are bound here. Its current tab is private run-time
    // state and stays out, so a new popup starts from the class default, kWheelPage.
    types.Component<PopupSpinBox>("PopupSpinBox")
        .Inherits<UICanvas>()
        .Field("m_UIPanelBox", &PopupSpinBox::m_UIPanelBox)
        .Field("m_UIPanelSpin", &PopupSpinBox::m_UIPanelSpin)
        .Field("m_ButtonSpin", &PopupSpinBox::m_ButtonSpin)
        .Field("m_ButtonBox", &PopupSpinBox::m_ButtonBox)
        .Field("m_NotifyBox", &PopupSpinBox::m_NotifyBox)
        .Field("m_NotifySpin", &PopupSpinBox::m_NotifySpin);
}

}  // namespace

// The one function here that other sources can call, since the helpers sit in an unnamed
// namespace. A new group of declarations has to be called from here to take effect.
void DeclareRewardScreenTypes(host::ComponentTypes& types) {
    DeclareBoxOpening(types);
    DeclareBoxPanels(types);
    DeclareWheel(types);
}

}  // namespace quintet
