/*
 * Runs the main quest line and the skill-point quest beside it. Init fills the opening schedule
 * and the reward table, then rebuilds both quests from the save, so it must come before any new
 * quest is drawn. GetNextQuest serves the schedule by quest level and after its end draws a
 * weighted random kind. AcceptNewQuest and LevelUpSkillPointQuest each swap one quest, and must
 * keep the observers, the manager's own pointer and the record in step.
 */
#include "profile/missions/quests/QuestManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "host/log/Log.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "profile/missions/quests/AwesomePowerQuest.h"
#include "profile/missions/quests/BossFightTimeQuest.h"
#include "profile/missions/quests/CollectEXPQuest.h"
#include "profile/missions/quests/CollectEssenceQuest.h"
#include "profile/missions/quests/CollectGoldQuest.h"
#include "profile/missions/quests/EnhanceItemQuest.h"
#include "profile/missions/quests/ExploreMineQuest.h"
#include "profile/missions/quests/GreatPowerQuest.h"
#include "profile/missions/quests/KilledBossQuest.h"
#include "profile/missions/quests/KilledEnemyQuest.h"
#include "profile/missions/quests/LevelUpHeroQuest.h"
#include "profile/missions/MissionData.h"
#include "profile/faces/MissionProfileValues.h"
#include "profile/missions/quests/OpenNormalBoxQuest.h"
#include "profile/missions/quests/OpenVideoBoxQuest.h"
#include "profile/missions/quests/OwnHeroLevelQuest.h"
#include "profile/missions/quests/PassedLevelQuest.h"
#include "profile/missions/quests/PerfectPowerQuest.h"
#include "profile/missions/quests/QuestRecord.h"
#include "profile/missions/quests/SpinQuest.h"
#include "profile/missions/quests/UnlockMineQuest.h"
#include "profile/missions/quests/UpgradeArmorQuest.h"
#include "profile/missions/quests/UpgradeBootsQuest.h"
#include "profile/missions/quests/UpgradeHelmetQuest.h"
#include "profile/missions/quests/UpgradeItemQuest.h"
#include "profile/missions/quests/UpgradeWeaponQuest.h"

namespace quintet {

namespace {

// Weights of the random kinds; 7, 9, 10 and 21 to 23 are never drawn.
int RandomKindWeight(int id) {
    // Ids 1 to 20 add up to 140: twelve kinds at 10 and five at 4.
    switch (id) {
        case 15: case 17: case 18: case 19: case 20: return 4;
        case 7: case 9: case 10: return 0;
        default: return id >= 1 && id <= 20 ? 10 : 0;
    }
}

template <class Kind>
std::shared_ptr<Quest> Make(int level) {
    return std::make_shared<Kind>(level);
}

ItemPackage HeroPieces(int heroId, Class classType, int amount) {
    ItemPackage package;
    package.initHeroPiece(heroId, classType, amount);
    return package;
}

}  // namespace

QuestManager::QuestManager(MissionProfileValues& values, QuestRecord& record, const MissionData& data)
    : m_Values(values), m_Record(record), m_Data(data) {
    // The links point at objects the manager does not own, so values, record and data must outlive
    // it and its quests.
    m_Links.values = &m_Values;
    m_Links.data = &m_Data;
}

std::shared_ptr<Quest> QuestManager::MakeQuest(int id, int level) const {
    using Maker = std::shared_ptr<Quest> (*)(int);
    // A kind's slot is its id less one, so id 22 picks AwesomePowerQuest. Saved quests are re-made
    // by id, so reordering the table would turn them into other kinds.
    static constexpr std::array<Maker, 23> kMakers = {
        Make<PassedLevelQuest>,    Make<KilledEnemyQuest>,   Make<KilledBossQuest>,     Make<LevelUpHeroQuest>,
        Make<OpenVideoBoxQuest>,   Make<SpinQuest>,          Make<BossFightTimeQuest>,  Make<CollectGoldQuest>,
        Make<CollectEXPQuest>,     Make<OwnHeroLevelQuest>,  Make<OpenNormalBoxQuest>,  Make<ExploreMineQuest>,
        Make<UnlockMineQuest>,     Make<EnhanceItemQuest>,   Make<UpgradeItemQuest>,    Make<CollectEssenceQuest>,
        Make<UpgradeWeaponQuest>,  Make<UpgradeHelmetQuest>, Make<UpgradeArmorQuest>,   Make<UpgradeBootsQuest>,
        Make<PerfectPowerQuest>,   Make<AwesomePowerQuest>,  Make<GreatPowerQuest>};
    if (id < 1 || id > static_cast<int>(kMakers.size())) return nullptr;
    std::shared_ptr<Quest> quest = kMakers[static_cast<std::size_t>(id - 1)](level);
    // Binding happens here because Init and Reload of some kinds read the profile through the
    // links.
    quest->Bind(m_Links);
    return quest;
}

// Sets a hand-picked target instead of calling Init, so the kind's own formula plays no part. The
// quest must not be null.
void QuestManager::AddRookie(std::shared_ptr<Quest> quest, int target, ItemPackage reward) {
    quest->SetTarget(BigNumber(target));
    quest->Accept(std::move(reward));
    quest->Reload();
    AddScheduleQuest(std::move(quest));
}

void QuestManager::AddScheduleQuest(std::shared_ptr<Quest> quest) {
    if (quest) m_RookieQuestSchedule.push_back(std::move(quest));
}

// An entry's position is the quest level it is served at, 0 to 20 for these 21 entries. Inserting
// or removing one shifts what players at later levels get next.
void QuestManager::InitRookieQuestSchedule() {
    m_RookieQuestSchedule.clear();
    auto kind = [this](int id) { return MakeQuest(id, 1); };
    AddRookie(kind(1), 1, HeroPieces(1, Class::RANGER, 5));
    AddRookie(kind(4), 3, ItemPackage(Item::GOLD, 7500));
    AddRookie(kind(1), 2, ItemPackage(Item::GOLD, 5000));
    AddRookie(kind(1), 3, ItemPackage(Item::GOLD, 10000));
    AddRookie(kind(1), 5, HeroPieces(1, Class::MAGE, 5));
    AddRookie(kind(6), 1, ItemPackage(Item::NORMAL_BOX, 1));
    AddRookie(kind(11), 1, ItemPackage(Item::EPIC_BOX, 1));
    AddRookie(kind(2), 30, ItemPackage(Item::GOLD, 10000));
    {
        // Built directly because SetRequiredLevel belongs to this type and not to Quest, so it
        // also has to be bound by hand. It asks for two heroes at level 5.
        auto heroes = std::make_shared<OwnHeroLevelQuest>(1);
        heroes->Bind(m_Links);
        heroes->SetRequiredLevel(5);
        AddRookie(heroes, 2, ItemPackage(Item::NORMAL_BOX, 1));
    }
    AddRookie(kind(2), 50, ItemPackage(Item::SPIN_TICKET, 1));
    AddRookie(kind(1), 10, ItemPackage(Item::GOLD, 15000));
    AddRookie(kind(4), 5, ItemPackage(Item::GOLD, 15000));
    AddRookie(kind(8), 5000, ItemPackage(Item::NORMAL_BOX, 1));
    AddRookie(kind(1), 15, ItemPackage(Item::GOLD, 15000));
    AddRookie(kind(8), 15000, ItemPackage(Item::NORMAL_BOX, 1));
    AddRookie(kind(1), 20, ItemPackage(Item::GOLD, 20000));
    AddRookie(kind(2), 100, ItemPackage(Item::GOLD, 20000));
    {
        auto awesome = kind(22);
        // The one entry that takes its target from Init: at level 1 that is 3.
        awesome->Init();
        awesome->Accept(ItemPackage(Item::GOLD, 20000));
        awesome->Reload();
        AddScheduleQuest(awesome);
    }
    AddRookie(kind(1), 25, ItemPackage(Item::GOLD, 25000));
    AddRookie(kind(1), 30, ItemPackage(Item::GOLD, 40000));
    AddRookie(kind(1), 35, ItemPackage(Item::GOLD, 50000));
}

void QuestManager::InitRewardChanceTable() {
    // The weights total 1000: gold has 500, gems 50 and the other three 150 each. Clearing first
    // keeps a second Init from adding them again.
    m_RewardChanceTable.ClearTable();
    m_RewardChanceTable.AddItem(Item::GOLD, 500);
    m_RewardChanceTable.AddItem(Item::GEM, 50);
    m_RewardChanceTable.AddItem(Item::SPIN_TICKET, 150);
    m_RewardChanceTable.AddItem(Item::NORMAL_BOX, 150);
    m_RewardChanceTable.AddItem(Item::HERO_PIECE, 150);
}

void QuestManager::Init(const std::vector<std::shared_ptr<Quest>>& savedQuests,
                        const std::shared_ptr<Quest>& savedSkillPointQuest) {
    InitRookieQuestSchedule();
    InitRewardChanceTable();
    // Drops the quests of an earlier Init, which would otherwise stay registered beside the
    // rebuilt ones.
    clearObserver();
    m_QuestList.clear();
    for (const auto& saved : savedQuests) {
        if (!saved) continue;
        std::shared_ptr<Quest> quest = ReloadDailyQuest(saved);
        // Renumbers by position among the kept quests, so a null entry leaves no gap: the quest
        // after it takes the next free index.
        quest->iid = static_cast<int>(m_QuestList.size());
        quest->Reload();
        addObserver(quest);
        m_QuestList.push_back(quest);
    }
    if (m_QuestList.empty()) {
        // With no saved quest the line starts at the record's level; -1 matches no kind, so the
        // draw excludes nothing.
        std::shared_ptr<Quest> first = GetNextQuest(m_Record.GetQuestLevel(), -1);
        first->iid = 0;
        first->Reload();
        m_Record.UpdateQuestToData(0, first);
        addObserver(first);
        m_QuestList.push_back(first);
    }
    InitQuestSkillPoint(savedSkillPointQuest);
    // Gives the record the rebuilt quests in place of the saved ones, so that later progress
    // reaches the objects it holds.
    m_Record.SetQuestList(m_QuestList);
}

std::shared_ptr<Quest> QuestManager::MakeSkillPointQuest(int target) const {
    // This constructor binds and counts at once. The quest has id 1, so a saved one is re-made as
    // a passed-level quest.
    auto quest = std::make_shared<PassedLevelQuest>(m_Links);
    quest->SetTarget(BigNumber(target));
    quest->Accept(ItemPackage(Item::SKILL_POINT, m_Data.GetBonusLevelSkillPoint(target)));
    return quest;
}

void QuestManager::InitQuestSkillPoint(const std::shared_ptr<Quest>& saved) {
    std::shared_ptr<Quest> quest;
    if (saved) {
        quest = ReloadDailyQuest(saved);
        quest->Reload();
        // An old save wrote the ladder's start as 1.
        if (quest->GetTargetAmount() == BigNumber(1)) quest->SetTarget(BigNumber(30));
    } else {
        // Without a saved quest the ladder starts at level 30.
        quest = MakeSkillPointQuest(30);
    }
    quest->Reload();
    addObserver(quest);
    m_SkillPointLevelQuest = quest;
    m_Record.SetSkillPointQuest(quest);
}

std::shared_ptr<Quest> QuestManager::GetQuest() const { return m_QuestList.empty() ? nullptr : m_QuestList.front(); }

// The saved quest must not be null; both callers check that first.
std::shared_ptr<Quest> QuestManager::ReloadDailyQuest(const std::shared_ptr<Quest>& saved) {
    std::shared_ptr<Quest> quest = MakeQuest(saved->id, 1);
    if (!quest) {
        // An unknown kind is returned as the same object, not a copy, and only gains the links.
        saved->Bind(m_Links);
        return saved;
    }
    quest->CopySavedFrom(*saved);
    return quest;
}

std::shared_ptr<Quest> QuestManager::GetNextQuest(int level, int previousQuestID) {
    // A negative level, or one past the schedule, falls through to the random draw.
    if (level >= 0 && level < static_cast<int>(m_RookieQuestSchedule.size())) {
        // Returns the scheduled object itself, so progress made on it stays in the schedule;
        // previousQuestID plays no part here.
        return m_RookieQuestSchedule[static_cast<std::size_t>(level)];
    }
    ChanceTable<int> kinds;
    for (int id = 1; id <= 20; ++id) {
        // Leaving out the previous kind keeps the same one from coming twice in a row.
        if (id != previousQuestID) kinds.AddItem(id, RandomKindWeight(id));
    }
    return GetQuestByID(kinds.GetRandomItem(), level);
}

std::shared_ptr<Quest> QuestManager::GetQuestByID(int id, int level) {
    std::shared_ptr<Quest> quest = MakeQuest(id, level);
    if (!quest) {
        host::Log::Error("QuestManager: no quest kind " + std::to_string(id) + ", a passed-level quest instead");
        quest = MakeQuest(1, level);
    }
    // Init sets the target from the kind's own rule and may read the profile, which works because
    // MakeQuest has already bound the quest.
    quest->Init();
    quest->Reload();
    quest->Accept(GetRandomReward());
    return quest;
}

ItemPackage QuestManager::GetRandomReward() {
    const Item kind = m_RewardChanceTable.GetRandomItem();
    // The amount starts at 0 and each case below sets it.
    ItemPackage reward(kind, 0);
    switch (kind) {
        case Item::GOLD: {
            BigNumber gold = BigNumber(5 * host::Random::Range(3, 6)) * m_Values.GetGoldEarnFromLastWave();
            // Gold has a floor of 5000: a draw of 4 with 100 gold gives 20 * 100 = 2000 and is
            // raised, while 400 gold gives 8000 and stays.
            if (gold < BigNumber(5000)) gold = BigNumber(5000);
            reward.SetAmount(gold);
            break;
        }
        case Item::GEM: reward.SetAmount(20); break;
        case Item::HERO_PIECE: {
            const std::optional<HeroKey> hero = m_Data.GetRandomHeroPiece();
            // Without a hero to draw the pieces go to the first warrior, as a saved reward would.
            reward.initHeroPiece(hero ? hero->heroId : 1, hero ? hero->classType : Class::WARRIOR, 1);
            break;
        }
        // Spin tickets and normal boxes come one at a time.
        default: reward.SetAmount(1); break;
    }
    return reward;
}

std::shared_ptr<Quest> QuestManager::AcceptNewQuest() {
    std::shared_ptr<Quest> current = GetQuest();
    // The outgoing quest stops observing before it is replaced, so it gets no further events.
    if (current) removeObserver(current.get());
    // The level rises before the next quest is picked, so leaving level 0 serves schedule entry 1.
    m_Record.IncreaseQuestLevel();
    const int level = m_Record.GetQuestLevel();
    std::shared_ptr<Quest> next = GetNextQuest(level, current ? current->id : -1);
    // A spin quest needs the wheel, so it is opened as the quest arrives; the schedule's first one
    // sits at level 5.
    if (next->GetTargetID() == MissionTargetID::TOTAL_SPIN_TIME) m_Record.ActiveSpin();
    // Keeping the old index makes the record overwrite the same slot instead of adding a second
    // quest.
    next->iid = current ? current->iid : 0;
    next->Reload();
    m_Record.UpdateQuestToData(next->iid, next);
    if (m_QuestList.empty()) m_QuestList.push_back(next);
    else m_QuestList.front() = next;
    addObserver(next);
    return next;
}

void QuestManager::LevelUpSkillPointQuest() {
    if (m_SkillPointLevelQuest) removeObserver(m_SkillPointLevelQuest.get());
    // A broken save's huge target must not wrap the next one below zero.
    const int target = m_SkillPointLevelQuest
                           ? std::clamp(m_SkillPointLevelQuest->GetTargetAmount().ToInt(), 0,
                                        std::numeric_limits<int>::max() - 5)
                           : 25;
    // Moves to the next multiple of 5 above the target: 30 and 32 both give 35, and the fallback
    // of 25 gives 30.
    const int next = target - target % 5 + 5;
    std::shared_ptr<Quest> quest = MakeSkillPointQuest(next);
    quest->Reload();
    addObserver(quest);
    m_SkillPointLevelQuest = quest;
    m_Record.SetSkillPointQuest(quest);
}

void QuestManager::Update() {
    if (m_QuestList.empty() || !m_QuestList.front()) return;
    Quest& quest = *m_QuestList.front();
    // The fraction stays in finishTime; adding to the truncated value would lose frames shorter
    // than one unit.
    quest.finishTime += host::Time::deltaTime();
    quest.ft = static_cast<int>(quest.finishTime);
}

bool QuestManager::AnyToClaim() const {
    // Only the main list is searched, so a finished skill-point quest does not count here.
    return std::any_of(m_QuestList.begin(), m_QuestList.end(),
                       [](const auto& quest) { return quest && quest->IsCompleted() && !quest->IsClaimed(); });
}

}  // namespace quintet
