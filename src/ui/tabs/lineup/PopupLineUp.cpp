/*
 * Keeps the line-up screen in step with the player's profile. A tap, drop or removal is checked
 * against the live profile, written there and announced with UpdateLineUp; Awake ties that message
 * to Setup, which copies the slot table into m_LineUpDic and redraws models, slots, grid and
 * remove buttons. A slot's change button opens PopupCompareHero instead. The handlers don't redraw
 * the line-up themselves, so a profile change without the message leaves the screen stale.
 */
#include "ui/tabs/lineup/PopupLineUp.h"

#include <algorithm>

#include "battle/flow/faces/BattleHud.h"
#include "battle/units/Hero.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/engine/Seam.h"
#include "host/anim/Animator.h"
#include "host/input/Input.h"
#include "host/media/Camera.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/lineup/OwnedHeroList.h"
#include "ui/tabs/lineup/PopupCompareHero.h"
#include "ui/tabs/lineup/UIHeroLineUpSlot.h"
#include "ui/tabs/lineup/UIHeroModel.h"
#include "ui/tutorial/UITutorialPoint.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

int HeroesInLineUp(const PlayerProfile& profile) {
    return static_cast<int>(std::count_if(profile.lu.begin(), profile.lu.end(), [](const LineUpHero& slot) { return slot.cid > 0; }));
}

HeroProfileData* HeroInSlot(const PlayerProfile& profile, int slotID) {
    const auto held = profile.GetHeroLineUp().find(slotID);
    return held != profile.GetHeroLineUp().end() ? held->second : nullptr;
}

}  // namespace

void PopupLineUp::Awake() {
    UICanvas::Awake();
    m_Heroes.resize(std::max<std::size_t>(m_Heroes.size(), m_HeroIconSlots.size()));
    EventManager::StartListening(Messages::UpdateLineUp, *this, [this] { Setup(); });
    EventManager::StartListening(Messages::CheckTutorial, *this, [this] { CheckTutorial(); });
}

// The roll hold taken here is given back in OnDisable; the two must stay paired, or the battle HUD
// would remain held after the popup is hidden.
void PopupLineUp::OnEnable() {
    CheckTutorial();
    host::Seam<BattleHud>::Call([](BattleHud& hud) { hud.HoldRoll(true); });
}

void PopupLineUp::OnDisable() {
    UICanvas::OnDisable();
    host::Seam<BattleHud>::Call([](BattleHud& hud) { hud.HoldRoll(false); });
}

// A repeated close while closing neither saves the step nor sends the message twice. The step is
// saved first, so that listeners to CheckTutorial, this popup among them, read the new state.
void PopupLineUp::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    TutorialManager::SaveUnlockTutorial(TutorialStep::TURN_OFF_LINE_UP);
    EventManager::TriggerEvent(Messages::CheckTutorial);
}

Hero* PopupLineUp::ModelOf(int index) const {
    return index >= 0 && index < static_cast<int>(m_Heroes.size()) ? m_Heroes[static_cast<std::size_t>(index)].Get() : nullptr;
}

// The order matters: m_LineUpDic must be fresh before SetupModels and SetupLineUpSlot read it, and
// UpdateRemoveButton comes last because it counts the heroes just given to the slots and because a
// slot's own Setup turns its remove flag back on.
void PopupLineUp::Setup() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    m_LineUpDic = profile->GetHeroLineUp();
    SetupModels();
    SetTapDamage(profile->GetTapDamage());
    SetupLineUpSlot();
    SetupHeroList();
    SetShown(m_PanelReplaceHero, false);
    SetShown(m_UIHeroListToReplace, false);
    if (m_UIHeroParent != nullptr) m_UIHeroParent->gameObject().SetActive(true);
    UpdateRemoveButton();
}

// Brings the models in line with the table. Index i stands for slot i + 1, so a table of five
// covers keys 1 to 5; the walk relies on slots being numbered from 1 without gaps.
void PopupLineUp::SetupModels() {
    if (m_Heroes.size() < m_LineUpDic.size()) m_Heroes.resize(m_LineUpDic.size());
    for (std::size_t i = 0; i < m_LineUpDic.size(); ++i) {
        const auto entry = m_LineUpDic.find(static_cast<int>(i) + 1);
        const HeroProfileData* record = entry != m_LineUpDic.end() ? entry->second : nullptr;
        Hero* shown = m_Heroes[i].Get();
        if (record == nullptr) {
            if (shown != nullptr) host::Destroy(shown->gameObject());
            m_Heroes[i] = host::Ref<Hero>();
            continue;
        }
        // Same hero, class and rank: the model stays and no summon effect plays. Level isn't
        // compared, so a level-up alone doesn't rebuild it.
        if (shown != nullptr && shown->m_CharacterID == record->cid && shown->m_Class == record->clt &&
            shown->m_Rank == record->GetRank())
            continue;
        UIHeroLineUpSlot* slot = i < m_HeroIconSlots.size() ? m_HeroIconSlots[i] : nullptr;
        if (slot == nullptr || slot->m_HeroPos == nullptr) continue;
        // The new model is made before the old one is destroyed: if Show gives nullptr, the old
        // model and its reference stay. shown still points to the old one after m_Heroes[i] is
        // overwritten.
        Hero* model = UIHeroModel::Show(*slot->m_HeroPos, record->cid, record->clt, record->GetRank(), kModelScale, kModelOrder);
        if (model == nullptr) continue;
        ++m_ModelsMade;
        m_Heroes[i] = host::Ref<Hero>(model);
        slot->PlaySummonEffect();
        if (shown != nullptr) host::Destroy(shown->gameObject());
    }
}

// The change text needs an earlier value above zero, so the first value set shows no jump. From
// 100 to 150 the difference of 50 is green with "+" in front; from 150 to 120 it is -30, red and
// with no sign added here. m_TapDamage is overwritten last because the difference needs the old
// value.
void PopupLineUp::SetTapDamage(BigNumber value) {
    if (m_TapDamage > BigNumber() && value != m_TapDamage) {
        const BigNumber diff = value - m_TapDamage;
        const bool fell = diff < BigNumber();
        if (m_TextTapDamageChange != nullptr) {
            m_TextTapDamageChange->color = fell ? host::Color{1.0f, 0.0f, 0.0f, 1.0f} : host::Color{0.0f, 1.0f, 0.0f, 1.0f};
            m_TextTapDamageChange->text = (fell ? "" : "+") + diff.ToString3();
        }
        if (m_TapDamageChangeAnimator != nullptr) m_TapDamageChangeAnimator->SetTrigger("Active");
    }
    m_TapDamage = value;
    SetLabel(m_TextTapDamage, m_TapDamage.ToString3());
}

// Pairs profile entry i with slot widget i, up to the shorter list. Each slot ends up with the
// callbacks of its present state only: change and remove for a hero, set-to-free for an empty
// slot, none of these for a locked one.
void PopupLineUp::SetupLineUpSlot() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    for (std::size_t i = 0; i < profile->lu.size() && i < m_HeroIconSlots.size(); ++i) {
        const LineUpHero& entry = profile->lu[i];
        UIHeroLineUpSlot& slot = *m_HeroIconSlots[i];
        const HeroProfileData* hero = nullptr;
        if (!slot.TakeEntry(entry, m_LineUpDic, hero)) continue;
        if (hero != nullptr) {
            slot.Setup(hero->cid, hero->clt, hero->GetRace(), hero->lv, hero->GetRank(),
                       [this](UIHeroLineUpSlot& s) { OnStartDragHeroInLineUp(s); },
                       [this](UIHeroLineUpSlot& s) { OnEndDragHeroInLineUp(s); });
            slot.ActiveConfirmReplace(false);
            slot.m_OnChangeHeroCallback = [this](int s, int cid, Class c) { OnChangeHeroLineUpSlot(s, cid, c); };
            slot.m_OnRemoveCallback = [this](UIHeroLineUpSlot& s) { OnRemoveHeroInLineUp(s); };
        } else {
            slot.FreeSlot();
            slot.m_OnSetHeroToFreeSlot = [this](int s) { OnSetHeroToFreeSlot(s); };
        }
    }
}

// Icons are pooled: Init runs only when heroes outnumber icons, and surplus icons are hidden, not
// destroyed. With 8 icons and 6 heroes, icons 0 to 5 are filled while 6 and 7 go inactive.
void PopupLineUp::SetupHeroList() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const std::vector<HeroProfileData*> heroes = OwnedHeroList::Of(*profile);
    const int count = static_cast<int>(heroes.size());
    if (count > m_UIHeroIcons.Count() && m_UIHeroIconTemplate != nullptr)
        m_UIHeroIcons.Init(count, *m_UIHeroIconTemplate, m_UIHeroParent);
    for (int k = 0; k < m_UIHeroIcons.Count(); ++k) {
        UIHeroIcon& icon = *m_UIHeroIcons[static_cast<std::size_t>(k)];
        const bool used = k < count;
        icon.gameObject().SetActive(used);
        if (!used) continue;
        const HeroProfileData& hero = *heroes[static_cast<std::size_t>(k)];
        icon.Setup(hero.cid, hero.clt, hero.GetRace(), hero.lv, hero.GetRank(), true);
        icon.m_OnSelectCallback = [this](int s, int cid, Class c) { OnAddHeroToSlot(s, cid, c); };
        icon.m_OnStartDragCallback = [this] { OnStartDragHero(); };
        icon.m_OnEndDragCallback = [this](UIHeroIcon& dragged) { OnEndDragHero(dragged); };
    }
}

// Hides the button when exactly one hero is left. With 0 heroes the flag is true, but the slots
// still hide it because they also need a hero of their own.
void PopupLineUp::UpdateRemoveButton() {
    const auto heroes = std::count_if(m_HeroIconSlots.begin(), m_HeroIconSlots.end(),
                                      [](const UIHeroLineUpSlot* slot) { return slot->m_CharacterID > 0; });
    for (UIHeroLineUpSlot* slot : m_HeroIconSlots) slot->ShowRemoveButton(heroes != 1);
}

UIHeroLineUpSlot* PopupLineUp::FindSlotOnTouch(float x, float y) const {
    const host::Camera* camera = host::Camera::main();
    if (camera == nullptr) return nullptr;
    const host::Vector3 world = camera->ScreenToWorldPoint({x, y, 0.0f});
    for (host::Collider2D* collider : host::Physics2D::OverlapPointAll({world.x, world.y}, m_SlotCastLayerMask)) {
        // The comparison's row shares the layer: only this popup's own slots count.
        auto* slot = collider->GetComponent<UIHeroLineUpSlot>();
        if (slot != nullptr && std::find(m_HeroIconSlots.begin(), m_HeroIconSlots.end(), slot) != m_HeroIconSlots.end())
            return slot;
    }
    return nullptr;
}

// While on, the layout group could put the dragged icon back into its cell, and the mask would
// clip it at the list's edge. EndGridDrag turns both on again.
void PopupLineUp::OnStartDragHero() {
    if (m_PanelHeroListGridLayout != nullptr) m_PanelHeroListGridLayout->SetEnabled(false);
    if (m_Mask != nullptr) m_Mask->SetEnabled(false);
}

void PopupLineUp::OnEndDragHero(UIHeroIcon& icon) {
    const host::Vector3 pointer = host::Input::mousePosition();
    UIHeroLineUpSlot* slot = FindSlotOnTouch(pointer.x, pointer.y);
    PlayerProfile* profile = ProfileManager::MyProfile();
    const HeroProfileData* dragged = profile != nullptr ? profile->GetHeroProfile(icon.m_CharacterID, icon.m_ClassType) : nullptr;
    const bool outside = dragged != nullptr && dragged->IsUnlocked() && dragged->slotID <= 0;
    if (slot != nullptr && slot->IsUnlock && outside) {
        // m_LineUpDic is a copied map, but its pointers lead to the same hero records: clearing
        // slotID marks the replaced hero as outside the line-up before the rebuild.
        const auto held = m_LineUpDic.find(slot->m_SlotID);
        if (held != m_LineUpDic.end() && held->second != nullptr) held->second->slotID = 0;
        profile->SetLineup(slot->m_SlotID, icon.m_CharacterID, icon.m_ClassType, true);
        EventManager::TriggerEvent(Messages::UpdateLineUp);
    }
    // Runs after a failed drop too, or the layout group and mask would stay off.
    EndGridDrag(icon);
}

void PopupLineUp::EndGridDrag(UIHeroIcon& icon) {
    if (m_PanelHeroListGridLayout != nullptr) {
        m_PanelHeroListGridLayout->SetEnabled(true);
        m_PanelHeroListGridLayout->Rebuild();
    }
    if (m_Mask != nullptr) m_Mask->SetEnabled(true);
    if (auto* canvas = icon.GetComponent<host::Canvas>()) canvas->sortingOrder = kSlotOrder;
}

void PopupLineUp::OnStartDragHeroInLineUp(UIHeroLineUpSlot& slot) { slot.SetOrder(kDraggedOrder); }

// Swaps two slots, or moves a hero to an empty one. Dragging A from slot 2 onto B in slot 4 writes
// A to 4, then B to 2; if slot 4 was empty, slot 2 gets cid 0. Both heroes are looked up before
// the first write.
void PopupLineUp::OnEndDragHeroInLineUp(UIHeroLineUpSlot& dragSlot) {
    const host::Vector3 pointer = host::Input::mousePosition();
    UIHeroLineUpSlot* target = FindSlotOnTouch(pointer.x, pointer.y);
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile != nullptr && target != nullptr && target != &dragSlot && target->IsUnlock) {
        HeroProfileData* moved = HeroInSlot(*profile, dragSlot.m_SlotID);
        HeroProfileData* other = HeroInSlot(*profile, target->m_SlotID);
        if (moved != nullptr) {
            const int from = dragSlot.m_SlotID;
            profile->SetLineup(target->m_SlotID, moved->cid, moved->clt, false);
            if (other != nullptr) profile->SetLineup(from, other->cid, other->clt, false);
            else profile->SetLineup(from, 0, Class::NONE, false);
            target->ResetUIHeroIconPos();
            EventManager::TriggerEvent(Messages::UpdateLineUp);
        }
    }
    dragSlot.SetOrder(kSlotOrder);
    dragSlot.ResetUIHeroIconPos();
}

void PopupLineUp::OnRemoveHeroInLineUp(UIHeroLineUpSlot& slot) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    // The profile decides, not the widget, so a removal that arrives for an already emptied slot
    // does nothing.
    const LineUpHero* entry = profile->GetLineUp(slot.m_SlotID);
    // The last hero stays: a line-up is never left empty.
    if (entry == nullptr || entry->cid <= 0 || HeroesInLineUp(*profile) <= 1) return;
    profile->FreeLineUpSlot(slot.m_SlotID);
    slot.ResetUIHeroIconPos();
    EventManager::TriggerEvent(Messages::UpdateLineUp);
}

void PopupLineUp::OnChangeHeroLineUpSlot(int slotID, int cid, Class classType) {
    GUIManager* manager = GUIManager::Instance();
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (manager == nullptr || profile == nullptr) return;
    auto* popup = dynamic_cast<PopupCompareHero*>(manager->GetUICanvasByID(UIID::POPUP_COMPARE_HERO));
    if (popup == nullptr) return;
    popup->Setup(slotID, profile->GetHeroProfile(cid, classType), nullptr);
    manager->ShowUIPopup(popup, true);
}

void PopupLineUp::OnSetHeroToFreeSlot(int slotID) {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupCompareHero*>(manager->GetUICanvasByID(UIID::POPUP_COMPARE_HERO));
    if (popup == nullptr) return;
    popup->SetupFreeSlot(slotID);
    manager->ShowUIPopup(popup, true);
}

// The slot number is ignored: the profile's free slot is used. With none free, or the one returned
// still locked, the tap does nothing.
void PopupLineUp::OnAddHeroToSlot(int /*slotID*/, int cid, Class classType) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    // A second tap may land after the first rebuilt the grid: only a hero still outside goes in.
    const HeroProfileData* hero = profile->GetHeroProfile(cid, classType);
    if (hero == nullptr || !hero->IsUnlocked() || hero->slotID > 0) return;
    const LineUpHero* slot = profile->GetFreeSlot();
    if (slot == nullptr || !slot->IsUnlocked()) return;
    profile->SetLineup(slot->sid, cid, classType, true);
    EventManager::TriggerEvent(Messages::UpdateLineUp);
}

// Points the tutorial at the first grid icon, which must be active because the pool also keeps
// hidden icons. A point already on the icon is reused, since this runs at each enable and each
// CheckTutorial message.
void PopupLineUp::CheckTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial == nullptr || !tutorial->IsGoodToShowTutorial(TutorialStep::SELECT_HERO_TO_LINEUP)) return;
    if (m_UIHeroIcons.empty() || !m_UIHeroIcons[0]->gameObject().activeSelf()) return;
    host::GameObject& first = m_UIHeroIcons[0]->gameObject();
    auto* point = first.GetComponent<UITutorialPoint>();
    if (point == nullptr) point = &first.AddComponent<UITutorialPoint>();
    point->m_TutorialStep = TutorialStep::SELECT_HERO_TO_LINEUP;
    point->RegisterUITutorialPoint();
    tutorial->ActiveTutorialStep(TutorialStep::SELECT_HERO_TO_LINEUP, false);
}

}  // namespace quintet
