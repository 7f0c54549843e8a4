#pragma once

#include "ui/framework/UICanvas.h"
#include "ui/tabs/heroes/HeroModelView.h"

namespace host {
class Image;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class HeroProfileData;
class UIHeroIcon;

// The showcase of a newly unlocked hero: portrait, model, base stats and first skill.
class PopupUnlockNewHero : public UICanvas {
public:
    static constexpr float kModelDelaySeconds = 0.25f;

    PopupUnlockNewHero() : UICanvas(UIID::POPUP_UNLOCK_NEW_HERO) {
        IsOpenPrevious = true;
        IsUsingFading = true;
    }

    // Sets the showcase up for the hero and shows it over the current popup.
    static void Open(HeroProfileData& hero);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnClose() override;

    void Setup(HeroProfileData& hero);
    const HeroModelView& Model() const { return m_Hero; }

    UIHeroIcon* m_UIHeroIcon = nullptr;
    host::Text* m_TextHeroName = nullptr;
    host::Text* m_TextHeroHP = nullptr;
    host::Text* m_TextHeroAttack = nullptr;
    host::Text* m_TextHeroAttackSpeed = nullptr;
    host::Text* m_TextSkillDetail = nullptr;
    host::Image* m_ImageClass = nullptr;
    host::Image* m_ImageRace = nullptr;
    host::Image* m_ImageSkillIcon = nullptr;
    host::Transform* m_HeroRoot = nullptr;

private:
    void ShowRoot(bool shown);

    HeroModelView m_Hero;
    // Counts down the model's late entrance; below 0 when none waits.
    float m_RootDelay = -1.0f;
};

}  // namespace quintet
