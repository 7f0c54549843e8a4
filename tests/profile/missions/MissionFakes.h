/*
 * Provides in-memory fakes and a fixture base for the mission tests. FakeProfile implements the
 * profile interfaces on public fields, so a test sets its starting state directly and later reads
 * what the missions changed. FakeMissionData supplies achievement rows, quests and texts, and
 * RecordingScreens turns screen requests into strings in one list, so that their order can be
 * compared. MissionFixtureBase sets up the engine and the event bus before a derived fixture
 * builds its managers, and counts the messages raised.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "profile/missions/achievements/AchievementRecord.h"
#include "profile/missions/daily/DailyQuest.h"
#include "profile/missions/daily/DailyQuestRecord.h"
#include "profile/missions/MissionData.h"
#include "profile/faces/MissionProfileValues.h"
#include "profile/faces/MissionScreens.h"
#include "profile/faces/ProfileSaver.h"
#include "profile/missions/Quest.h"
#include "profile/missions/quests/QuestRecord.h"
#include "profile/faces/RewardGranter.h"

namespace quintet::test {

// A profile that records what the missions do to it.
class FakeProfile final : public MissionProfileValues,
                          public AchievementRecord,
                          public QuestRecord,
                          public DailyQuestRecord,
                          public ProfileSaver,
                          public RewardGranter {
public:
    int pw = 0;
    bool tutorial = true;
    BigNumber goldEarn = BigNumber(100);
    std::vector<int> heroLevels;  // unlocked heroes
    int highestRank = 0;
    // Of these, atk, akb and abfk grow through the Add methods below; the others change when a
    // test writes them.
    int atk = 0, akb = 0, alh = 0, ts = 0, ton = 0, toe = 0, abfk = 0, tu = 0;
    // Ten slots for the ids 1 to 10, each at index id - 1.
    std::vector<int> acs = std::vector<int>(10, 0);
    std::vector<int> cacs = std::vector<int>(10, 0);
    int qlv = 0;
    int activeSpins = 0;
    std::vector<std::shared_ptr<Quest>> ql;
    std::shared_ptr<Quest> spq;
    std::vector<std::shared_ptr<DailyQuest>> dlq;
    bool doubleReward = false;
    int spinTickets = 0, normalBoxes = 0, luckyStones = 0, epicBoxes = 0;
    int saves = 0;
    std::vector<ItemPackage> granted;

    int GetPassedLevel() const override { return pw; }
    bool IsTutorialEnabled() const override { return tutorial; }
    BigNumber GetGoldEarnFromLastWave() const override { return goldEarn; }
    int CountUnlockedHeroesAtLevel(int level) const override {
        // Counts the levels at or above the limit: {5, 10, 12} with level 10 gives 2.
        return static_cast<int>(std::count_if(heroLevels.begin(), heroLevels.end(), [level](int l) { return l >= level; }));
    }
    int GetHighestHeroRank() const override { return highestRank; }
    int GetTotalKilledEnemy() const override { return atk; }
    int GetTotalKilledBoss() const override { return akb; }
    int GetTotalLevelUpHero() const override { return alh; }
    int GetTotalSpinnedTime() const override { return ts; }
    int GetTotalOpennedNormalBox() const override { return ton; }
    int GetTotalOpennedEpicBox() const override { return toe; }
    int GetTotalKilledBossFight() const override { return abfk; }
    int GetTotalUpgradeItem() const override { return tu; }
    void AddKilledEnemy(int amount) override { atk += amount; }
    void AddKilledBoss(int amount) override { akb += amount; }
    void AddKilledBossFight(int amount) override { abfk += amount; }

    int GetTotalAchievement() const override { return 10; }
    // An id outside 1 to 10 makes at() throw; id 0 turns into a huge index through the cast
    // instead of reading before the vector.
    int GetAchievementLevel(int id) const override { return acs.at(static_cast<std::size_t>(id - 1)); }
    // There is no cap here, so the caller has to stop at the last level.
    void LevelUpAchievement(int id) override { ++acs.at(static_cast<std::size_t>(id - 1)); }
    void CompleteAchievement(int id) override { cacs.at(static_cast<std::size_t>(id - 1)) = 1; }
    bool IsCompletedAchievement(int id) const override { return cacs.at(static_cast<std::size_t>(id - 1)) == 1; }

    int GetQuestLevel() const override { return qlv; }
    void IncreaseQuestLevel() override { ++qlv; }
    // The vector is a copy but the quests are shared: an edit to a quest reaches the profile, an
    // entry added to the returned list does not.
    std::vector<std::shared_ptr<Quest>> GetQuestList() const override { return ql; }
    void SetQuestList(std::vector<std::shared_ptr<Quest>> quests) override { ql = std::move(quests); }
    void UpdateQuestToData(int iid, std::shared_ptr<Quest> quest) override {
        // iid is a zero-based position and must not be negative. The list grows to fit it and
        // fills gaps with null pointers: iid 2 on an empty list gives two nulls and then the
        // quest.
        if (static_cast<int>(ql.size()) <= iid) ql.resize(static_cast<std::size_t>(iid) + 1);
        ql[static_cast<std::size_t>(iid)] = std::move(quest);
    }
    std::shared_ptr<Quest> GetSkillPointQuest() const override { return spq; }
    void SetSkillPointQuest(std::shared_ptr<Quest> quest) override { spq = std::move(quest); }
    void ActiveSpin() override { ++activeSpins; }

    std::vector<std::shared_ptr<DailyQuest>> GetSavedDailyQuests() const override { return dlq; }
    void AcceptDailyQuest(std::vector<std::shared_ptr<DailyQuest>> quests) override { dlq = std::move(quests); }
    void UpdateDailyQuestToData(int iud, std::shared_ptr<DailyQuest> quest) override {
        // Grows in the same way as the quest list, so a reader may meet null entries before the
        // one stored.
        if (static_cast<int>(dlq.size()) <= iud) dlq.resize(static_cast<std::size_t>(iud) + 1);
        dlq[static_cast<std::size_t>(iud)] = std::move(quest);
    }
    bool IsGoodToDoubleDailyQuestReward() const override { return doubleReward; }
    void AddRemainingSpinTime(int amount) override { spinTickets += amount; }
    void AddNormalBox(int amount) override { normalBoxes += amount; }
    void AddLuckyStone(int amount) override { luckyStones += amount; }
    void AddEpicBox(int amount) override { epicBoxes += amount; }

    // Every request counts as a save, whatever the cooldown flag says.
    void SaveDataToLocal(bool /*useCooldown*/) override { ++saves; }
    ItemPackage ProcessItemPackage(const ItemPackage& package) override {
        // The package is noted and returned unchanged, so a test can compare what a claim reports
        // with what was granted.
        granted.push_back(package);
        return package;
    }
};

// An unknown id yields an empty string, so rows whose text no test looks at can go without one.
class FakeTexts final : public GameTextSource {
public:
    std::map<int, std::string> texts;
    std::string GameText(int id) const override {
        const auto it = texts.find(id);
        return it != texts.end() ? it->second : "";
    }
    std::string StatName(StatType) const override { return ""; }
};

class FakeMissionData final : public MissionData {
public:
    FakeMissionData() {
        // Each row points at this object's own texts. That member is declared later but is already
        // built when the constructor body runs. A copy of this object would still point at the
        // original's texts.
        for (int id = 1; id <= 10; ++id) achievements.push_back(AchievementInfo{id, 100 + id, &texts});
        // {0} is where the target goes, as in "Pass 5 levels". The text ids 103 to 110 of the
        // other rows stay without an entry.
        texts.texts[101] = "Pass {0} levels";
        texts.texts[102] = "Kill {0} enemies";
    }
    std::vector<AchievementInfo> achievements;
    std::map<int, QuestInfo> questInfos;
    std::vector<HeroKey> heroes = {{1, Class::WARRIOR}, {2, Class::RANGER}, {3, Class::MAGE}};
    // Mutable because the const draw advances it. From 0 the draws give warrior 1, ranger 2, mage
    // 3 and then warrior 1 again.
    mutable std::size_t nextHero = 0;
    std::map<int, int> skillPoints = {{30, 3}, {35, 4}, {40, 5}};
    FakeTexts texts;

    std::vector<AchievementInfo> GetAchievementInfos() const override { return achievements; }
    // The pointer leads into the map, whose entries stay put when others are added, so it holds
    // until that entry is erased.
    const QuestInfo* GetQuestInfo(int id) const override {
        const auto it = questInfos.find(id);
        return it != questInfos.end() ? &it->second : nullptr;
    }
    // Cycles through the pool, so redraws always see another hero when there is one.
    std::optional<HeroKey> GetRandomHeroPiece() const override {
        // Without this check the modulo below would divide by zero.
        if (heroes.empty()) return std::nullopt;
        return heroes[nextHero++ % heroes.size()];
    }
    int GetBonusLevelSkillPoint(int level) const override {
        const auto it = skillPoints.find(level);
        return it != skillPoints.end() ? it->second : 0;
    }
    const GameTextSource* GetTexts() const override { return &texts; }
};

// Records every screen operation the missions and the tutorial ask for.
class RecordingScreens final : public MissionScreens {
public:
    RecordingScreens() : m_Registration(host::Seam<MissionScreens>::Register(*this)) {}
    std::vector<std::string> calls;
    // Filled by the test: closing a popup is recorded but takes nothing out of this list.
    std::vector<UIID> openPopups;
    bool tutorialPopup = true;

    void CloseCurrentPopup() override { calls.push_back("close"); }
    bool HasCurrentPopup(UIID id) const override {
        return std::find(openPopups.begin(), openPopups.end(), id) != openPopups.end();
    }
    // The argument is appended as a number, so type 1 reads "spin1"; the tab calls below do the
    // same with the state's value.
    void ShowSpinBox(int type) override { calls.push_back("spin" + std::to_string(type)); }
    void OpenHeroTab(UIState state) override { calls.push_back("hero" + std::to_string(static_cast<int>(state))); }
    void OpenMineTab(UIState state) override { calls.push_back("mine" + std::to_string(static_cast<int>(state))); }
    void OpenBossChallenge() override { calls.push_back("boss"); }
    void OpenInventory() override { calls.push_back("inventory"); }
    // The call is recorded whichever answer tutorialPopup holds.
    bool ShowTutorial(TutorialStep step) override {
        calls.push_back("tutorial" + std::to_string(static_cast<int>(step)));
        return tutorialPopup;
    }
    void ShowBossTitle(const std::string& text) override { calls.push_back("bossTitle " + text); }
    // The screens going away: the seam no longer reaches them.
    void Leave() { m_Registration.Reset(); }

private:
    // Declared last, so that the lists are built before the seam can deliver a call and are
    // destroyed after the registration.
    host::Seam<MissionScreens>::Registration m_Registration;
};

// An engine with a message bus, and a counter of the messages the missions raise.
class MissionFixtureBase {
public:
    MissionFixtureBase() {
        // The bus must exist before the subscriptions below. The engine is a member and therefore
        // ready before this body runs.
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        listener = &host::GameObject::Create("Listener").AddComponent<Counter>();
        for (std::string_view name : {Messages::UpdateQuest, Messages::CheckQuestOrAchievementClaim, Messages::UpdateQuestStreak, Messages::CheckTutorial}) {
            // The callback keeps this, so the fixture must stay where it was constructed.
            EventManager::StartListening(name, *listener, [this, name] { ++messages[name]; });
        }
    }
    // Has no behaviour of its own; it gives the subscriptions a component to belong to.
    struct Counter : host::Component {};

    host::Engine engine;
    Counter* listener = nullptr;
    // The keys are views, so the text they refer to must outlive the map. Looking up a name that
    // was never raised gives 0.
    std::map<std::string_view, int> messages;
};

}  // namespace quintet::test
