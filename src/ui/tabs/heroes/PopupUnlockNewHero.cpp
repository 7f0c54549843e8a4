/*
 * Presents a newly unlocked hero and brings its model in slightly late. Open fills the popup
 * through Setup and then shows it; Setup and OnEnable both hide the model's root and start a
 * countdown that Update runs down. Closing hides the model, saves a tutorial step and asks for a
 * tutorial check.
 */
#include "ui/tabs/heroes/PopupUnlockNewHero.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "host/text/UpperCase.h"
#include "host/time/Time.h"
#include "host/ui/Graphic.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/heroes/HeroStatText.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupUnlockNewHero::Open(HeroProfileData& hero) {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupUnlockNewHero*>(manager->GetUICanvasByID(UIID::POPUP_UNLOCK_NEW_HERO));
    if (popup == nullptr) return;
    // Filled before it is shown, so the popup does not appear with the previous hero's details.
    popup->Setup(hero);
    manager->ShowUIPopup(popup, false);
}

void PopupUnlockNewHero::Awake() {
    m_ID = UIID::POPUP_UNLOCK_NEW_HERO;
    Init(false);
}

void PopupUnlockNewHero::ShowRoot(bool shown) {
    if (m_HeroRoot != nullptr) m_HeroRoot->gameObject().SetActive(shown);
}

void PopupUnlockNewHero::OnEnable() {
    ShowRoot(false);
    // Restarts the wait, so the delay counts from the moment the popup is enabled even if Setup
    // ran earlier.
    m_RootDelay = kModelDelaySeconds;
}

void PopupUnlockNewHero::Update() {
    if (m_RootDelay < 0.0f) return;
    // Unscaled time keeps the entrance going when the game's time scale is 0. From 0.25 with
    // frames of 0.1 the timer goes 0.15, 0.05, -0.05: the root appears on the third frame, and the
    // negative value then stops the countdown.
    m_RootDelay -= host::Time::unscaledDeltaTime();
    if (m_RootDelay >= 0.0f) return;
    ShowRoot(true);
}

void PopupUnlockNewHero::Setup(HeroProfileData& hero) {
    const GameData* data = GameData::m_Instance;
    const HeroDataConfig* config = data != nullptr ? data->GetHeroDataConfig(hero.cid, hero.clt) : nullptr;
    const Race race = config != nullptr ? config->race : Race::NONE;
    const int rank = hero.GetRank();
    if (m_UIHeroIcon != nullptr) m_UIHeroIcon->Setup(hero.cid, hero.clt, race, hero.lv, rank, true);
    if (config != nullptr) SetLabel(m_TextHeroName, host::ToUpperInvariant(config->name));
    const SpriteManager* sprites = SpriteManager::Instance();
    if (sprites != nullptr) {
        SetSprite(m_ImageClass, sprites->GetClassSprite(hero.clt).name());
        SetSprite(m_ImageRace, sprites->GetRaceSprite(race).name());
    }
    if (config != nullptr && m_HeroRoot != nullptr) m_Hero.Show(*config, rank, rank, *m_HeroRoot, {300.0f, 31});
    // Only the first skill is presented, with its description for level 1; a hero without skills
    // leaves these widgets untouched.
    const HeroSkillDataConfig* skill = config != nullptr && !config->heroSkills.empty() ? config->heroSkills.front() : nullptr;
    if (skill != nullptr) {
        if (sprites != nullptr) SetSprite(m_ImageSkillIcon, sprites->GetHeroSkillSprite(skill->spriteName).name());
        SetLabel(m_TextSkillDetail, skill->GetDescription(1));
    }
    // Repeated here because OnEnable does not run when Setup is called on a popup that is already
    // enabled.
    ShowRoot(false);
    m_RootDelay = kModelDelaySeconds;
    SetLabel(m_TextHeroHP, hero.GetBaseHP().ToString3());
    SetLabel(m_TextHeroAttack, hero.GetBaseAttackDamage().ToString3());
    SetLabel(m_TextHeroAttackSpeed, AttackSpeedText(hero.GetBaseAttackSpeed(), config));
}

void PopupUnlockNewHero::OnClose() {
    // A second call while closing must not save the step and send the event again.
    if (IsClosing) return;
    UICanvas::OnClose();
    m_Hero.SetShown(false);
    // Saved before the event, so listeners run with the step already stored.
    TutorialManager::SaveUnlockTutorial(TutorialStep::TURN_OFF_UNLOCK_HERO);
    EventManager::TriggerEvent(Messages::CheckTutorial);
}

}  // namespace quintet
