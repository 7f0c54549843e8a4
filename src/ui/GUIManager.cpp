/*
 * Finds or creates screens by id and keeps the stack of opened popups. GetUICanvasByID answers
 * from GuiMap first, then from the scene for the HUD or from a template for a popup; the result
 * goes to ShowUIPopup, which puts it on currentOpenedPopup, and HideUIPopup takes it off again or
 * leaves it there hidden. The map and the stack hold handles that can turn null, so lookups skip
 * dead entries and stack changes purge them. The remaining methods forward requests to the HUD or
 * set up one popup before showing it.
 */
#include "ui/GUIManager.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/log/Log.h"
#include "host/resources/Templates.h"
#include "host/object/Transform.h"
#include "ui/PanelIngame.h"
#include "ui/PopupSpinBox.h"
#include "ui/PopupTutorial.h"

namespace quintet {

namespace {

// The names are template names under "UI/" and don't always follow the id: POPUP_COMPARE_HERO
// loads "UI/PopupCompareToReplace". An empty name makes GetUICanvasByID return null before it
// looks for a template.
constexpr auto kTemplateNames = MakeEnumNames<UIID>({
    {UIID::PANEL_INGAME, ""},  // a panel, not made from a popup template
    {UIID::POPUP_CAMPAIGN_PROCESS, "PopupCampaignProcess"},
    {UIID::POPUP_LINE_UP, "PopupLineUp"},
    {UIID::POPUP_COMPARE_HERO, "PopupCompareToReplace"},
    {UIID::POPUP_OPEN_BOX, "PopupOpenBox"},
    {UIID::POPUP_WIN_LEVEL, "PopupWinLevel"},
    {UIID::POPUP_LOSE_LEVEL, "PopupLoseLevel"},
    {UIID::POPUP_HERO_INFO, "PopupHeroInfo"},
    {UIID::POPUP_SPIN_BOX, "PopupSpinBox"},
    {UIID::POPUP_REWARDS, "PopupRewards"},
    {UIID::POPUP_ERROR_NETWORK, "PopupErrorNetwork"},
    {UIID::POPUP_OFFER_BOX, "PopupOfferVideo"},
    {UIID::POPUP_HERO_RANK_UP, "PopupHeroRankUp"},
    {UIID::POPUP_OFFLINE_GOLD, "PopupOfflineGold"},
    {UIID::POPUP_BOSS_CHALLENGE, "PopupBossChallenge"},
    {UIID::POPUP_BOSS_CHALLGENE_WAIT, "PopupBossChallengeWait"},
    {UIID::POPUP_LOSE_BOSS_FIGHT, "PopupLoseBossFight"},
    {UIID::POPUP_BOSS_FIGHT_QUIT, "PopupBossChallengeQuit"},
    {UIID::POPUP_DAILY_GIFT, "PopupDailyGift"},
    {UIID::POPUP_CAMPAIGN_QUIT, "PopupCampaignQuit"},
    {UIID::POPUP_SETTINGS, "PopupSettings"},
    {UIID::POPUP_CHALLENGE_MINE, "PopupChallengeMine"},
    {UIID::POPUP_STONE_INVENTORY, "PopupStoneInventory"},
    {UIID::POPUP_ADD_HERO_TO_MINE, "PopupAddHeroToMine"},
    {UIID::POPUP_END_CHALLENGE_MINE, "PopupEndChallengeMine"},
    {UIID::POPUP_CLAIM_MINE, "PopupClaimMine"},
    {UIID::POPUP_MISSION, "PopupMission"},
    {UIID::POPUP_ITEM_INFO, "PopupItemInfo"},
    {UIID::POPUP_MINE_SPEED_UP, "PopupMineSpeedUp"},
    {UIID::POPUP_EQUIP_ITEM, "PopupEquipItem"},
    {UIID::POPUP_UPGRADE_ITEM, "PopupUpgradeItem"},
    {UIID::POPUP_INVENTORY, "PopupInventory"},
    {UIID::POPUP_WIN_BOSS_FIGHT, "PopupWinBossFight"},
    {UIID::POPUP_TUTORIAL, "PopupTutorial"},
    {UIID::POPUP_UNLOCK_NEW_HERO, "PopupHeroUnlock"},
    {UIID::POPUP_MINE_TICKET_SHOP, "PopupMineTicket"},
    {UIID::POPUP_UNLOCK_NEW_SKILL, "PopupUnlockNewSkill"},
    {UIID::POPUP_BOSS_LOCK, "PopupBossLock"},
    {UIID::POPUP_OFFER_WIN_BOX, "PopupOfferWinBox"},
    {UIID::POPUP_MESSAGE, "PopupMessage"},
    {UIID::POPUP_ATTACK_BOOSTER, "PopupAttackBooster"},
    {UIID::POPUP_RATE_GAME, "PopupRateGame"},
    {UIID::POPUP_BOOSTER, "PopupBooster"},
});

}  // namespace

std::string_view GUIManager::TemplateName(int id) { return kTemplateNames.Name(static_cast<UIID>(id)); }

void GUIManager::AwakeSingleton() {
    host::DontDestroyOnLoad(gameObject());
    m_MainCanvas = host::GameObject::Find("MainCanvas");
    centerPos = {0.0f, offsetTop, 0.0f};
    // From here on this object is registered for the MissionScreens interface; OnDestroy gives the
    // registration up.
    m_MissionScreens = host::Seam<MissionScreens>::Register(*this);
}

GUIManager::~GUIManager() = default;

void GUIManager::OnDestroy() { m_MissionScreens.Reset(); }

// Only looks up and never creates, unlike GetUICanvasByID. Null means either no entry or an entry
// whose canvas is gone.
UICanvas* GUIManager::GetRegistered(UIID id) const {
    const auto it = GuiMap.find(static_cast<int>(id));
    return it != GuiMap.end() ? it->second.Get() : nullptr;
}

// One canvas is kept per id, so a later canvas with the same m_ID replaces the earlier one.
void GUIManager::RegisterUI(UICanvas& canvas) { GuiMap[static_cast<int>(canvas.m_ID)] = canvas; }

// The entry is matched by m_ID; the result tells whether there was one.
bool GUIManager::RemoveUICanvas(const UICanvas& canvas) { return GuiMap.erase(static_cast<int>(canvas.m_ID)) > 0; }

UICanvas* GUIManager::GetUICanvasByID(UIID id) { return GetUICanvasByID(static_cast<int>(id)); }

UICanvas* GUIManager::GetUICanvasByID(int id) {
    // An entry whose canvas is gone counts as missing, so the screen is looked up or made anew
    // below. Nothing here writes to GuiMap; that is left to RegisterUI.
    if (const auto it = GuiMap.find(id); it != GuiMap.end() && it->second) return it->second.Get();
    host::GameObject* mainCanvas = m_MainCanvas.Get();
    // Only the HUD lives in the scene by name; every popup comes from its template.
    if (id == static_cast<int>(UIID::PANEL_INGAME)) {
        if (mainCanvas == nullptr) return nullptr;
        host::Transform* child = mainCanvas->transform().Find("PanelIngame");
        if (child == nullptr) return nullptr;
        // The HUD object is switched on before its component is handed out, so a panel left
        // inactive in the scene becomes active on first request.
        child->gameObject().SetActive(true);
        return child->gameObject().GetComponent<UICanvas>();
    }
    const std::string_view name = TemplateName(id);
    if (name.empty()) return nullptr;
    const host::Template* original = host::Templates::Find("UI/" + std::string(name));
    if (original == nullptr) return nullptr;
    // A missing main canvas stops the HUD but not a popup: the copy is then made without a parent,
    // at the zero position.
    host::Transform* parent = mainCanvas != nullptr ? &mainCanvas->transform() : nullptr;
    host::GameObject& copy = host::Instantiate(*original, parent, parent != nullptr ? parent->position() : host::Vector3{});
    // Position and scale are set in the parent's space after the copy is attached, so it starts
    // centred at scale 1 whatever the template held.
    copy.transform().SetLocalPosition({});
    copy.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    UICanvas* canvas = copy.GetComponent<UICanvas>();
    // Without a UICanvas the copy could not be shown, hidden or tracked, so it is destroyed and
    // the caller gets null.
    if (canvas == nullptr) {
        host::Log::Error("GUIManager: template UI/" + std::string(name) + " has no screen");
        host::Destroy(copy);
    }
    return canvas;
}

// The HUD is searched for only while the cached handle is null. A failed search stores null, so
// the next call tries again, and a HUD that appears later is still found.
PanelIngame* GUIManager::GetPanelIngame() {
    if (PanelIngame* cached = m_PanelIngame.Get()) return cached;
    auto* panel = dynamic_cast<PanelIngame*>(GetUICanvasByID(UIID::PANEL_INGAME));
    m_PanelIngame = panel;
    return panel;
}

// Compares addresses, not ids: another canvas with the same m_ID doesn't count.
bool GUIManager::IsOnStack(const UICanvas& popup) const {
    return std::any_of(currentOpenedPopup.begin(), currentOpenedPopup.end(),
                       [&popup](const auto& held) { return held.Get() == &popup; });
}

// The top is the last entry still alive. With A, B and a dead handle on the stack, the walk from
// the back skips the dead one and returns B.
UICanvas* GUIManager::GetCurrentPopup() const {
    for (auto it = currentOpenedPopup.rbegin(); it != currentOpenedPopup.rend(); ++it) {
        if (UICanvas* popup = it->Get()) return popup;
    }
    return nullptr;
}

// Looks through the whole stack, so a popup lying hidden under another one also counts, not just
// the one GetCurrentPopup returns.
bool GUIManager::HasCurrentPopup(int uiID) const {
    return std::any_of(currentOpenedPopup.begin(), currentOpenedPopup.end(), [uiID](const auto& held) {
        const UICanvas* popup = held.Get();
        return popup != nullptr && static_cast<int>(popup->m_ID) == uiID;
    });
}

void GUIManager::CleanOpenPopup() {
    std::erase_if(currentOpenedPopup, [](const auto& held) { return !held; });
}

void GUIManager::RemoveOpenedCanvas(const UICanvas& popup) {
    const auto it = std::find_if(currentOpenedPopup.begin(), currentOpenedPopup.end(),
                                 [&popup](const auto& held) { return held.Get() == &popup; });
    if (it != currentOpenedPopup.end()) currentOpenedPopup.erase(it);
    CleanOpenPopup();
}

// A popup already on the stack keeps its place. With A then B on it, adding A changes nothing and
// B stays the top.
void GUIManager::AddOpenedCanvas(UICanvas& popup) {
    if (!IsOnStack(popup)) currentOpenedPopup.emplace_back(popup);
    CleanOpenPopup();
}

// Shows the popup at centerPos. Only this overload sends PopupOpen, after the popup is up; callers
// of the one with a position get no such event.
void GUIManager::ShowUIPopup(UICanvas* popup, bool isClosePrevious) {
    ShowUIPopup(popup, centerPos, isClosePrevious);
    EventManager::TriggerEvent(Messages::PopupOpen);
}

void GUIManager::ShowUIPopup(UICanvas* popup, host::Vector3 position, bool isClosePreviousPopup) {
    if (popup == nullptr) return;
    UICanvas* top = GetCurrentPopup();
    // The old top leaves the stack only if its IsAutoRemove is set; otherwise it is hidden but
    // kept, ready to return when the new popup closes. Passing false for isOpenPrevious keeps the
    // hide from reopening what lies below, and the top != popup test keeps a popup from hiding
    // itself when shown again.
    if (top != nullptr && isClosePreviousPopup && top != popup) HideUIPopup(top, top->IsAutoRemove, false);
    AddOpenedCanvas(*popup);
    popup->ShowPopup();
    popup->transform().SetLocalPosition(position);
}

void GUIManager::HideUIPopup(UICanvas* popup, bool isClosed, bool isOpenPrevious) {
    if (popup == nullptr) return;
    popup->HidePopup();
    // With both flags false the popup is hidden but stays on the stack. Removal has to come before
    // the GetCurrentPopup call below, which would otherwise find this same popup and show it
    // again.
    if ((isClosed || isOpenPrevious) && IsOnStack(*popup)) RemoveOpenedCanvas(*popup);
    if (isOpenPrevious) {
        // With A then B on the stack, hiding B with isOpenPrevious set removes B and shows A. A is
        // already the top by then, so the true argument closes nothing. In this case PopupOpen
        // goes out before PopupClose.
        if (UICanvas* top = GetCurrentPopup()) ShowUIPopup(top, true);
    }
    EventManager::TriggerEvent(Messages::PopupClose);
}

void GUIManager::CloseCurrentPopup() {
    // Goes through the popup's own OnClose rather than HideUIPopup, so a screen that overrides it,
    // such as PopupTutorial, can clear its state.
    if (UICanvas* top = GetCurrentPopup()) top->OnClose();
}

void GUIManager::ShowSpinBox(int type) {
    auto* popup = dynamic_cast<PopupSpinBox*>(GetUICanvasByID(UIID::POPUP_SPIN_BOX));
    if (popup == nullptr) return;
    // The type is set before the popup is shown, so it never appears with the previous one.
    popup->Setup(type);
    ShowUIPopup(popup, false);
}

void GUIManager::OpenHeroTab(UIState state) {
    // Without a HUD the request is dropped silently, as in the other forwarding methods below.
    if (PanelIngame* panel = GetPanelIngame()) panel->OnOpenHeroTab(state);
}

void GUIManager::OpenMineTab(UIState state) {
    if (PanelIngame* panel = GetPanelIngame()) panel->OnOpenMineTab(state);
}

void GUIManager::OpenBossChallenge() {
    if (PanelIngame* panel = GetPanelIngame()) panel->OnOpenBossChallenge();
}

void GUIManager::OpenInventory() {
    if (PanelIngame* panel = GetPanelIngame()) panel->OpenInventory();
}

void GUIManager::ShowBossTitle(const std::string& text) {
    if (PanelIngame* panel = GetPanelIngame()) panel->ShowBossTitle(text);
}

// The result tells the caller whether the overlay is really up: false when the popup can't be had
// or the step has no element to point at.
bool GUIManager::ShowTutorial(TutorialStep step) {
    auto* popup = dynamic_cast<PopupTutorial*>(GetUICanvasByID(UIID::POPUP_TUTORIAL));
    if (popup == nullptr) return false;
    // Without its element the popup closes itself at once; showing it would leave it up.
    if (!popup->SetTutorial(step)) return false;
    ShowUIPopup(popup, false);
    return true;
}

}  // namespace quintet
