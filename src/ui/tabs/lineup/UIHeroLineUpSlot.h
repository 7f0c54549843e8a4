#pragma once

#include <functional>
#include <map>

#include "core/Enums.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
class Canvas;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class HeroProfileData;
struct LineUpHero;
class UIHeroIcon;

// One line-up slot: its hero's icon (draggable), or the free or locked panel; the owning popup
// sets the callbacks. Its object carries a 2D collider on the slots' layer, so a drop point finds it.
class UIHeroLineUpSlot : public host::Component {
public:
    using SlotAction = std::function<void(UIHeroLineUpSlot&)>;

    void Awake() override;
    void Start() override;

    void Setup(int cid, Class classType, Race race, int level, int rank, SlotAction onStartDrag, SlotAction onEndDrag);
    // Clears the callbacks and shows a locked entry locked; false then. Otherwise hero is the
    // entry's hero from the line-up table, nullptr for a free slot, left for the caller to show.
    bool TakeEntry(const LineUpHero& entry, const std::map<int, HeroProfileData*>& table, const HeroProfileData*& hero);
    void FreeSlot();
    void Lock();
    void ShowRemoveButton(bool isShow);
    void UpdateRemoveButton();
    void ResetUIHeroIconPos();
    void SetOrder(int sortingOrder);
    void PlaySummonEffect();
    bool IsFreeSlot() const { return m_CharacterID == 0; }
    void ActiveConfirmReplace(bool) {}

    void OnChange();
    void OnFreeSlot();
    void OnStartDrag();
    void OnEndDrag(UIHeroIcon& icon);

    int m_SlotID = 0;
    int m_CharacterID = 0;
    Class m_ClassType = Class::NONE;
    int m_Level = 0;
    int m_Rank = 0;
    bool IsUnlock = false;
    bool IsShowRemoveButton = true;
    int m_UnlockLevel = 0;
    host::Vector3 m_UIHeroIconPos{};

    UIHeroIcon* m_UIHeroIcon = nullptr;
    host::GameObject* m_PanelFreeSlot = nullptr;
    host::GameObject* m_PanelLock = nullptr;
    host::GameObject* m_UIRace = nullptr;
    host::Image* m_ImageRaceIcon = nullptr;
    host::Text* m_TextRequiredLevel = nullptr;
    host::Button* m_ButtonChange = nullptr;
    host::Button* m_ButtonFreeSlot = nullptr;
    host::Transform* m_HeroPos = nullptr;
    host::ParticleSystem* m_SummonEffect = nullptr;
    host::Canvas* m_UICanvas = nullptr;
    host::GameObject* m_PanelConfirmReplace = nullptr;

    std::function<void(int slotID)> m_OnSetHeroToFreeSlot;
    std::function<void(int slotID, int heroID, Class classType)> m_OnChangeHeroCallback;
    SlotAction m_OnStartDragCallback;
    SlotAction m_OnEndDragCallback;
    SlotAction m_OnRemoveCallback;
    SlotAction m_OnConfirmHeroCallback;

private:
    bool m_IconPosRecorded = false;
};

}  // namespace quintet
