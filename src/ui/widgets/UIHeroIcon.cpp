/*
 * Fills a hero portrait from plain values and reports taps and drags through callbacks that may be
 * left empty. Setup stores the values before it calls UpdateStars and UpdateBorder, because both
 * read m_Rank; they can be called alone after the rank changes. OnStartDrag and OnEndDrag switch
 * IsDragging, which blocks selection and lets Update move the icon.
 */
#include "ui/widgets/UIHeroIcon.h"

#include <string>

#include "core/SpriteManager.h"
#include "data/HeroTables.h"
#include "host/input/Input.h"
#include "host/media/Camera.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIHeroIcon::Setup(int id, Class classType, Race race, int level, int rank, bool isShowStars) {
    const SpriteManager* sprites = SpriteManager::Instance();
    if (sprites != nullptr) SetSprite(m_ImageHero, sprites->GetHeroSprite(id, classType).name());
    SetLabel(m_TextLevel, std::to_string(level));
    m_CharacterID = id;
    m_ClassType = classType;
    m_Race = race;
    m_Level = level;
    m_Rank = rank;
    // Hides the slot number, so SetupSlot has to come after Setup for the number to show.
    if (m_PanelSlot != nullptr) m_PanelSlot->SetActive(false);
    if (sprites != nullptr) {
        SetSprite(m_ImageClassIcon, sprites->GetMiniClassSprite(classType).name());
        if (m_ImageClassIcon != nullptr) m_ImageClassIcon->color = sprites->GetRaceColor(race);
    }
    if (m_PanelStar != nullptr) m_PanelStar->SetActive(isShowStars);
    UpdateStars();
    UpdateBorder();
}

void UIHeroIcon::UpdateStars() {
    if (m_UIStars != nullptr) m_UIStars->SetStar(m_Rank);
}

void UIHeroIcon::UpdateBorder() {
    const SpriteManager* sprites = SpriteManager::Instance();
    if (sprites == nullptr) return;
    // Frame and centre both follow the rarity derived from the rank; the level plays no part.
    const Rarity rarity = HeroTables::GetHeroRarity(m_Rank);
    SetSprite(m_ImageBorder, sprites->GetBorderSprite(rarity).name());
    SetSprite(m_ImageCenter, sprites->GetHeroCenterSprite(rarity).name());
}

void UIHeroIcon::SetupSlot(int slot) {
    if (m_PanelSlot != nullptr) m_PanelSlot->SetActive(true);
    SetLabel(m_TextSlot, std::to_string(slot));
}

void UIHeroIcon::ShowLevel(bool isShown) {
    if (m_TextLevel != nullptr) m_TextLevel->gameObject().SetActive(isShown);
}

void UIHeroIcon::OnSelect() {
    if (IsDragging) return;
    // The slot argument is a constant -1, even when SetupSlot has shown a number; listeners
    // identify the icon by hero and class.
    if (m_OnSelectCallback) m_OnSelectCallback(-1, m_CharacterID, m_ClassType);
}

void UIHeroIcon::OnStartDrag() {
    IsDragging = true;
    if (m_OnStartDragCallback) m_OnStartDragCallback();
}

void UIHeroIcon::OnEndDrag() {
    // Cleared before the callback, so Update no longer moves the icon once the handler has placed
    // it.
    IsDragging = false;
    if (m_OnEndDragCallback) m_OnEndDragCallback(*this);
}

void UIHeroIcon::Update() {
    if (!IsDragging) return;
    const host::Camera* camera = host::Camera::main();
    if (camera == nullptr) return;
    const host::Vector3 pointer = host::Input::mousePosition();
    const float z = transform().position().z;
    // The third value is the icon's distance from the camera along z: an icon at 0 and a camera at
    // -10 give 10.
    host::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, z - camera->transform().position().z});
    // The depth is put back, so a drag changes x and y only.
    world.z = z;
    transform().SetPosition(world);
}

}  // namespace quintet
