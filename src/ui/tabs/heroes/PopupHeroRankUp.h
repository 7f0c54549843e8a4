/*
 * Declares the rank-up popup, which works on one hero record handed to Setup and kept by pointer
 * for the later tap on upgrade. The id, class and rank beside it are copies taken in Setup, so
 * they change only when Setup runs again. Widget pointers may stay null, as the code tests each
 * before use.
 */
#pragma once

#include "core/Enums.h"
#include "host/object/GameObject.h"
#include "ui/framework/UICanvas.h"
#include "ui/tabs/heroes/HeroModelView.h"

namespace host {
class Button;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class HeroProfileData;
class UIHeroIcon;
class UIProgressBar;
class UIStars;
class UIStats;

// Raises a hero's rank (a star) for pieces, over the hero details.
class PopupHeroRankUp : public UICanvas {
public:
    PopupHeroRankUp() : UICanvas(UIID::POPUP_HERO_RANK_UP) {}

    void Awake() override;
    void OnClose() override;

    void Setup(HeroProfileData& hero);
    void OnUpgrade();
    const HeroModelView& Model() const { return m_Model; }

    int m_HeroID = 0;
    Class m_ClassType = Class::NONE;
    // The rank as of the last Setup, used to show the model; 0 until then.
    int m_HeroRank = 0;
    // The profile's record, which outlives the popup.
    HeroProfileData* m_HeroData = nullptr;

    UIHeroIcon* m_UIHeroIcon = nullptr;
    UIProgressBar* m_UIPieceProgressBar = nullptr;
    UIStars* m_UIStars = nullptr;
    UIStats* m_UIStatHP = nullptr;
    UIStats* m_UIStatAttack = nullptr;
    host::Image* m_ImageClass = nullptr;
    host::Image* m_ImageRace = nullptr;
    host::Text* m_TextMaxLevel = nullptr;
    host::Text* m_TextHeroName = nullptr;
    host::Transform* m_HeroRoot = nullptr;
    host::GameObject* m_PanelNotEnoughPiece = nullptr;
    host::Button* m_ButtonUpgrade = nullptr;
    host::Button* m_ButtonClose = nullptr;
    host::ParticleSystem* m_LevelUpEffect = nullptr;

private:
    // Setup switches it on and OnClose switches it off.
    HeroModelView m_Model;
};

}  // namespace quintet
