#pragma once

#include <functional>

#include "core/Enums.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

class UIStars;

// The hero portrait of every hero list: picture, class badge in its race's colour, level, rank
// stars and frame; it can be tapped and dragged (the line-up), following the pointer while dragged.
class UIHeroIcon : public host::Component {
public:
    using SelectAction = std::function<void(int slotID, int heroID, Class classType)>;

    void Update() override;

    void Setup(int id, Class classType, Race race, int level, int rank, bool isShowStars);
    void UpdateStars();
    void UpdateBorder();
    void SetupSlot(int slot);
    void ShowLevel(bool isShown);
    void OnSelect();
    void OnStartDrag();
    void OnEndDrag();

    int m_CharacterID = 0;
    int m_Level = 0;
    int m_Rank = 0;
    Class m_ClassType = Class::NONE;
    Race m_Race = Race::NONE;
    bool IsDragging = false;

    host::Image* m_ImageHero = nullptr;
    host::Image* m_ImageBorder = nullptr;
    host::Image* m_ImageCenter = nullptr;
    host::Image* m_ImageClassIcon = nullptr;
    host::Text* m_TextLevel = nullptr;
    host::GameObject* m_PanelSlot = nullptr;
    host::Text* m_TextSlot = nullptr;
    host::GameObject* m_PanelStar = nullptr;
    UIStars* m_UIStars = nullptr;

    SelectAction m_OnSelectCallback;
    std::function<void()> m_OnStartDragCallback;
    std::function<void(UIHeroIcon&)> m_OnEndDragCallback;
};

}  // namespace quintet
