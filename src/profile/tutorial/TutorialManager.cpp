/*
 * Runs one tutorial step at a time. A step allowed by IsGoodToShowTutorial is activated, which
 * puts the manager in WAIT until Mark records the tap or Dismiss gives the step up; both return
 * the state to NONE. Finished steps live in PlayerPrefs, and later steps are gated on those flags.
 * Screen elements register themselves as targets, and a step without a registered element is not
 * shown.
 */
#include "profile/tutorial/TutorialManager.h"

#include <utility>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/object/GameObject.h"
#include "host/log/Log.h"
#include "host/storage/PlayerPrefs.h"
#include "profile/faces/MissionProfileValues.h"
#include "profile/faces/MissionScreens.h"

namespace quintet {

void TutorialManager::AwakeSingleton() { host::DontDestroyOnLoad(gameObject()); }

bool TutorialManager::IsCompletedTutorialStep(TutorialStep step) const {
    return host::PlayerPrefs::GetInt(FlagKey(step), 0) == 1;
}

bool TutorialManager::IsGoodToShowTutorial(TutorialStep step) const {
    if (m_Profile == nullptr || !m_Profile->IsTutorialEnabled()) return false;
    // One step at a time: while another waits for its tap, none is offered.
    if (m_TutorialState != TutorialState::NONE) return false;
    auto done = [this](TutorialStep s) { return IsCompletedTutorialStep(s); };
    auto popupOpen = [](UIID id) {
        const MissionScreens* screens = host::Seam<MissionScreens>::Current();
        return screens != nullptr && screens->HasCurrentPopup(id);
    };
    // Each step needs its own flag unset and its predecessors' flags set. The TURN_OFF steps serve
    // here just as predecessors; asked about directly they fall to the default and are refused.
    switch (step) {
        case TutorialStep::START_FIGHT: return m_Profile->GetPassedLevel() == 0 && !done(step);
        case TutorialStep::COMPLETE_QUEST_1: return m_Profile->GetPassedLevel() == 1 && !done(step);
        case TutorialStep::UNLOCK_1_HERO: return !done(step) && done(TutorialStep::COMPLETE_QUEST_1);
        case TutorialStep::OPEN_LINE_UP:
            return !done(step) && done(TutorialStep::UNLOCK_1_HERO) && done(TutorialStep::TURN_OFF_UNLOCK_HERO);
        case TutorialStep::SELECT_HERO_TO_LINEUP:
            return popupOpen(UIID::POPUP_LINE_UP) && !done(step) && done(TutorialStep::OPEN_LINE_UP);
        case TutorialStep::OPEN_HERO_INFO:
            return !done(step) && done(TutorialStep::SELECT_HERO_TO_LINEUP) && done(TutorialStep::TURN_OFF_LINE_UP);
        case TutorialStep::UNLOCK_HERO_SKILL:
            return popupOpen(UIID::POPUP_HERO_INFO) && !done(step) && done(TutorialStep::OPEN_HERO_INFO);
        default: return false;
    }
}

void TutorialManager::ActiveTutorialStep(TutorialStep step, bool closeCurrentPopup, std::function<void()> callback) {
    // Set before showing, because ShowTutorial puts the state back to NONE when the step cannot be
    // shown.
    m_TutorialState = TutorialState::WAIT;
    m_TutorialStep = step;
    ShowTutorial(step, closeCurrentPopup, std::move(callback));
}

void TutorialManager::ShowTutorial(TutorialStep step, bool closeCurrentPopup, std::function<void()> callback) {
    m_TutorialClickCallback = std::move(callback);
    MissionScreens* screens = host::Seam<MissionScreens>::Current();
    if (screens != nullptr && closeCurrentPopup) screens->CloseCurrentPopup();
    host::Log::Info("Show Tutorial " + TutorialStepName(step));
    // Waiting for a tap that cannot come would block every later step for the whole run.
    const bool shown = GetUITutorialPoint(step) != nullptr && screens != nullptr && screens->ShowTutorial(step);
    // The reset applies just when this step is still the current one, so the state of a different
    // step is left alone.
    if (!shown && m_TutorialStep == step) {
        host::Log::Warning("Tutorial " + TutorialStepName(step) + " has no popup or element; offered again later");
        m_TutorialState = TutorialState::NONE;
        m_TutorialClickCallback = nullptr;
    }
}

void TutorialManager::Dismiss(TutorialStep step) {
    // Outside WAIT there is nothing to give up, so a popup that closes after its tap was marked
    // changes nothing.
    if (step != m_TutorialStep || m_TutorialState != TutorialState::WAIT) return;
    m_TutorialState = TutorialState::NONE;
    m_TutorialClickCallback = nullptr;
}

void TutorialManager::Mark(TutorialStep step) {
    if (step != m_TutorialStep) return;
    SaveUnlockTutorial(step);
    // The state is freed before the callback runs, so the callback can activate the next step.
    m_TutorialState = TutorialState::NONE;
    if (m_TutorialClickCallback) {
        // Moved out first: a callback that activates another step stores a new one in the member,
        // and clearing the member after the call would lose it.
        std::function<void()> callback = std::move(m_TutorialClickCallback);
        m_TutorialClickCallback = nullptr;
        callback();
    }
    EventManager::TriggerEvent(Messages::CheckTutorial);
}

void TutorialManager::SaveUnlockTutorial(TutorialStep step) { host::PlayerPrefs::SetInt(FlagKey(step), 1); }

void TutorialManager::RegisterUITutorialPoint(TutorialPoint& point) {
    const TutorialStep step = point.GetTutorialStep();
    if (step == TutorialStep::NONE) return;
    m_TutorialPointDic.try_emplace(step, &point);
}

void TutorialManager::UnregisterUITutorialPoint(const TutorialPoint& point) {
    // Searches by address rather than by step, so an element that was refused because another came
    // first does not remove that other one. The erase returns the next iterator, which keeps the
    // loop valid.
    for (auto it = m_TutorialPointDic.begin(); it != m_TutorialPointDic.end();) {
        if (it->second == &point) it = m_TutorialPointDic.erase(it);
        else ++it;
    }
}

TutorialPoint* TutorialManager::GetUITutorialPoint(TutorialStep step) const {
    const auto it = m_TutorialPointDic.find(step);
    return it != m_TutorialPointDic.end() ? it->second : nullptr;
}

}  // namespace quintet
