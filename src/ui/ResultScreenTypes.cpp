/*
 * Describes the level result, boss fight and booster screens to the host's type registry. Each
 * entry ties a name string to a C++ class and lists the base, fields and methods that can be
 * reached by name. DeclareResultScreenTypes is the way in and runs three helpers, one per group of
 * screens, all filling the same registry object. No screen is created here.
 */
#include "ui/ResultScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/resources/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/boosters/PopupAttackBooster.h"
#include "ui/boosters/PopupBooster.h"
#include "ui/boosters/UIBooster.h"
#include "ui/boss/PopupBossChallenge.h"
#include "ui/boss/PopupBossChallengeQuit.h"
#include "ui/boss/PopupBossChallengeWait.h"
#include "ui/boss/PopupBossLock.h"
#include "ui/boss/PopupLoseBossFight.h"
#include "ui/boss/PopupWinBossFight.h"
#include "ui/results/PopupCampaignQuit.h"
#include "ui/results/PopupLoseLevel.h"
#include "ui/results/PopupWinLevel.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

namespace {

// The compiler checks the member pointers but not the strings beside them. Renaming a member
// breaks the build here, while a changed string still compiles and only alters the name the member
// is known by.
void DeclareLevelResults(host::ComponentTypes& types) {
    // Inherits names UICanvas as the base, so its shared fields and methods aren't listed again
    // under each popup. This popup adds just the handler OnQuit.
    types.Component<PopupCampaignQuit>("PopupCampaignQuit").Inherits<UICanvas>().Method("OnQuit", &PopupCampaignQuit::OnQuit);
    types.Component<PopupLoseLevel>("PopupLoseLevel")
        .Inherits<UICanvas>()
        .Field("m_UIWinStreakProgressBar", &PopupLoseLevel::m_UIWinStreakProgressBar)
        .Field("m_UIProgressNextMatch", &PopupLoseLevel::m_UIProgressNextMatch)
        .Field("m_ButtonClose", &PopupLoseLevel::m_ButtonClose)
        .Field("IsKeepWinStreak", &PopupLoseLevel::IsKeepWinStreak);
    // The win and lose popups share no declared base other than UICanvas, so m_UIProgressNextMatch
    // is listed in both, each time with a pointer into its own class.
    types.Component<PopupWinLevel>("PopupWinLevel")
        .Inherits<UICanvas>()
        .Field("m_TextGoldEarn", &PopupWinLevel::m_TextGoldEarn)
        .Field("m_TextEXPEarn", &PopupWinLevel::m_TextEXPEarn)
        .Field("m_ButtonNextWave", &PopupWinLevel::m_ButtonNextWave)
        .Field("m_ButtonWatchVideo", &PopupWinLevel::m_ButtonWatchVideo)
        .Field("m_PanelLockWinStreak", &PopupWinLevel::m_PanelLockWinStreak)
        .Field("m_WinStreakPoints", &PopupWinLevel::m_WinStreakPoints)
        .Field("m_UIProgressWinStreak", &PopupWinLevel::m_UIProgressWinStreak)
        .Field("m_UIProgressNextMatch", &PopupWinLevel::m_UIProgressNextMatch);
}

// The boss screens form two levels: the win and lose popups sit on PopupBossFightResult, which
// sits on UICanvas, while the others sit on UICanvas directly.
void DeclareBossScreens(host::ComponentTypes& types) {
    // Setup is listed as a method beside the fields, so it can be reached by name as well as from
    // C++.
    types.Component<PopupBossChallenge>("PopupBossChallenge")
        .Inherits<UICanvas>()
        .Field("m_TextBossName", &PopupBossChallenge::m_TextBossName)
        .Field("m_TextFightTime", &PopupBossChallenge::m_TextFightTime)
        .Field("m_TextHP", &PopupBossChallenge::m_TextHP)
        .Field("m_TextGemPrice", &PopupBossChallenge::m_TextGemPrice)
        .Field("m_ButtonAcceptFight", &PopupBossChallenge::m_ButtonAcceptFight)
        .Field("m_ButtonWatch", &PopupBossChallenge::m_ButtonWatch)
        .Field("m_ButtonGemFight", &PopupBossChallenge::m_ButtonGemFight)
        .Field("m_ButtonFreeFight", &PopupBossChallenge::m_ButtonFreeFight)
        .Field("m_ButtonClaim", &PopupBossChallenge::m_ButtonClaim)
        .Field("m_ButtonClose", &PopupBossChallenge::m_ButtonClose)
        .Field("m_ImageBoss", &PopupBossChallenge::m_ImageBoss)
        .Field("m_CurrentHPProgress", &PopupBossChallenge::m_CurrentHPProgress)
        .Field("m_PanelRewards", &PopupBossChallenge::m_PanelRewards)
        .Field("m_ItemTemplate", &PopupBossChallenge::m_ItemTemplate)
        .Method("Setup", &PopupBossChallenge::Setup);
    // Holds what the win and lose popups have in common, the title, the boss's name and health and
    // the damage list, so a field added here serves both. It is declared ahead of the two entries
    // that name it as their base.
    types.Component<PopupBossFightResult>("PopupBossFightResult")
        .Inherits<UICanvas>()
        .Field("m_TextTitle", &PopupBossFightResult::m_TextTitle)
        .Field("m_TextBossName", &PopupBossFightResult::m_TextBossName)
        .Field("m_TextHP", &PopupBossFightResult::m_TextHP)
        .Field("m_UIHPProgress", &PopupBossFightResult::m_UIHPProgress)
        .Field("m_ImageBossAvatar", &PopupBossFightResult::m_ImageBossAvatar)
        .Field("m_UIHeroDamaged", &PopupBossFightResult::m_UIHeroDamaged);
    // Adds only the reward panel and its item template to the shared result fields.
    types.Component<PopupWinBossFight>("PopupWinBossFight")
        .Inherits<PopupBossFightResult>()
        .Field("m_PanelRewards", &PopupWinBossFight::m_PanelRewards)
        .Field("m_ItemTemplate", &PopupWinBossFight::m_ItemTemplate);
    // Has no fields of its own, but still needs an entry so that its name leads to this class and
    // not to the shared base.
    types.Component<PopupLoseBossFight>("PopupLoseBossFight").Inherits<PopupBossFightResult>();
    types.Component<PopupBossChallengeWait>("PopupBossChallengeWait")
        .Inherits<UICanvas>()
        .Field("m_TextRemainingTime", &PopupBossChallengeWait::m_TextRemainingTime);
    types.Component<PopupBossLock>("PopupBossLock")
        .Inherits<UICanvas>()
        .Field("m_TextUnlockRequire", &PopupBossLock::m_TextUnlockRequire)
        .Method("Setup", &PopupBossLock::Setup);
    // A separate class from PopupCampaignQuit with the same shape: one OnQuit handler on top of
    // UICanvas.
    types.Component<PopupBossChallengeQuit>("PopupBossChallengeQuit")
        .Inherits<UICanvas>()
        .Method("OnQuit", &PopupBossChallengeQuit::OnQuit);
}

void DeclareBoosterScreens(host::ComponentTypes& types) {
    // Gives each booster value a text name equal to its enumerator. It comes before UIBooster,
    // whose m_BoosterType field holds the kind of booster; a new enumerator needs its pair added
    // here to have a name.
    types.Enum<BoosterType>({{"DOUBLE_GOLD", BoosterType::DOUBLE_GOLD}, {"ATTACK", BoosterType::ATTACK},
                             {"ARMOR", BoosterType::ARMOR}, {"AUTO_TAP", BoosterType::AUTO_TAP}});
    // No base is named because this is a part placed inside a popup, not a screen: it gets none of
    // the UICanvas fields and is not opened through the popup stack.
    types.Component<UIBooster>("UIBooster")
        .Field("m_BoosterType", &UIBooster::m_BoosterType)
        .Field("m_TextDescription", &UIBooster::m_TextDescription)
        .Field("m_TextBoostTime", &UIBooster::m_TextBoostTime)
        .Field("m_UIProgressTime", &UIBooster::m_UIProgressTime)
        .Field("m_ButtonWatch", &UIBooster::m_ButtonWatch)
        .Field("m_TextUsing", &UIBooster::m_TextUsing)
        .Field("m_BorderUsing", &UIBooster::m_BorderUsing)
        .Field("m_TextDesID", &UIBooster::m_TextDesID)
        .Field("m_BoostTime", &UIBooster::m_BoostTime)
        .Method("OnWatch", &UIBooster::OnWatch);
    // The four UIBooster fields match the four BoosterType values one to one, so a fifth kind
    // would need a field here as well as a name in the enum list.
    types.Component<PopupBooster>("PopupBooster")
        .Inherits<UICanvas>()
        .Field("m_UIBoosterGold", &PopupBooster::m_UIBoosterGold)
        .Field("m_UIBoosterAutoTap", &PopupBooster::m_UIBoosterAutoTap)
        .Field("m_UIBoosterAttack", &PopupBooster::m_UIBoosterAttack)
        .Field("m_UIBoosterArmor", &PopupBooster::m_UIBoosterArmor)
        .Method("Setup", &PopupBooster::Setup);
    types.Component<PopupAttackBooster>("PopupAttackBooster")
        .Inherits<UICanvas>()
        .Field("m_TextAttackBooster", &PopupAttackBooster::m_TextAttackBooster)
        .Field("m_ButtonWatch", &PopupAttackBooster::m_ButtonWatch)
        .Field("m_ButtonSkip", &PopupAttackBooster::m_ButtonSkip);
}

}  // namespace

// Calls the helpers in turn on the one registry. A new screen belongs in the helper of its group,
// since an entry outside these three would not be reached from here.
void DeclareResultScreenTypes(host::ComponentTypes& types) {
    DeclareLevelResults(types);
    DeclareBossScreens(types);
    DeclareBoosterScreens(types);
}

}  // namespace quintet
