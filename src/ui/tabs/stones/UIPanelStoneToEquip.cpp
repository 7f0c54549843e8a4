/*
 * Lets the player drag a stone from the list of stacks onto one of a hero's slots. The list
 * reports the start of a drag, Update moves the picture with the pointer, and the release looks
 * for a slot under it, sockets the stone and refreshes the list. The hero is kept as a key and
 * looked up at the drop.
 */
#include "ui/tabs/stones/UIPanelStoneToEquip.h"

#include "battle/flow/IngameManager.h"
#include "core/SpriteManager.h"
#include "host/input/Input.h"
#include "host/media/Camera.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/ui/Graphic.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/stones/StoneSocketing.h"
#include "ui/tabs/stones/PopupItemInfo.h"
#include "ui/tabs/stones/UIHeroStoneSlot.h"
#include "ui/tabs/stones/UIStone.h"
#include "ui/tabs/stones/UIStoneInventory.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// The battle camera draws the main canvas, so a screen point lands on the slots through it.
const host::Camera* SlotCamera() {
    const IngameManager* ingame = IngameManager::Instance();
    // Outside a battle, or while it has no camera, the host's main camera stands in; picture and
    // slot search both use this choice, so they agree on the point.
    if (ingame != nullptr && ingame->m_MainCamera != nullptr) return ingame->m_MainCamera;
    return host::Camera::main();
}

}  // namespace

void UIPanelStoneToEquip::Setup(const HeroProfileData& hero) {
    m_HeroData.Set(&hero);
    if (m_UIStoneInventory != nullptr)
        m_UIStoneInventory->Setup([this](int stoneID) { OnStartDrag(stoneID); }, {},
                                  [this](UIStone& card) { OnShowStoneInfo(card); });
    // Clears away a picture left from before, as a drag has yet to start.
    SetShown(m_ImageDraggingStone, false);
}

void UIPanelStoneToEquip::OnStartDrag(int stoneID) {
    IsDragging = true;
    m_StoneID = stoneID;
    SetShown(m_ImageDraggingStone, true);
    if (const SpriteManager* sprites = SpriteManager::Instance())
        SetSprite(m_ImageDraggingStone, sprites->GetStoneSprite(stoneID).name());
}

void UIPanelStoneToEquip::Update() {
    if (!IsDragging) return;
    // Moved before the release is checked, so the picture also reaches the pointer's position in
    // the drag's last frame.
    FollowPointer();
    if (!host::Input::GetMouseButtonUp(0)) return;
    IsDragging = false;
    Drop();
    EndDrag();
}

void UIPanelStoneToEquip::OnDisable() {
    // A drag the panel did not see end is dropped nowhere.
    if (IsDragging) {
        IsDragging = false;
        SetShown(m_ImageDraggingStone, false);
    }
}

void UIPanelStoneToEquip::FollowPointer() {
    const host::Camera* camera = SlotCamera();
    if (camera == nullptr || m_ImageDraggingStone == nullptr) return;
    const host::Vector3 pointer = host::Input::mousePosition();
    host::Transform& image = m_ImageDraggingStone->transform();
    // On the picture's own plane, so it stays drawn where the canvas is.
    const float z = image.position().z;
    // The third value is the depth from the camera, not a world position: a picture at z 90 and a
    // camera at z -10 give 100.
    host::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, z - camera->transform().position().z});
    world.z = z;
    image.SetPosition(world);
}

void UIPanelStoneToEquip::Drop() {
    const host::Vector3 pointer = host::Input::mousePosition();
    UIHeroStoneSlot* slot = FindSlotOnTouch({pointer.x, pointer.y});
    // Missing every slot or hitting a locked one changes nothing; Update still calls EndDrag,
    // which hides the picture.
    if (slot == nullptr || !slot->IsUnlocked) return;
    PlayerProfile* profile = ProfileManager::MyProfile();
    HeroProfileData* hero = Hero();
    if (profile == nullptr || hero == nullptr) return;
    // The stack is read at the release: a stone spent since the drag began is not put in.
    if (SocketStone(profile->stones, *hero, m_StoneID, slot->m_SlotID)) slot->Setup(m_StoneID, true);
}

// Runs after every release, whether or not a stone went in, so the list shows what the profile now
// holds.
void UIPanelStoneToEquip::EndDrag() {
    SetShown(m_ImageDraggingStone, false);
    if (m_UIStoneInventory != nullptr) m_UIStoneInventory->UpdateInventory();
}

UIHeroStoneSlot* UIPanelStoneToEquip::FindSlotOnTouch(host::Vector2 screenPoint) const {
    const host::Camera* camera = SlotCamera();
    if (camera == nullptr) return nullptr;
    const host::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    // Other colliders on the mask may lie under the point, so those without a slot are passed over
    // and the first slot found wins. The test is flat, so only the point's x and y count.
    for (host::Collider2D* collider : host::Physics2D::OverlapPointAll({world.x, world.y}, m_SlotCastLayerMask)) {
        if (auto* slot = collider->GetComponent<UIHeroStoneSlot>()) return slot;
    }
    return nullptr;
}

void UIPanelStoneToEquip::OnShowStoneInfo(UIStone& card) { PopupItemInfo::Show(card.m_StoneID); }

// Deactivating the panel also ends a drag in progress, through OnDisable.
void UIPanelStoneToEquip::OnClose() { gameObject().SetActive(false); }

}  // namespace quintet
