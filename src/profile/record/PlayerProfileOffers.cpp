/*
 * Builds the offers and rewards a profile hands out, namely boss fight prizes, ad packages, the
 * daily sale and the starter pack, and keeps the achievement and quest lists. Offers live in
 * optional fields or lists on the profile: an Init method loads a saved ad package or falls back
 * to the matching Reset, which builds a new one from the tables. Random picks can come up empty,
 * and the builders then use a substitute or leave the entry out. Daily quest calls are passed on
 * to m_DailyQuestManager.
 */
#include "profile/record/PlayerProfile.h"

#include <algorithm>

#include "core/Messages.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "host/random/Random.h"
#include "profile/missions/daily/DailyQuestManager.h"
#include "profile/tables/ProfileTables.h"

namespace quintet {

namespace {

Race RandomRace() { return static_cast<Race>(host::Random::Range(1, 5)); }

}  // namespace

// A rarity without items yields a package of 0 gold and a log entry, so callers need no null test.
ItemPackage PlayerProfile::RandomEquipment(Rarity rarity) {
    ItemPackage package;
    const EquipItemConfigData* config = ProfileTables().GetRandomItemByRarity(rarity);
    if (config == nullptr) {
        host::Log::Error("PlayerProfile: no equipment of rarity " + std::to_string(static_cast<int>(rarity)));
        package.init(Item::GOLD, 0);
        return package;
    }
    package.initEquipment(config->id, config->equipmentType, RandomRace(), 1);
    return package;
}

// ---------------------------------------------------------------- mines and boss fight

bool PlayerProfile::IsGoodToUnlockNextMineFloor(int world) const {
    // Ten steps of mu make one world, counted from 1: mu 10 gives 1 and mu 11 gives 2. Integer
    // division cuts toward zero, so mu 0 also gives 1. Having passed the world itself is enough as
    // well.
    return (mu - 1) / 10 + 1 >= world || GetPassedWorld() >= world;
}

void PlayerProfile::AcceptBossFight(const HeroDataConfig& config) {
    if (!bf) bf.emplace();
    LinkRecords();
    bf->Reset();
    const int level = pw;
    const int rank = host::Random::Range(2, 6);
    // pbf is read before it is raised, so the first fight sees 0 and gets 100 times the hero's hit
    // points, and later ones 150 times: 2000 gives 200000, then 300000.
    const int played = pbf++;
    const BigNumber hp = config.GetMaxHP(level) * BigNumber(played == 0 ? 100 : 150);
    bf->StartChallenge(config.id, config.classType, level, rank, hp, 3600.0f);
}

void PlayerProfile::EndBossFight() {
    if (bf) bf->End();
}

void PlayerProfile::ClaimBossRewards() {
    if (!bf) return;
    // Works on a copy, so the loop stays valid even if Grant or a handler it triggers changes the
    // record. ClaimRewards comes after the goods are granted.
    const std::vector<ItemPackage> rewards = bf->rw;
    for (const ItemPackage& reward : rewards) Grant(reward);
    bf->ClaimRewards();
}

// The hero pieces are left out when no unowned hero is found, so the list has two or three
// entries.
std::vector<ItemPackage> PlayerProfile::GetBossFightNewRewards() {
    std::vector<ItemPackage> rewards;
    if (const HeroDataConfig* hero = GetRandomNotOwnedHero()) {
        ItemPackage pieces;
        pieces.initHeroPiece(hero->id, hero->classType, 5);
        rewards.push_back(pieces);
    }
    rewards.push_back(RandomEquipment(Rarity::RARE));
    // A pw divisible by 25 is priced by the level before it: 50 uses 49, while 51 stays 51.
    const int level = pw % 25 == 0 ? pw - 1 : pw;
    // A hundred waves' worth of gold with a floor of 50000: 300 per wave would give 30000 and is
    // raised, 800 gives 80000.
    BigNumber gold = ProfileTables().GetGoldEarnByWave(level) * BigNumber(100);
    if (gold < BigNumber(50000)) gold = BigNumber(50000);
    rewards.emplace_back(Item::GOLD, gold);
    return rewards;
}

// ---------------------------------------------------------------- boosters

void PlayerProfile::Accept(std::optional<BoosterTimeMachine>& booster, double seconds) {
    if (!booster) booster.emplace();
    booster->Active(seconds);
}

void PlayerProfile::ActiveBooster(BoosterType type, double seconds) {
    switch (type) {
        case BoosterType::DOUBLE_GOLD: AcceptGoldBooster(seconds); break;
        case BoosterType::ATTACK: AcceptAttackBooster(seconds); break;
        case BoosterType::ARMOR: AcceptArmorBooster(seconds); break;
        case BoosterType::AUTO_TAP: AcceptAutoTapBooster(seconds); break;
        default: break;
    }
}

BoosterTimeMachine* PlayerProfile::GetBoosterTimeMachine(BoosterType type) {
    switch (type) {
        case BoosterType::DOUBLE_GOLD: return GetGoldBoosterTimeMachine();
        case BoosterType::ATTACK: return GetAttackBoosterTimeMachine();
        case BoosterType::ARMOR: return GetArmorBoosterTimeMachine();
        case BoosterType::AUTO_TAP: return GetAutoTapBoosterTimeMachine();
        default: return nullptr;
    }
}

// ---------------------------------------------------------------- ad offers

AdsPackage PlayerProfile::MakeAdsPackage(Item kind, const std::vector<int>& amounts, const std::string& key) const {
    std::vector<AdsSalePackage> steps;
    for (int amount : amounts) {
        AdsSalePackage step;
        step.Init(ItemPackage(kind, amount), 0, Currency::ADS);
        steps.push_back(std::move(step));
    }
    AdsPackage package;
    package.Init(AdsPackage::kStepWait, key, std::move(steps));
    return package;
}

void PlayerProfile::ResetGoldAdsPackage() { ga = MakeAdsPackage(Item::GOLD, DropTables::GetAdsGoldList(GetPassedWorld()), "GA"); }
void PlayerProfile::ResetEssenceAdsPackage() { ea = MakeAdsPackage(Item::ESSENCE, DropTables::GetAdsEssenceList(), "EA"); }
void PlayerProfile::ResetSpinAdsPackage() {
    sa = MakeAdsPackage(Item::SPIN_TICKET, DropTables::GetAdsSpinList(), kSpinAdsPackageKey);
}

void PlayerProfile::ResetItemAdsPackage() {
    std::vector<AdsSalePackage> steps;
    for (int k = 0; k < 3; ++k) {
        AdsSalePackage step;
        step.Init(RandomEquipment(Rarity::UNCOMMON), 0, Currency::ADS);
        steps.push_back(std::move(step));
    }
    AdsPackage package;
    package.Init(AdsPackage::kStepWait, "IA", std::move(steps));
    ia = std::move(package);
}

// A saved offer is loaded and kept; a new one is built only when there is none. The essence, item
// and spin versions below do the same.
void PlayerProfile::InitGoldAdsPackage() {
    if (ga) ga->Load(); else ResetGoldAdsPackage();
}
void PlayerProfile::InitEssenceAdsPackage() {
    if (ea) ea->Load(); else ResetEssenceAdsPackage();
}
void PlayerProfile::InitItemAdsPackage() {
    if (ia) ia->Load(); else ResetItemAdsPackage();
}
void PlayerProfile::InitSpinAdsPackage() {
    if (sa) sa->Load(); else ResetSpinAdsPackage();
}

// The message goes out after all four offers are replaced, so handlers see the complete new set.
void PlayerProfile::CreateNewAdsPackage() {
    ResetGoldAdsPackage();
    ResetEssenceAdsPackage();
    ResetItemAdsPackage();
    ResetSpinAdsPackage();
    Trigger(Messages::UpdateAdsPackage);
}

// A missing offer counts as not ready here, whereas HasAnyAdsPackToWatch counts it as watchable.
// Neither looks at the spin offer sa.
bool PlayerProfile::IsReadyAdsPackage() const {
    for (const auto* offer : {&ga, &ea, &ia})
        if (*offer && (*offer)->IsReadyToWatch()) return true;
    return false;
}

bool PlayerProfile::IsReadyToWatchAdsQuest() const {
    for (const auto* quest : {&aqn, &aqe, &aqg})
        if (*quest && (*quest)->IsReadyToWatch()) return true;
    return false;
}

bool PlayerProfile::HasAnyAdsPackToWatch() const {
    for (const auto* offer : {&ga, &ea, &ia})
        if (!*offer || !(*offer)->IsWaitingTime()) return true;
    return false;
}

// ---------------------------------------------------------------- daily sale and starter offer

void PlayerProfile::CreateNewDailySale() {
    sps.clear();
    auto heroPieces = [](int amount) {
        ItemPackage package;
        // Without a hero from the tables the pieces fall back to hero 1 as a warrior, so the offer
        // is still filled.
        if (const HeroDataConfig* hero = ProfileTables().GetRandomHeroPiece()) {
            package.initHeroPiece(hero->id, hero->classType, amount);
        } else {
            package.initHeroPiece(1, Class::WARRIOR, amount);
        }
        return package;
    };
    const std::tuple<ItemPackage, Item, int> offers[] = {{heroPieces(10), Item::GEM, 500},
                                                         {heroPieces(5), Item::GOLD, 200000},
                                                         {RandomEquipment(Rarity::EPIC), Item::GEM, 1000},
                                                         {RandomEquipment(Rarity::RARE), Item::GOLD, 200000}};
    for (const auto& [reward, currency, price] : offers) {
        SalePackage sale;
        sale.Init(reward, currency, price);
        sps.push_back(std::move(sale));
    }
}

const std::array<const char*, 4>& PlayerProfile::StarterPackIDs() {
    static const std::array<const char*, 4> kIDs = {"starterpack", "starterpack2", "starterpack3", "starterpack4"};
    return kIDs;
}

// The position in StarterPackIDs matches st1 to st4, so both must keep the same order. An unknown
// product counts as not bought.
bool PlayerProfile::IsBoughtStarterPack(const std::string& productID) const {
    const int owned[] = {st1, st2, st3, st4};
    for (std::size_t k = 0; k < 4; ++k)
        if (productID == StarterPackIDs()[k]) return owned[k] == 1;
    return false;
}

// Goes round the four packs starting after the current one and takes the first that is not bought.
// With starterpack2 current, the order is 3, 4, 1, 2, so the same pack starts anew if the rest are
// owned.
void PlayerProfile::CreateNewIAPSalePackage() {
    const auto& ids = StarterPackIDs();
    // Starting at -1 makes the first try index 0, also when the current pid is not in the list.
    int index = -1;
    if (isp) {
        for (int k = 0; k < 4; ++k)
            if (isp->pid == ids[static_cast<std::size_t>(k)]) index = k;
    }
    for (int tries = 0; tries < 4; ++tries) {
        index = (index + 1) % 4;
        const std::string id = ids[static_cast<std::size_t>(index)];
        if (!IsBoughtStarterPack(id)) {
            IAPSalePackage offer;
            offer.Init(id, IAPSalePackage::kLength);
            isp = std::move(offer);
            return;
        }
    }
    // All four are bought. An empty isp makes GetIAPSalePackage return nullptr and Update skip the
    // offer.
    isp.reset();
}

const IAPPackage* PlayerProfile::GetIAPSalePackage() const {
    return isp ? ProfileTables().GetIAPPackageByProductID(isp->pid) : nullptr;
}

std::vector<const IAPPackage*> PlayerProfile::GetDailyHeroPackages() const {
    static const std::array<std::array<const char*, 4>, 4> kPacks = {{
        {"mage_human", "priest_human", "ranger_human", "warrior_human"},
        {"mage_demon", "priest_demon", "ranger_demon", "warrior_demon"},
        {"mage_elf", "priest_elf", "ranger_elf", "warrior_elf"},
        {"warrior_orc", "ranger_orc", "mage_orc", "priest_orc"},
    }};
    std::vector<const IAPPackage*> list;
    // hip picks the race row, 1 to 4, and ResetDailyFeature steps it down at each reset from 4 to
    // 1 and round again. A value outside gives an empty list.
    if (hip < 1 || hip > 4) return list;
    for (const char* id : kPacks[static_cast<std::size_t>(hip - 1)])
        if (const IAPPackage* pack = ProfileTables().GetIAPPackageByProductID(id)) list.push_back(pack);
    return list;
}

// ---------------------------------------------------------------- mission records

int PlayerProfile::GetAchievementLevel(int id) const {
    // Ids count from 1 and the list from 0, so id 1 reads acs[0]. An id outside the list reads as
    // level 0, and the setters ignore it.
    return id >= 1 && id <= static_cast<int>(acs.size()) ? acs[static_cast<std::size_t>(id - 1)] : 0;
}

void PlayerProfile::SetAchievementLevel(int id, int level) {
    if (id >= 1 && id <= static_cast<int>(acs.size())) acs[static_cast<std::size_t>(id - 1)] = level;
}

void PlayerProfile::LevelUpAchievement(int id) {
    if (id >= 1 && id <= static_cast<int>(acs.size())) ++acs[static_cast<std::size_t>(id - 1)];
}

void PlayerProfile::CompleteAchievement(int id) {
    if (id >= 1 && id <= static_cast<int>(cacs.size())) cacs[static_cast<std::size_t>(id - 1)] = 1;
}

bool PlayerProfile::IsCompletedAchievement(int id) const {
    return id >= 1 && id <= static_cast<int>(cacs.size()) && cacs[static_cast<std::size_t>(id - 1)] == 1;
}

void PlayerProfile::NotifyDailyQuest(int target, const std::string& info) {
    m_DailyQuestManager->Notify(static_cast<MissionTargetID>(target), info);
}

std::vector<std::shared_ptr<DailyQuest>> PlayerProfile::GetDailyQuests() const {
    return m_DailyQuestManager->GetCurrentDailyQuests();
}

void PlayerProfile::UpdateDailyQuestToData(int iud, std::shared_ptr<DailyQuest> quest) {
    if (iud < 0) return;
    // Grows the list to fit: with one entry and iud 3 it gets size 4, and positions 1 and 2 hold
    // null pointers that readers must expect.
    if (static_cast<std::size_t>(iud) >= dlq.size()) dlq.resize(static_cast<std::size_t>(iud) + 1);
    dlq[static_cast<std::size_t>(iud)] = std::move(quest);
}

void PlayerProfile::UpdateQuestToData(int iid, std::shared_ptr<Quest> quest) {
    if (iid < 0) return;
    if (static_cast<std::size_t>(iid) >= ql.size()) ql.resize(static_cast<std::size_t>(iid) + 1);
    ql[static_cast<std::size_t>(iid)] = std::move(quest);
}

void PlayerProfile::ClaimDailyQuest(int subID) { m_DailyQuestManager->ClaimDailyQuest(subID); }
bool PlayerProfile::IsDailyQuestReadyToClaim() const { return m_DailyQuestManager->IsDailyQuestReadyToClaim(); }
int PlayerProfile::GetTotalCompletedQuest() const { return m_DailyQuestManager->GetTotalCompletedQuest(); }

}  // namespace quintet
