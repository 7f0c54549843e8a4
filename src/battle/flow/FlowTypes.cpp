/*
 * Registers the battle flow's components with the host's type table, so that templates can name a
 * component, fill its fields and refer to its methods. Each entry ties a text name to a class or
 * to a pointer to one of its members. The text is the contract with the templates: renaming a C++
 * member is harmless while its string stays the same, but changing a string breaks the templates
 * that use it. Members left out here, such as run-time state, cannot be set through these entries.
 */
#include "battle/flow/FlowTypes.h"

#include <string>
#include <vector>

#include "battle/flow/BackgroundManager.h"
#include "battle/flow/BossFightManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/flow/CameraShaker.h"
#include "battle/flow/CampaignManager.h"
#include "battle/flow/EnemyPositions.h"
#include "battle/flow/Flyer.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/HeroPositions.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/MineChallengeManager.h"
#include "battle/flow/SceneDecorationTypes.h"
#include "battle/flow/UIDamagedEffect.h"
#include "battle/flow/UIEffectHealPoint.h"
#include "battle/flow/UIEffectLevelUp.h"
#include "battle/flow/UIGoldEffect.h"
#include "battle/units/TapControl.h"
#include "host/media/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/resources/ComponentTypes.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/WorldText.h"

namespace quintet {
namespace {

// Sprites are written by name.
std::vector<host::Sprite> Sprites(const std::vector<std::string>& names) {
    // Yields one sprite per name in the same order, so an index into the names is also an index
    // into the sprites; an empty list gives an empty result.
    std::vector<host::Sprite> sprites;
    sprites.reserve(names.size());
    for (const std::string& name : names) sprites.emplace_back(name);
    return sprites;
}

}  // namespace

// Takes the scene decoration types along, so a caller needs this one call for both groups. A new
// field that templates should fill needs its own entry here.
void DeclareFlowTypes(host::ComponentTypes& types) {
    DeclareSceneDecorationTypes(types);
    types.Component<HeroPositions>("HeroPositions")
        .Field("m_HeroGroundPositions", &HeroPositions::m_HeroGroundPositions)
        .Field("m_HeroFlyPositions", &HeroPositions::m_HeroFlyPositions);
    // The marker lists and the two back-line transforms are declared, but not the slot lists:
    // EnemyPositions fills those from the markers in ResetCharacterPosition, which Awake calls, so
    // the references have to be set by then.
    types.Component<EnemyPositions>("EnemyPositions")
        .Field("m_EnemyGroundPositions", &EnemyPositions::m_EnemyGroundPositions)
        .Field("m_EnemyFlyPositions", &EnemyPositions::m_EnemyFlyPositions)
        .Field("m_EnemyBossPositions", &EnemyPositions::m_EnemyBossPositions)
        .Field("m_FlyBackLinePosition", &EnemyPositions::m_FlyBackLinePosition)
        .Field("m_GroundBackLinePosition", &EnemyPositions::m_GroundBackLinePosition);
    types.Component<CameraShaker>("CameraShaker")
        .Field("camTransform", &CameraShaker::camTransform)
        .Field("shakeAmount", &CameraShaker::shakeAmount)
        .Field("decreaseFactor", &CameraShaker::decreaseFactor);
    types.Component<CameraManager>("CameraManager")
        .Field("m_CameraShaker", &CameraManager::m_CameraShaker)
        .Field("m_BackgroundManager", &CameraManager::m_BackgroundManager);
    // The two sprite lists go through setters instead of plain fields, because the templates hold
    // names where the class holds sprites. Each setter replaces the whole list, so two names leave
    // exactly two sprites, whatever was there before.
    types.Component<BackgroundManager>("BackgroundManager")
        .Field("m_CampaignBGs", &BackgroundManager::m_CampaignBGs)
        .Property<std::vector<std::string>>(
            "m_BackgroundSprites",
            [](BackgroundManager& m, const std::vector<std::string>& names) { m.m_BackgroundSprites = Sprites(names); })
        .Property<std::vector<std::string>>(
            "m_MineBGSprites", [](BackgroundManager& m, const std::vector<std::string>& names) { m.m_MineBGSprites = Sprites(names); })
        .Field("m_ImageMineBG", &BackgroundManager::m_ImageMineBG)
        .Field("m_CampaignBG", &BackgroundManager::m_CampaignBG)
        .Field("m_BossFightBG", &BackgroundManager::m_BossFightBG)
        .Field("m_MineBossFightBG", &BackgroundManager::m_MineBossFightBG)
        .Field("m_Platform", &BackgroundManager::m_Platform);
    // The unusual spelling of the position field is shared by the string and the member.
    // Correcting the string alone would cut off templates that use the present one.
    types.Component<HeroManager>("HeroManager").Field("m_HeroPoisitons", &HeroManager::m_HeroPoisitons);
    // A flight overwrites this value with kSmoothTime when it starts moving, so tuning it in a
    // template does not change the glide.
    types.Component<Flyer>("Flyer").Field("smoothTime", &Flyer::smoothTime);
    // OnEffectDone is registered by name so that it can be reached without a C++ caller; searching
    // the code for calls to it may therefore find none. The same holds for the other effects
    // below.
    types.Component<UIDamagedEffect>("UIDamagedEffect")
        .Field("m_CriticalMark", &UIDamagedEffect::m_CriticalMark)
        .Field("m_TextDamage", &UIDamagedEffect::m_TextDamage)
        .Field("m_DamageNumber", &UIDamagedEffect::m_DamageNumber)
        .Field("m_CanvasDamage", &UIDamagedEffect::m_CanvasDamage)
        .Field("m_NormalSize", &UIDamagedEffect::m_NormalSize)
        .Field("m_BigSize", &UIDamagedEffect::m_BigSize)
        .Field("m_HugeSize", &UIDamagedEffect::m_HugeSize)
        .Method("OnEffectDone", &UIDamagedEffect::OnEffectDone);
    types.Component<UIEffectHealPoint>("UIEffectHealPoint")
        .Field("m_TextHealPoint", &UIEffectHealPoint::m_TextHealPoint)
        .Method("OnEffectDone", &UIEffectHealPoint::OnEffectDone);
    types.Component<UIGoldEffect>("UIGoldEffect")
        .Field("m_TextGoldEarn", &UIGoldEffect::m_TextGoldEarn)
        .Method("OnEffectDone", &UIGoldEffect::OnEffectDone);
    types.Component<UIEffectLevelUp>("UIEffectLevelUp").Method("OnEffectDone", &UIEffectLevelUp::OnEffectDone);
    // Wave counters, the enemy list and the other public members of the manager are run-time state
    // and stay undeclared; the formation is the one reference a template supplies.
    types.Component<CampaignManager>("CampaignManager").Field("m_EnemyPoisitons", &CampaignManager::m_EnemyPoisitons);
    types.Component<BossFightManager>("BossFightManager").Field("m_EnemyPoisitons", &BossFightManager::m_EnemyPoisitons);
    types.Component<MineChallengeManager>("MineChallengeManager")
        .Field("m_EnemyPoisitons", &MineChallengeManager::m_EnemyPoisitons);
    // The director gets its collaborators through these references. The gold cast mask has its own
    // kind of entry, LayerMask, in place of a plain Field.
    types.Component<IngameManager>("IngameManager")
        .Field("m_MainCamera", &IngameManager::m_MainCamera)
        .LayerMask("m_GoldCastLayerMask", &IngameManager::m_GoldCastLayerMask)
        .Field("m_CampaignManager", &IngameManager::m_CampaignManager)
        .Field("m_BossFightManager", &IngameManager::m_BossFightManager)
        .Field("m_MineChallengeManager", &IngameManager::m_MineChallengeManager)
        .Field("m_BackgroundManager", &IngameManager::m_BackgroundManager)
        .Field("m_HeroManager", &IngameManager::m_HeroManager)
        .Field("m_TapControl", &IngameManager::m_TapControl)
        .Field("m_CameraManager", &IngameManager::m_CameraManager);
}

}  // namespace quintet
