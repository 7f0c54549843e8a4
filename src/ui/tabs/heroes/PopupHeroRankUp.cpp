/*
 * Shows what a hero's next rank brings and performs the rank-up. Setup reads everything from the
 * hero's profile record and fills the widgets. OnUpgrade lets the profile raise the rank, runs
 * Setup again on the same record, then plays the effect and tells the other views. Closing hides
 * the model that Setup turned on.
 */
#include "ui/tabs/heroes/PopupHeroRankUp.h"

#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "host/media/ParticleSystem.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/heroes/HeroTextIds.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/UIStats.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupHeroRankUp::Awake() {
    m_ID = UIID::POPUP_HERO_RANK_UP;
    Init(false);
    // The handlers hold a bare this, so they must not fire once the popup is destroyed.
    if (m_ButtonUpgrade != nullptr) GUIManager::AddClickEvent(*m_ButtonUpgrade, [this] { OnUpgrade(); }, false);
    if (m_ButtonClose != nullptr) GUIManager::AddClickEvent(*m_ButtonClose, [this] { OnClose(); }, false);
}

// Runs on opening and again after each rank-up, so both branches below set the button and the
// missing-pieces panel instead of relying on their earlier state.
void PopupHeroRankUp::Setup(HeroProfileData& hero) {
    m_Model.SetShown(true);
    m_HeroData = &hero;
    m_HeroID = hero.cid;
    m_ClassType = hero.clt;
    const int rank = hero.GetRank();
    const GameData* data = GameData::m_Instance;
    // Without table data the race falls back to NONE, and the name and model are left as they
    // were.
    const HeroDataConfig* config = data != nullptr ? data->GetHeroDataConfig(hero.cid, hero.clt) : nullptr;
    const Race race = config != nullptr ? config->race : Race::NONE;
    if (m_UIHeroIcon != nullptr) m_UIHeroIcon->Setup(hero.cid, hero.clt, race, hero.lv, rank, true);
    m_HeroRank = rank;
    if (config != nullptr) SetLabel(m_TextHeroName, host::ToUpperInvariant(config->name));
    if (m_UIStars != nullptr) m_UIStars->SetStar(rank);
    if (m_ImageClass != nullptr) m_ImageClass->color = host::Color::White();
    if (const SpriteManager* sprites = SpriteManager::Instance()) SetSprite(m_ImageRace, sprites->GetRaceSprite(race).name());
    const std::string maxLevelLabel =
        host::ToUpperInvariant(data != nullptr ? data->GetGameTextByID(HeroTextIds::kMaxLevel) : std::string()) + " ";
    // A next rank exists only below the maximum; this check keeps the rank + 1 lookups inside the
    // branch at or under kMaxRank.
    const bool belowMax = rank < HeroProfileData::kMaxRank;
    for (UIStats* row : {m_UIStatHP, m_UIStatAttack})
        if (row != nullptr) row->gameObject().SetActive(belowMax);
    if (belowMax) {
        // Both rows show the same bonus, that of the next rank: a table value of 20 reads "+20%".
        const std::string bonus = "+" + std::to_string(HeroTables::GetBonusHeroStatByRank(rank + 1)) + "%";
        for (UIStats* row : {m_UIStatHP, m_UIStatAttack})
            if (row != nullptr) row->SetText(bonus);
        SetLabel(m_TextMaxLevel, maxLevelLabel + std::to_string(HeroTables::GetMaxHeroLevel(rank + 1)));
        const float progress = hero.GetRankProgress();
        // Progress 1.0 means enough pieces. At 0.5 the bar turns red, the panel appears and the
        // button stays visible but takes no tap.
        const bool enough = progress >= 1.0f;
        if (m_UIPieceProgressBar != nullptr) {
            m_UIPieceProgressBar->SetProgress(progress);
            m_UIPieceProgressBar->SetTextProgress(hero.GetRankProgressString());
            m_UIPieceProgressBar->SetColor(enough ? host::Color::White() : host::Color{1.0f, 0.0f, 0.0f, 1.0f});
        }
        SetShown(m_PanelNotEnoughPiece, !enough);
        if (m_ButtonUpgrade != nullptr) {
            m_ButtonUpgrade->interactable = enough;
            m_ButtonUpgrade->gameObject().SetActive(true);
        }
    } else {
        // With no next rank to announce, the label gives the level cap of the maximum rank itself.
        SetLabel(m_TextMaxLevel, maxLevelLabel + std::to_string(HeroTables::GetMaxHeroLevel(HeroProfileData::kMaxRank)));
        SetShown(m_PanelNotEnoughPiece, false);
        if (m_ButtonUpgrade != nullptr) m_ButtonUpgrade->gameObject().SetActive(false);
    }
    if (config != nullptr && m_HeroRoot != nullptr) m_Model.Show(*config, m_HeroRank, m_HeroRank, *m_HeroRoot, {300.0f, 31});
}

void PopupHeroRankUp::OnUpgrade() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    // The conditions are tested again at the tap, whatever state Setup left the button in.
    if (profile == nullptr || m_HeroData == nullptr || !m_HeroData->IsUnlocked() || !m_HeroData->IsGoodToRankUp() ||
        m_HeroData->GetRank() >= HeroProfileData::kMaxRank)
        return;
    profile->RankUpHero(m_HeroID, m_ClassType);
    // The record now holds the result of the rank-up, so this redraw moves stars, bonus and pieces
    // on before the event goes out.
    Setup(*m_HeroData);
    if (m_LevelUpEffect != nullptr) m_LevelUpEffect->Play();
    // Listeners such as the UIHeroInfo rows redraw themselves from the profile on this event.
    EventManager::TriggerEvent(Messages::UpdateHero);
}

void PopupHeroRankUp::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    m_Model.SetShown(false);
}

}  // namespace quintet
