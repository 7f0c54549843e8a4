/*
 * Draws, restores and pays out the day's quest list. CreateNewQuestList draws a new list and Load
 * rebuilds the saved one; both refill the reward pools first, add quests through Append, and hand
 * the finished list to the record. ClaimDailyQuest then claims by sid and grants a streak gift for
 * certain totals. A quest's iud and sid equal its position in m_CurrentDailyQuests, since they are
 * taken from the list's size just before the quest is appended, and write-backs rely on that
 * position.
 */
#include "profile/missions/daily/DailyQuestManager.h"

#include <algorithm>
#include <array>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/log/Log.h"
#include "host/random/Random.h"
#include "profile/missions/daily/DailyQuestRecord.h"
#include "profile/missions/MissionData.h"
#include "profile/faces/ProfileSaver.h"
#include "profile/missions/daily/Quest_DestroyEnemy.h"
#include "profile/missions/daily/Quest_ExploreMine.h"
#include "profile/missions/daily/Quest_KillBoss.h"
#include "profile/missions/daily/Quest_KillChallengeBoss.h"
#include "profile/missions/daily/Quest_LevelUpHero.h"
#include "profile/missions/daily/Quest_OpenNormalBox.h"
#include "profile/missions/daily/Quest_Spin.h"
#include "profile/missions/daily/Quest_WatchVideo.h"

namespace quintet {

namespace {

// The bus ties listeners to an object's life; this one lives exactly as long as its manager.
struct DailyQuestBusOwner final : host::Component {};

// Targets of the seven drawn kinds in table order: destroy enemy, kill boss, spin, open
// normal box, boss fight, explore mine, level up hero.
constexpr std::array<int, 7> kNormalTargets = {150, 10, 2, 2, 1, 1, 5};
constexpr std::array<int, 7> kHardTargets = {250, 30, 3, 3, 2, 2, 10};
constexpr std::array<int, 7> kCrazyTargets = {350, 50, 5, 4, 3, 3, 15};

}  // namespace

DailyQuestManager::DailyQuestManager(DailyQuestRecord& record, ProfileSaver& saver, const MissionData& data)
    : m_Record(record), m_Saver(saver), m_Data(data) {
    m_Links.data = &m_Data;
    m_Links.daily = &m_Record;
    m_Links.saver = &m_Saver;
    // Without an event manager there is no bus to join: m_BusListener stays unset, and the reward
    // factor is refreshed only by direct calls.
    if (EventManager::Instance() == nullptr) return;
    host::GameObject& owner = host::GameObject::Create("DailyQuestManager");
    host::DontDestroyOnLoad(owner);
    auto& component = owner.AddComponent<DailyQuestBusOwner>();
    EventManager::StartListening(Messages::UpdateQuest, component, [this] { UpdateQuest(); });
    EventManager::StartListening(Messages::UpdateQuestReward, component, [this] { UpdateDailyQuestReward(); });
    m_BusListener = owner;
}

// The bus callbacks capture a raw this, so the object they are tied to is destroyed together with
// the manager.
DailyQuestManager::~DailyQuestManager() {
    if (host::GameObject* owner = m_BusListener.Get()) host::Destroy(*owner);
}

void DailyQuestManager::InitRewards() {
    m_NormalRewards = {ItemPackage(Item::GEM, 20), ItemPackage(Item::SPIN_TICKET, 1), ItemPackage(Item::NORMAL_BOX, 1)};
    // An empty draw becomes pieces of hero 1, WARRIOR, so the reward lists keep their length even
    // when no hero is available.
    auto pieces = [](const std::optional<HeroKey>& hero, int amount) {
        ItemPackage package;
        package.initHeroPiece(hero ? hero->heroId : 1, hero ? hero->classType : Class::WARRIOR, amount);
        return package;
    };
    // Redraw a hero equal to A a bounded number of times: a pool of one has nothing else.
    auto drawOtherThan = [this](const std::optional<HeroKey>& a, const char* which) {
        std::optional<HeroKey> hero = m_Data.GetRandomHeroPiece();
        for (int tries = 0; hero == a && tries < kMaxRedraws; ++tries) hero = m_Data.GetRandomHeroPiece();
        if (hero == a) host::Log::Warning(std::string("DailyQuestManager: hero ") + which + " repeats hero A");
        return hero;
    };
    // B and C are each compared with A only, so they may equal one another, and D is drawn without
    // any comparison.
    const std::optional<HeroKey> a = m_Data.GetRandomHeroPiece();
    const std::optional<HeroKey> b = drawOtherThan(a, "B");
    const std::optional<HeroKey> c = drawOtherThan(a, "C");
    const std::optional<HeroKey> d = m_Data.GetRandomHeroPiece();
    m_HardRewards = {pieces(a, 2), pieces(b, 2), pieces(c, 2)};
    m_CrazyRewards = {ItemPackage(Item::GEM, 30), ItemPackage(Item::EPIC_BOX, 1), ItemPackage(Item::SPIN_TICKET, 1),
                      ItemPackage(Item::NORMAL_BOX, 2), pieces(d, 3)};
}

// The index of each target must match the kind order of the target arrays. All kinds are added
// with the same 1, so none is favoured, and each call makes new quest objects, so two tables never
// share one.
ChanceTable<std::shared_ptr<DailyQuest>> DailyQuestManager::MakeTable(const std::array<int, 7>& targets,
                                                                     int rank) const {
    ChanceTable<std::shared_ptr<DailyQuest>> table;
    table.AddItem(std::make_shared<Quest_DestroyEnemy>(targets[0], rank), 1);
    table.AddItem(std::make_shared<Quest_KillBoss>(targets[1], rank), 1);
    table.AddItem(std::make_shared<Quest_Spin>(targets[2], rank), 1);
    table.AddItem(std::make_shared<Quest_OpenNormalBox>(targets[3], rank), 1);
    table.AddItem(std::make_shared<Quest_KillChallengeBoss>(targets[4], rank), 1);
    table.AddItem(std::make_shared<Quest_ExploreMine>(targets[5], rank), 1);
    table.AddItem(std::make_shared<Quest_LevelUpHero>(targets[6], rank), 1);
    return table;
}

ChanceTable<std::shared_ptr<DailyQuest>> DailyQuestManager::GetNormalQuests() const { return MakeTable(kNormalTargets, 1); }
ChanceTable<std::shared_ptr<DailyQuest>> DailyQuestManager::GetHardQuests() const { return MakeTable(kHardTargets, 2); }
ChanceTable<std::shared_ptr<DailyQuest>> DailyQuestManager::GetCrazyQuests() const { return MakeTable(kCrazyTargets, 3); }

bool DailyQuestManager::IsContainQuest(int id, const std::vector<std::shared_ptr<DailyQuest>>& quests) {
    return std::any_of(quests.begin(), quests.end(), [id](const auto& quest) { return quest && quest->id == id; });
}

// Any rate other than 2 or 3 uses the normal pool. The pools are empty until InitRewards() has
// run, and then the answer is 20 gems.
ItemPackage DailyQuestManager::GetRewardsByDifficulty(int rate) const {
    const std::vector<ItemPackage>& list = rate == 3 ? m_CrazyRewards : rate == 2 ? m_HardRewards : m_NormalRewards;
    if (list.empty()) return ItemPackage(Item::GEM, 20);
    return list[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(list.size())))];
}

// Binding comes before registration, so a quest that receives an event can already write itself
// back.
void DailyQuestManager::Append(std::shared_ptr<DailyQuest> quest) {
    quest->Bind(m_Links);
    addObserver(quest);
    m_CurrentDailyQuests.push_back(std::move(quest));
}

// Has to be called right before Append(), because the position it stores is the list's current
// size.
std::shared_ptr<DailyQuest> DailyQuestManager::MakeWatchVideoQuest(int gems) {
    auto quest = std::make_shared<Quest_WatchVideo>(1, 3);
    quest->iud = quest->sid = static_cast<int>(m_CurrentDailyQuests.size());
    quest->Accept(ItemPackage(Item::GEM, gems));
    return quest;
}

// Here count is the size drawn should reach, not the number to add. The counter covers one slot:
// after 100 rejected repeats the next pick is taken even if it repeats, with a warning, and the
// counter starts again at 0. A null pick ends the draw early and leaves the list shorter.
void DailyQuestManager::DrawInto(const ChanceTable<std::shared_ptr<DailyQuest>>& table, std::size_t count,
                                 std::vector<std::shared_ptr<DailyQuest>>& drawn) const {
    int tries = 0;
    while (drawn.size() < count) {
        std::shared_ptr<DailyQuest> pick = table.GetRandomItem();
        if (!pick) return;
        if (IsContainQuest(pick->id, drawn) && tries < kMaxRedraws) {
            ++tries;
            continue;
        }
        if (IsContainQuest(pick->id, drawn)) host::Log::Warning("DailyQuestManager: kind " + std::to_string(pick->id) + " drawn twice");
        tries = 0;
        drawn.push_back(pick);
    }
}

void DailyQuestManager::CreateNewQuestList() {
    host::Log::Info("CreateNewQuestList");
    InitRewards();
    clearObserver();
    m_CurrentDailyQuests.clear();
    Append(MakeWatchVideoQuest(50));
    std::vector<std::shared_ptr<DailyQuest>> drawn;
    // The limits are cumulative: 3 normal, then 2 hard up to 5, then 2 crazy up to 7, which with
    // the video quest makes 8. Sharing one drawn list keeps kinds apart across ranks too; with
    // seven kinds for seven slots, the last slot has a single unused kind left, so redraws are
    // common there.
    DrawInto(GetNormalQuests(), 3, drawn);
    DrawInto(GetHardQuests(), 5, drawn);
    DrawInto(GetCrazyQuests(), 7, drawn);
    for (auto& quest : drawn) {
        quest->iud = quest->sid = static_cast<int>(m_CurrentDailyQuests.size());
        quest->Accept(GetRewardsByDifficulty(quest->r));
        Append(quest);
    }
    m_Record.AcceptDailyQuest(m_CurrentDailyQuests);
}

void DailyQuestManager::Load() {
    host::Log::Info("LoadDailyQuest");
    InitRewards();
    clearObserver();
    m_CurrentDailyQuests.clear();
    for (const auto& saved : m_Record.GetSavedDailyQuests()) {
        if (!saved) continue;
        std::shared_ptr<DailyQuest> quest = DailyQuest::ReloadQuest(*saved);
        quest->iud = quest->sid = static_cast<int>(m_CurrentDailyQuests.size());
        // Replaces the links taken over from the saved quest with this manager's own.
        quest->Bind(m_Links);
        quest->Reload();
        // Checked after Reload(), which restores the reward; a missing or zero one is replaced
        // from the pool of the quest's rank.
        if (!quest->GetReward() || quest->GetRewardAmount() == BigNumber(0)) {
            quest->Accept(GetRewardsByDifficulty(quest->r));
        }
        Append(quest);
    }
    // A short list gets one video quest first and hard quests after it: 5 saved quests gain 1
    // video and 2 hard, an empty record 1 and 7. Kinds may repeat here, and each round builds a
    // new table, so every filler is its own object.
    if (m_CurrentDailyQuests.size() < kQuestCount) Append(MakeWatchVideoQuest(100));
    while (m_CurrentDailyQuests.size() < kQuestCount) {
        std::shared_ptr<DailyQuest> quest = GetHardQuests().GetRandomItem();
        quest->iud = quest->sid = static_cast<int>(m_CurrentDailyQuests.size());
        quest->Accept(GetRewardsByDifficulty(2));
        Append(quest);
    }
    // Cuts from index 8 on, so the kept quests stay at the positions stored in their iud. The
    // observer is removed first, while the list entry still supplies its pointer.
    while (m_CurrentDailyQuests.size() > kQuestCount) {
        removeObserver(m_CurrentDailyQuests[kQuestCount].get());
        m_CurrentDailyQuests.erase(m_CurrentDailyQuests.begin() + kQuestCount);
    }
    m_Record.AcceptDailyQuest(m_CurrentDailyQuests);
    UpdateQuest();
}

void DailyQuestManager::ClaimDailyQuest(int subID) {
    // A copy: claiming writes into the profile's list, never into this one, but stays safe.
    const auto quests = m_CurrentDailyQuests;
    for (const auto& quest : quests) {
        if (quest->sid == subID) quest->Claim();
    }
    // Counted after the claim so that the new one is included: going from 1 to 2 claimed quests
    // gives 2 spins, while totals of 3, 5 or 7 give nothing.
    switch (GetTotalCompletedQuest()) {
        case 2: m_Record.AddRemainingSpinTime(2); break;
        case 4: m_Record.AddNormalBox(2); break;
        case 6: m_Record.AddLuckyStone(1); break;
        case 8: m_Record.AddEpicBox(1); break;
        default: break;
    }
    EventManager::TriggerEvent(Messages::UpdateQuestStreak);
}

int DailyQuestManager::GetTotalCompletedQuest() const {
    return static_cast<int>(std::count_if(m_CurrentDailyQuests.begin(), m_CurrentDailyQuests.end(),
                                          [](const auto& quest) { return quest->IsCompletedAndClaimed(); }));
}

bool DailyQuestManager::IsDailyQuestReadyToClaim() const {
    return std::any_of(m_CurrentDailyQuests.begin(), m_CurrentDailyQuests.end(),
                       [](const auto& quest) { return quest->IsCompleted() && !quest->IsClaimed(); });
}

// Assigns the factor instead of multiplying it, so the many UpdateQuest events cannot stack it: it
// stays 2 while doubling holds and returns to 1 on the first call after that.
void DailyQuestManager::UpdateQuest() {
    const int k = m_Record.IsGoodToDoubleDailyQuestReward() ? 2 : 1;
    for (const auto& quest : m_CurrentDailyQuests) {
        if (quest->rw) quest->rw->k = k;
    }
}

void DailyQuestManager::UpdateDailyQuestReward() { UpdateQuest(); }

}  // namespace quintet
