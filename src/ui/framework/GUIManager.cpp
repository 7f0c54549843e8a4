/*
 * Turns screen ids into live canvases and decides which of them are visible. A request by id goes
 * through GetUICanvasByID, which makes a missing popup from its template; the canvas then enters
 * GuiMap through RegisterUI, called from its own Init. Showing a popup puts it on
 * currentOpenedPopup, and hiding either leaves it there, to come back later, or takes it off.
 * Panels have a separate list and no stacking. The lists hold weak references, so a destroyed
 * screen reads as null and is skipped or swept out.
 */
#include "ui/framework/GUIManager.h"

#include <algorithm>

#include <cmath>

#include "core/EnumNames.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SoundManager.h"
#include "host/app/Application.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/object/Transform.h"
#include "host/resources/Templates.h"
#include "host/tween/Tweens.h"
#include "host/ui/Button.h"

namespace quintet {

namespace {

// An empty name marks an id with no template: GetUICanvasByID has to find it in the registry or
// the scene, or gives up with nullptr.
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

GUIManager::~GUIManager() = default;

void GUIManager::AwakeSingleton() {
    host::DontDestroyOnLoad(gameObject());
    m_MainCanvas = host::GameObject::Find("MainCanvas");
    const int width = host::Application::screenWidth();
    const int height = host::Application::screenHeight();
    // The offset pushes centred popups and panels down 50 units on tall screens. For example, 1080
    // x 2400 gives 2.22, above 2.1, so offsetTop is -50; 1080 x 1920 gives 1.78 and it stays 0. A
    // zero width is ruled out before the division.
    if (width > 0 && static_cast<float>(height) / static_cast<float>(width) > kTallScreenRatio) offsetTop = -50.0f;
    centerPos = {0.0f, offsetTop, 0.0f};
}

host::GameObject* GUIManager::GetMainCanvas() const {
    if (!m_MainCanvas) m_MainCanvas = host::GameObject::Find("MainCanvas");
    return m_MainCanvas.Get();
}

void GUIManager::Start() {
    const int width = host::Application::screenWidth();
    const int height = host::Application::screenHeight();
    // Caps the rendering height and keeps the aspect ratio: 1080 x 1920 becomes 720 x 1280, since
    // 1080 / 1920 * 1280 = 720. Smaller screens keep their resolution.
    if (height > kMaxScreenHeight) {
        // A half goes to the even neighbour, as the platform's rounding does.
        const double scaled = std::nearbyint(static_cast<double>(width) / height * kMaxScreenHeight);
        host::Application::SetResolution(static_cast<int>(scaled), kMaxScreenHeight, true);
    }
    ShowUIPanel(static_cast<int>(UIID::PANEL_INGAME));
}

void GUIManager::Update() {
    // The back key acts on the top popup alone. While a slide holds the key the press is dropped,
    // not queued, and a top popup with IsAvoidBackKey swallows it rather than passing it to the
    // popup below.
    if (!host::Input::GetKeyDown(host::KeyCode::Escape) || isHoldBackKey) return;
    UICanvas* top = GetCurrentPopup();
    if (top != nullptr && !top->IsAvoidBackKey) top->OnBack();
}

UICanvas* GUIManager::GetRegistered(UIID id) const {
    const auto it = GuiMap.find(static_cast<int>(id));
    return it != GuiMap.end() ? it->second.Get() : nullptr;
}

// The latest canvas wins: registering a second one under the same id replaces the first entry
// without destroying that canvas.
void GUIManager::RegisterUI(UICanvas& canvas) { GuiMap[static_cast<int>(canvas.m_ID)] = canvas; }

// Erases by id, whichever canvas holds the entry, so UICanvas::OnDestroy first checks that the
// entry is its own.
bool GUIManager::RemoveUICanvas(const UICanvas& canvas) { return GuiMap.erase(static_cast<int>(canvas.m_ID)) > 0; }

UICanvas* GUIManager::GetUICanvasByID(UIID id) { return GetUICanvasByID(static_cast<int>(id)); }

UICanvas* GUIManager::GetUICanvasByID(int id) {
    // An entry whose canvas has been destroyed doesn't count as found; the search goes on and can
    // make a new copy.
    if (const auto it = GuiMap.find(id); it != GuiMap.end() && it->second) return it->second.Get();
    host::GameObject* mainCanvas = GetMainCanvas();
    // Only the HUD lives in the scene by name; no popup is looked up by an empty name.
    if (id == static_cast<int>(UIID::PANEL_INGAME)) {
        if (mainCanvas == nullptr) return nullptr;
        host::Transform* child = mainCanvas->transform().Find("PanelIngame");
        if (child == nullptr) return nullptr;
        child->gameObject().SetActive(true);
        return child->gameObject().GetComponent<UICanvas>();
    }
    const std::string_view name = TemplateName(id);
    if (name.empty()) return nullptr;
    // The template path is the name under "UI/", so POPUP_MISSION looks for "UI/PopupMission".
    const host::Template* original = host::Templates::Find("UI/" + std::string(name));
    if (original == nullptr) return nullptr;
    // Without a main canvas the copy is still made, with no parent and at the origin.
    host::Transform* parent = mainCanvas != nullptr ? &mainCanvas->transform() : nullptr;
    host::GameObject& copy = host::Instantiate(*original, parent, parent != nullptr ? parent->position() : host::Vector3{});
    // Position and scale are set again relative to the parent, so the copy starts centred and
    // unscaled whatever the template held.
    copy.transform().SetLocalPosition({});
    copy.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    UICanvas* canvas = copy.GetComponent<UICanvas>();
    // A copy without a UICanvas could be neither shown nor hidden through this manager, so it is
    // destroyed and the caller gets nullptr.
    if (canvas == nullptr) {
        host::Log::Error("GUIManager: template UI/" + std::string(name) + " has no screen");
        host::Destroy(copy);
    }
    return canvas;
}

bool GUIManager::IsOnStack(const UICanvas& popup) const {
    return std::any_of(currentOpenedPopup.begin(), currentOpenedPopup.end(),
                       [&popup](const auto& held) { return held.Get() == &popup; });
}

UICanvas* GUIManager::GetCurrentPopup() const {
    // Walks from the top down past destroyed popups, so the result is the highest one still alive,
    // or nullptr when there is none.
    for (auto it = currentOpenedPopup.rbegin(); it != currentOpenedPopup.rend(); ++it) {
        if (UICanvas* popup = it->Get()) return popup;
    }
    return nullptr;
}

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
    // Removing one match is enough because AddOpenedCanvas doesn't list a popup twice.
    if (it != currentOpenedPopup.end()) currentOpenedPopup.erase(it);
    CleanOpenPopup();
}

void GUIManager::AddOpenedCanvas(UICanvas& popup) {
    // A popup already on the stack keeps its place; showing it again doesn't lift it to the top. A
    // caller that needs it on top must remove it first, as HideUIPopupAndOpenOther does.
    if (!IsOnStack(popup)) currentOpenedPopup.emplace_back(popup);
    CleanOpenPopup();
}

void GUIManager::ShowUIPopup(UICanvas* popup, bool isClosePrevious) {
    ShowUIPopup(popup, centerPos, isClosePrevious);
    EventManager::TriggerEvent(Messages::PopupOpen);
}

void GUIManager::ShowUIPopup(int id, bool isClosePrevious) { ShowUIPopup(GetUICanvasByID(id), centerPos, isClosePrevious); }

void GUIManager::ShowUIPopup(int id, host::Vector3 position) { ShowUIPopup(GetUICanvasByID(id), position, true); }

void GUIManager::ShowUIPopup(UICanvas* popup, host::Vector3 position, bool isClosePreviousPopup) {
    if (popup == nullptr) return;
    UICanvas* top = GetCurrentPopup();
    // The covered popup is hidden without reopening the one below it, and stays on the stack
    // unless it is marked IsAutoRemove, so it can return when the new popup closes. The top !=
    // popup test keeps a popup that is shown again from hiding itself.
    if (top != nullptr && isClosePreviousPopup && top != popup) HideUIPopup(top, top->IsAutoRemove, false);
    AddOpenedCanvas(*popup);
    popup->ShowPopup();
    popup->transform().SetLocalPosition(position);
}

void GUIManager::HideUIPopup(UICanvas* popup, bool isClosed, bool isOpenPrevious) {
    if (popup == nullptr) return;
    popup->HidePopup();
    // With both flags false the popup is only hidden and keeps its place. When the previous one is
    // to return, this removal must come first, or GetCurrentPopup below could find the closing
    // popup and show it again.
    if ((isClosed || isOpenPrevious) && IsOnStack(*popup)) RemoveOpenedCanvas(*popup);
    if (isOpenPrevious) {
        // Goes through the form that raises PopupOpen, so listeners hear the returning popup open
        // before they hear PopupClose for this one.
        if (UICanvas* top = GetCurrentPopup()) ShowUIPopup(top, true);
    }
    EventManager::TriggerEvent(Messages::PopupClose);
}

void GUIManager::HideUIPopup(int id, bool isClosed) { HideUIPopup(GetUICanvasByID(id), isClosed, true); }

void GUIManager::HideUIPopupImmediate(UICanvas* popup) {
    if (popup == nullptr) return;
    // Switches the popup off at once, with no PopupClose message and no return of the popup below.
    popup->Hide();
    RemoveOpenedCanvas(*popup);
}

void GUIManager::HideUIPopupAndOpenOther(UICanvas* popup1, UICanvas* popup2) {
    if (popup1 != nullptr) {
        popup1->HidePopup();
        // Taken off before popup2 is shown, so that ShowUIPopup doesn't pick popup1 as the top and
        // hide it a second time.
        RemoveOpenedCanvas(*popup1);
    }
    // If popup2 was already lower in the stack, its old entry goes, so the show below adds it
    // again at the top.
    if (popup2 != nullptr) RemoveOpenedCanvas(*popup2);
    ShowUIPopup(popup2, true);
}

void GUIManager::MoveAside(UICanvas& screen) const {
    if (const host::GameObject* mainCanvas = GetMainCanvas()) {
        const host::Vector3 at = mainCanvas->transform().position();
        // Parks the screen 14 units left of the main canvas in world space: a canvas at x = 0
        // gives x = -14. Showing the screen again sets a local position, which brings it back.
        screen.transform().SetPosition({at.x - 14.0f, at.y, at.z});
    }
}

void GUIManager::HideAllUIPopup() {
    for (const auto& held : currentOpenedPopup) {
        if (UICanvas* popup = held.Get()) {
            // UICanvas::Hide just switches the object off: unlike OnClose it runs no CloseCallback
            // and doesn't edit the list this loop is walking.
            popup->Hide();
            MoveAside(*popup);
        }
    }
    currentOpenedPopup.clear();
}

void GUIManager::CloseCurrentPopup() {
    // Calls the popup's own OnClose rather than HideUIPopup, so overrides run too, such as the
    // boss result popups' return to the campaign.
    if (UICanvas* top = GetCurrentPopup()) top->OnClose();
}

void GUIManager::ShowPreviousPopup() {
    if (UICanvas* top = GetCurrentPopup()) ShowUIPopup(top, true);
}

void GUIManager::SwitchPopup(UICanvas* popupIn, UICanvas* popupOut, bool isSwitchRightToCenter) {
    // Both are needed: with one missing, a lone popup would slide in over the old one or slide out
    // to nothing.
    if (popupIn == nullptr || popupOut == nullptr) return;
    // The incoming popup is activated before its slide starts, because the slide is advanced by
    // LateUpdate. The outgoing one leaves the stack when its slide ends, through OnClose2.
    popupIn->ShowPopupToSwitch();
    if (isSwitchRightToCenter) {
        popupIn->MoveRightToCenter();
        popupOut->MoveCenterToLeft();
    } else {
        popupIn->MoveLeftToCenter();
        popupOut->MoveCenterToRight();
    }
}

void GUIManager::ShowUIPanel(int id) { ShowUIPanel(GetUICanvasByID(id), centerPos, true); }

void GUIManager::ShowUIPanel(int id, host::Vector3 position) { ShowUIPanel(GetUICanvasByID(id), position, true); }

void GUIManager::ShowUIPanel(UICanvas* panel) { ShowUIPanel(panel, centerPos, true); }

void GUIManager::ShowUIPanel(UICanvas* panel, host::Vector3 /*position*/, bool /*isLocalPositon*/) {
    if (panel == nullptr) return;
    panel->ShowPanel();
    // Panels always sit at the top offset, whatever the caller asked.
    panel->transform().SetLocalPosition({0.0f, offsetTop, 0.0f});
    // A panel shown repeatedly is listed once, so OpenPanels doesn't report duplicates.
    const bool listed = std::any_of(m_CurrentOpenPanel.begin(), m_CurrentOpenPanel.end(),
                                    [panel](const auto& held) { return held.Get() == panel; });
    if (!listed) m_CurrentOpenPanel.emplace_back(*panel);
}

void GUIManager::HideUIPanel(int id) { HideUIPanel(GetUICanvasByID(id)); }

void GUIManager::HideUIPanel(UICanvas* panel) {
    if (panel == nullptr) return;
    panel->Hide();
    MoveAside(*panel);
    // The sweep also drops panels that were destroyed without being hidden.
    std::erase_if(m_CurrentOpenPanel, [panel](const auto& held) { return held.Get() == panel || !held; });
}

void GUIManager::ShowLoading(bool isShow) {
    if (m_PopupLoading != nullptr) m_PopupLoading->SetActive(isShow);
}

void GUIManager::AddClickEvent(host::Button& bt, std::function<void()> callback, bool isFlip) {
    // A flipped button is mirrored by a negative x scale, and both tweens must keep the sign: x
    // goes to -0.9 and back to -1, where a plain button goes to 0.9 and back to 1.
    const float tx = isFlip ? -1.0f : 1.0f;
    // The button may be destroyed between the click and the end of the shrink, so the lambdas hold
    // a weak reference and check it each time.
    host::Ref<host::Button> button(bt);
    bt.onClick.AddListener([button, tx, callback = std::move(callback)] {
        host::Button* pressed = button.Get();
        if (pressed == nullptr) return;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
        host::Tweens::Scale(pressed->transform(), host::Vector3{0.9f * tx, 0.9f, 1.0f}, 0.05f).OnComplete([button, tx, callback] {
            host::Button* shrunk = button.Get();
            if (shrunk == nullptr) return;
            // Growing back starts before the callback, which therefore runs 0.05 s after the click
            // and doesn't wait for the full bounce. It also restores the size when the callback is
            // skipped.
            host::Tweens::Scale(shrunk->transform(), host::Vector3{tx, 1.0f, 1.0f}, 0.05f);
            // A button hidden or switched off since the click no longer acts.
            if (callback && shrunk->gameObject().activeInHierarchy() && shrunk->IsInteractable()) callback();
        });
    });
}

}  // namespace quintet
