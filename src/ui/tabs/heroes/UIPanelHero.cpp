/*
 * Runs the hero page: a class chosen by button or dropdown goes into m_SelectedClass, and
 * UpdateHero then turns that class's configs into sorted, pooled rows. RowKey decides the order
 * from the profile, so a change of line-up, level or ownership shows only after UpdateHero runs
 * again; Start subscribes to the messages that cause this. Start also has to build the rows before
 * CheckTutorial, which puts its markers on buttons of the first two rows. The class dots are
 * refreshed separately, by a timer in Update.
 */
#include "ui/tabs/heroes/UIPanelHero.h"

#include <algorithm>
#include <tuple>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "host/text/UpperCase.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/tabs/heroes/HeroTextIds.h"
#include "ui/tabs/heroes/UIButtonClass.h"
#include "ui/tutorial/UITutorialPoint.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// (group, key within the group, id, class): the row order, each part compared in turn.
std::tuple<int, int, int, int> RowKey(const PlayerProfile* profile, const HeroDataConfig& config) {
    const HeroProfileData* hero = profile != nullptr ? profile->GetHeroProfile(config.id, config.classType) : nullptr;
    const int id = config.id;
    const int classValue = static_cast<int>(config.classType);
    if (hero != nullptr && hero->IsUnlocked()) {
        // Tuples compare from the left, so the group outweighs the rest: a hero in slot 2 gives
        // {0, 2, ...} and stands before an owned hero of level 1 outside the line-up, {1, 1, ...}.
        if (hero->slotID > 0) return {0, hero->slotID, id, classValue};
        // Ascending, so a level 3 hero comes before a level 10 one.
        return {1, hero->lv, id, classValue};
    }
    if (hero != nullptr && hero->p > 0) return {2, 0, id, classValue};
    return {3, 0, id, classValue};
}

// Puts the marker of a step on a button once; the marker registers itself when made.
void MarkTutorial(host::Button* button, TutorialStep step) {
    if (button == nullptr) return;
    UITutorialPoint* point = nullptr;
    for (UITutorialPoint* existing : button->gameObject().GetComponents<UITutorialPoint>())
        if (existing->m_TutorialStep == step) point = existing;
    // Reusing a marker of the same step keeps repeated CheckTutorial calls from stacking markers
    // on one button.
    if (point == nullptr) point = &button->gameObject().AddComponent<UITutorialPoint>(step);
    point->RegisterUITutorialPoint();
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->ActiveTutorialStep(step, true);
}

}  // namespace

// Equal keys give false both ways, as std::sort requires of its comparer. Id and class close the
// key, so two configs tie only if both are the same.
bool UIPanelHero::sortingHeroComparer(const PlayerProfile* profile, const HeroDataConfig& x, const HeroDataConfig& y) {
    return RowKey(profile, x) < RowKey(profile, y);
}

void UIPanelHero::Start() {
    Setup();
    EventManager::StartListening(Messages::CheckTutorial, *this, [this] { CheckTutorial(); });
    EventManager::StartListening(Messages::UpdateHeroSort, *this, [this] { UpdateHero(); });
    EventManager::StartListening(Messages::LevelUp, *this, [this] { UpdateFeatureButton(); });
    // Slot numbers are part of the row key, so a new line-up means a new order.
    EventManager::StartListening(Messages::UpdateLineUp, *this, [this] { Setup(); });
    CheckTutorial();
    UpdateFeatureButton();
}

void UIPanelHero::OnEnable() { SetDropdownOptions(); }

void UIPanelHero::SetDropdownOptions() {
    if (m_SelectMapDropDown == nullptr) return;
    const GameData* data = GameData::m_Instance;
    std::vector<std::string> options;
    // The position in this list matters: OnDropdownValueChange casts the chosen index straight to
    // Class, so the texts must stay in the order of the enum's values.
    for (int id : {HeroTextIds::kAllClasses, 7, 8, 9, 10})
        options.push_back(host::ToUpperInvariant(data != nullptr ? data->GetGameTextByID(id) : std::string()));
    m_SelectMapDropDown->options = std::move(options);
    m_SelectMapDropDown->RefreshShownValue();
}

void UIPanelHero::Setup() {
    // Button k stands for class value k + 1, so the first button selects the class with value 1.
    // UpdateClassButton and UpdateClassButtonNotify count the same way, and the vectors must be
    // filled in that order.
    for (std::size_t k = 0; k < m_ButtonClasses.size(); ++k)
        if (m_ButtonClasses[k] != nullptr)
            m_ButtonClasses[k]->Setup(static_cast<Class>(k + 1), [this](Class classType) { OnSelectClass(classType); });
    UpdateHero();
    UpdateClassButton();
}

void UIPanelHero::UpdateFeatureButton() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Strictly greater: with passed level 4 the dropdown is still hidden, with 5 it appears.
    const bool shown = profile != nullptr && profile->GetPassedLevel() > kDropdownFromLevel;
    if (m_SelectMapDropDown != nullptr) m_SelectMapDropDown->gameObject().SetActive(shown);
}

void UIPanelHero::OnDropdownValueChange() {
    if (m_SelectMapDropDown == nullptr) return;
    m_SelectedClass = static_cast<Class>(m_SelectMapDropDown->value());
    UpdateHero();
    UpdateClassButton();
}

void UIPanelHero::OnSelectClass(Class classType) {
    m_SelectedClass = classType;
    UpdateHero();
    UpdateClassButton();
}

void UIPanelHero::UpdateClassButton() {
    // Active gets false for the selected class and true for the others. With value 2 selected, the
    // button at index 1 gets false.
    for (std::size_t k = 0; k < m_ButtonClasses.size(); ++k)
        if (m_ButtonClasses[k] != nullptr) m_ButtonClasses[k]->Active(m_SelectedClass != static_cast<Class>(k + 1));
}

void UIPanelHero::UpdateClassButtonNotify() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    for (std::size_t k = 0; k < m_NotifyNodes.size(); ++k)
        SetShown(m_NotifyNodes[k], profile != nullptr && profile->HasAnyHeroToUnlock(static_cast<Class>(k + 1)));
}

void UIPanelHero::UpdateHero() {
    const GameData* data = GameData::m_Instance;
    const auto* configs = data != nullptr ? data->GetHeroDataConfigList(m_SelectedClass) : nullptr;
    const int count = configs != nullptr ? static_cast<int>(configs->size()) : 0;
    // The pool is only asked to grow. After a switch to a class with fewer heroes the spare rows
    // stay in the pool and are switched off below.
    if (count > m_UIHeroPools.Count()) {
        if (m_UIHeroInfoTemplate != nullptr) m_UIHeroPools.Init(count, *m_UIHeroInfoTemplate, m_UIHeroInfoContent);
        else host::Log::Error("UIPanelHero: no row template");
    }
    m_Sorted.clear();
    // Copies the pointers, so sorting leaves the order of the game data's own list alone.
    if (configs != nullptr) m_Sorted.assign(configs->begin(), configs->end());
    const PlayerProfile* profile = ProfileManager::MyProfile();
    std::sort(m_Sorted.begin(), m_Sorted.end(), [profile](const HeroDataConfig* x, const HeroDataConfig* y) {
        return sortingHeroComparer(profile, *x, *y);
    });
    for (int k = 0; k < m_UIHeroPools.Count(); ++k) {
        UIHeroInfo* row = m_UIHeroPools[static_cast<std::size_t>(k)];
        // Without a template the pool can hold fewer rows than there are heroes; the loop runs
        // over the pool, so the heroes beyond it are left out.
        const bool used = k < count && k < static_cast<int>(m_Sorted.size());
        row->gameObject().SetActive(used);
        if (used) row->Setup(m_Sorted[static_cast<std::size_t>(k)]->id, m_Sorted[static_cast<std::size_t>(k)]->classType);
    }
    // Each call moves its object to the end, so the trailers follow the hero rows in their own
    // order and m_Offset, moved after them, closes the list.
    for (host::Transform* trailer : m_TrailerHeroes)
        if (trailer != nullptr) trailer->SetAsLastSibling();
    if (m_Offset != nullptr) m_Offset->SetAsLastSibling();
}

void UIPanelHero::Update() {
    // Counts down from kDotSeconds, so the profile is searched about once a second and not on each
    // frame. It starts at zero, so the first Update refreshes the dots at once.
    m_CheckTime -= host::Time::deltaTime();
    if (m_CheckTime > 0.0f) return;
    m_CheckTime = kDotSeconds;
    UpdateClassButtonNotify();
}

void UIPanelHero::CheckTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial == nullptr) return;
    if (tutorial->IsGoodToShowTutorial(TutorialStep::UNLOCK_1_HERO)) {
        // Once the second row's hero is owned (unlocked by a tap outside the tutorial) its unlock
        // button is hidden for good: a marker there would leave the player under the tutorial's
        // cover with nothing to tap.
        const UIHeroInfo* row = m_UIHeroPools.Count() > 1 ? m_UIHeroPools[1] : nullptr;
        const PlayerProfile* profile = ProfileManager::MyProfile();
        if (row != nullptr && profile != nullptr && !profile->IsUnlockedHero(row->m_ID, row->m_Class))
            MarkTutorial(row->m_ButtonUnlock, TutorialStep::UNLOCK_1_HERO);
    } else if (tutorial->IsGoodToShowTutorial(TutorialStep::OPEN_HERO_INFO)) {
        // Row 0 is the first by RowKey, for example the hero in the lowest occupied slot of the
        // line-up.
        if (m_UIHeroPools.Count() > 0) MarkTutorial(m_UIHeroPools[0]->m_ButtonInfo, TutorialStep::OPEN_HERO_INFO);
    }
}

}  // namespace quintet
