/*
 * Declares the object that holds the player's state and answers questions about it. Short-named
 * public fields carry the saved values, while the private part keeps working amounts and caches.
 * Many calls only pass on to a member: edm for equipment, md for mines, stones for the stone
 * inventory, and the refill counters for things that come back with time. The base classes give
 * other code narrow views of this same object, which is why some values have two getters. Offers,
 * boosters and the boss fight are optional, and their pointer getters return null while they are
 * absent.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BigNumber.h"
#include "core/TimeRefillUnit.h"
#include "data/BoosterType.h"
#include "data/BoxType.h"
#include "data/ItemPackage.h"
#include "host/engine/Seam.h"
#include "data/SaveKeys.h"
#include "host/time/Clock.h"
#include "profile/missions/achievements/AchievementRecord.h"
#include "profile/offers/AdsPackage.h"
#include "profile/offers/AdsQuest.h"
#include "profile/offers/BoosterTimeMachine.h"
#include "profile/boss/BossFightData.h"
#include "profile/faces/BossFightRewardSource.h"
#include "profile/talents/ClassSkillTree.h"
#include "profile/missions/daily/DailyQuest.h"
#include "profile/missions/daily/DailyQuestRecord.h"
#include "profile/heroes/EquipmentDataManager.h"
#include "profile/heroes/HeroRecordList.h"
#include "profile/offers/IAPSalePackage.h"
#include "profile/heroes/LineUpHero.h"
#include "profile/mines/MineManager.h"
#include "profile/faces/MissionProfileValues.h"
#include "profile/faces/ProfileSaver.h"
#include "profile/faces/ProfileWallet.h"
#include "profile/missions/Quest.h"
#include "profile/missions/quests/QuestRecord.h"
#include "profile/offers/SalePackage.h"
#include "profile/stones/StoneStackList.h"
#include "profile/faces/TalentBonusSource.h"
#include "profile/save/CorruptSaveError.h"

namespace quintet {

// Declaring these types is enough, since the class uses them only through pointers and references.
class DailyQuestManager;
class GameDataMissionData;
class MissionNotifier;
class RewardGranter;
class HeroDataConfig;
class IAPPackage;

// The whole saved state of the player. Public fields are the saved fields (the JSON keys);
// private ones are rebuilt after loading.
class PlayerProfile final : public ProfileWallet,
                            public ProfileSaver,
                            public TalentBonusSource,
                            public BossFightRewardSource,
                            public MissionProfileValues,
                            public AchievementRecord,
                            public QuestRecord,
                            public DailyQuestRecord {
public:
    static constexpr int kTotalAchievement = 10;
    static constexpr int kLineUpSlots = 5;
    // GameSave::Now stores the save text under this key; with another value it would no longer
    // write over the saves players already have.
    static constexpr const char* kSaveKey = "SuperFetch";
    static constexpr const char* kAdsSpinKey = "AdsSpinTime";
    // Preference keys of two counters, which share their texts with the counters' messages.
    static constexpr const char* kMineTicketKey = "MTK";  // message-name: allowed
    static constexpr const char* kFreeAdsGemKey = "GAD";  // message-name: allowed
    static constexpr const char* kSpinAdsPackageKey = "SA";

    // wv is the current level and pw the passed one; cc counts gems and ls lucky stones.
    int prm = 0, pw = 0, wv = 1, cc = 0, ls = 0;
    // Amounts kept as text can grow beyond the 32-bit whole numbers that the read check accepts.
    std::string es = "0", igc = "0", ex = "0", OG = "0", LOT, dgt, pd;
    // Several of these are flags where 1 means yes, such as ra, dd, v, asp and st1 to st4. Others
    // are running totals, such as atk for killed enemies, td for days played and tu for item
    // upgrades.
    int atk = 0, akb = 0, abfk = 0, alh = 0, nb = 0, eb = 0, hb = 0, eib = 0, ws = 0, rst = 0, ra = 0, dd = 0,
        vp = 0, td = 0, bh = 0, ton = 0, toe = 0, ts = 0, dg = 1, st1 = 0, st2 = 0, st3 = 0, st4 = 0, qlv = 0,
        btl = 1, mu = 0, hwr = 0, har = 0, hhr = 0, hbr = 0, tu = 0, v = 0, asp = 1, hip = 4, pbf = 0;
    // Empty while there is no starter offer, and its remaining time is then an empty text.
    std::optional<IAPSalePackage> isp;
    std::shared_ptr<Quest> spq;
    EquipmentDataManager edm;
    // Its presence is the state itself: IsInBossFight only tests whether a value is there.
    std::optional<BossFightData> bf;
    // The cv of a counter is the number of uses available now. stp is read the other way round,
    // since there 0 means that the starter-pack time is running.
    TimeRefillUnit mtk, gad, trb, bte, trfb, trfs, ars, stp, nbr;
    std::vector<ClassSkillTree> cp;
    std::vector<int> acs, cacs;
    std::vector<std::shared_ptr<Quest>> ql;
    // md and the OwnedHeroes seam are both given this very list in the constructor.
    HeroRecordList heroes;  // saved as `scpd`
    std::vector<LineUpHero> lu;
    StoneStackList stones;  // saved as `sd`
    std::vector<std::shared_ptr<DailyQuest>> dlq;
    std::vector<SalePackage> sps;
    MineManager md;
    // Ad ladders for gold, essence, items and spins, in that order.
    std::optional<AdsPackage> ga, ea, ia, sa;
    // Ad quests for the epic box, the normal box and gems, in that order.
    std::optional<AdsQuest> aqe, aqn, aqg;
    // Boosters for attack, gold, armor and auto tap; an absent one counts as inactive.
    std::optional<BoosterTimeMachine> abt, gbt, arbt, atbt;

    bool IsShowAdsPackageNotify = true;

    // The mission entry and the reward entry above it are the seams of MissionNotifier and
    // RewardGranter (the profile manager registers both; tests register fakes).
    PlayerProfile();
    ~PlayerProfile() override;
    // Members are given pointers into this object, such as md to heroes and bf to trb, so a copy's
    // members would still point at the first profile. Deleting the copy also rules out moving.
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    // --- the save
    void SaveDataToLocal(bool checkCooldown) override;
    // Brings LOT and the boss fight's stored data up to date; it writes nothing itself.
    void PrepareDataToSave();
    // The text of a save made now (the time of the last save set first).
    std::string SaveText();
    // Turns the fields into text as they stand. For a save use SaveText, which refreshes them
    // first.
    std::string ToJsonString() const;
    // ordered_json keeps the keys in the order they are written, where plain json would sort them
    // by name.
    nlohmann::ordered_json ToJson() const;
    // Fills a freshly constructed record from a save text. Throws CorruptSaveError.
    void ReadSaveText(const std::string& text);
    // The saved keys, in declaration order: the one list the writer and the reader walk.
    static SaveKeys<PlayerProfile> SaveKeyList();
    // The flag tests compare with exactly 1, so any other value counts as no.
    bool IsPremiumMember() const { return prm == 1; }
    bool IsRemoveAds() const { return ra == 1; }
    bool IsDoubleResource() const { return dd == 1; }
    float GetSaveCooldown() const { return m_SaveCooldownTime; }

    // --- new player and loading
    void CreateNewPlayer();
    void LoadLocalProfile();
    void InitAdsQuest();
    void LoadAdsQuest();
    void InitSkillPoint();
    void LoadSkillData();
    void LoadDailyGift();
    void LoadHeroData();
    void InitHeroLineUp();
    void LoadNewDay();
    void LoadOfflineIncome();
    void LoadDailySalePackage();
    void LoadBoosterMachine();
    void InitStoneData();
    void LoadMine() { md.LoadMine(); }
    BigNumber GetOfflineIncome() const { return m_LastOfflineIncome; }
    bool IsGoodToShowPopupIncome() const;
    void ApplyOfflineGold(BigNumber amount);
    double GetTotalOfflineMinute() const { return m_TotalOfflineMinute; }

    // --- frame and day
    void Update();
    void UpdateTime();
    void ResetDailyFeature();
    void UpdatePause();
    void SetShowAdsPackNotify(bool isShow);
    bool IsGoodToShowAdsPackNotify() const { return IsShowAdsPackageNotify; }
    void ShowRateGame() { m_RateGameTime = 450.0; }
    bool IsGoodToRateGame() const;
    void SetRateGameState(int num);
    std::string GetTimeToNextDay() const;
    static bool IsNewDay(host::DateTime now, host::DateTime last);

    // --- currencies and level
    void AddGold(BigNumber amount, bool isUpdate);
    void ConsumeGold(BigNumber amount) override;
    // Having exactly the price is enough. This only tests; it takes nothing.
    bool IsEnoughGold(BigNumber price) const override { return m_Gold >= price; }
    BigNumber GetGold() const { return m_Gold; }
    void AddSkillPoint(BigNumber amount, bool isUpdate) override;
    void ConsumeExp(BigNumber amount) override;
    // EXP and skill points are one and the same amount: this test and GetEXP both read
    // m_SkillPoint.
    bool IsEnoughExp(BigNumber amount) const override { return m_SkillPoint >= amount; }
    BigNumber GetEXP() const { return m_SkillPoint; }
    void AddEssence(BigNumber amount, bool isUpdate);
    void ConsumeEssence(BigNumber amount, bool isUpdate);
    bool IsEnoughEssence(BigNumber amount) const { return m_Essence >= amount; }
    BigNumber GetEssence() const { return m_Essence; }
    // Changes cc and nothing more: no save and no message, so the caller has to see to those.
    void AddGem(int amount) { cc += amount; }
    void ConsumeGem(int amount) override;
    bool IsEnoughGem(int amount) const override { return cc >= amount; }
    int GetGem() const { return cc; }
    void AddLuckyStone(int amount, bool isUpdate);
    // The wallet interface's form without the flag, which stands for isUpdate = true.
    void AddLuckyStone(int amount) override { AddLuckyStone(amount, true); }
    void ConsumeLuckyStone(int amount, bool isUpdate);
    bool IsEnoughLuckyStone(int amount) const { return ls >= amount; }
    int GetLuckyStone() const { return ls; }
    bool LevelUp();
    void WaveDown();
    int GetCurrentLevel() const { return wv; }
    int GetPassedLevel() const override { return pw; }
    int GetPassedWorld() const;
    BigNumber GetGoldEarnFromLastWave() const override;
    // Level gates read pw, the passed level, not wv. This one opens at 30, while the strict tests
    // below open win streaks at 15 and the boss fight at 25.
    bool IsGoodToUnlockTalentTree() const { return pw >= 30; }
    // Either the flag or passed level 11 is enough. asp starts at 1, so a newly built profile has
    // the spin open.
    bool IsActiveSpin() const { return asp == 1 || pw > 10; }
    void ActiveSpin() override;
    bool IsUserTutorial() const { return v == 1; }
    bool IsGoodToActiveWinStreak() const { return pw > 14; }
    void IncreaseTryTimeBeforeWin(int level);
    int GetTryTimeBeforeWin(int level) const;
    void UpWinStreak();
    int GetWinStreak() const { return ws; }
    int GetPreviousWinStreak() const { return m_PreviousWinStreak; }
    // The streak bonuses start one after another and then hold together: a streak of 7 gives 25 on
    // attack and 25 on HP, while gold waits for 9 and EXP for 12.
    float GetBonusWinstreakAttack() const { return ws >= 3 ? 25.0f : 0.0f; }
    float GetBonusWinstreakHP() const { return ws >= 6 ? 25.0f : 0.0f; }
    float GetBonusWinstreakGold() const { return ws >= 9 ? 35.0f : 0.0f; }
    float GetBonusWinstreakEXP() const { return ws >= 12 ? 25.0f : 0.0f; }
    BigNumber CalculateTapDamage() const;
    // GetTapDamage returns the stored value, so this has to run after a change that affects the
    // damage.
    void UpdateTapDamage() { m_TapDamage = CalculateTapDamage(); }
    BigNumber GetTapDamage() const { return m_TapDamage; }
    bool IsAutoFight() const;
    void SetAutoFight(bool on);
    bool IsFirstTimeOpenWinBox() const;
    void MarkFirstTimeWinBox();

    // --- heroes and line-up
    HeroProfileData* GetHeroProfile(int id, Class classType) const { return heroes.GetHeroProfile(id, classType); }
    bool IsUnlockedHero(int id, Class classType) const;
    std::vector<HeroProfileData*> GetAllHeroProfiles() const;
    std::vector<HeroProfileData*> GetAllUnlockedHeroProfiles() const;
    int GetHeroPiece(int id, Class classType) const;
    HeroProfileData* UnlockHero(int id, Class classType, bool isSave, bool isConsumePiece);
    void UnlockHeroPack(int id, Class classType);
    void AddHeroPiece(int id, Class classType, int amount);
    void AddHeroToClassList(HeroProfileData& hero, Class classType) { heroes.AddToClassMap(hero, classType); }
    void LevelupHero(int id, Class classType);
    void RankUpHero(int id, Class classType);
    bool HasAnyHeroToUnlock(Class classType) const;
    const HeroDataConfig* GetRandomNotOwnedHero() const;
    int GetHighestHeroRank() const override;
    void UnlockAllHero();
    LineUpHero* GetLineUp(int slot);
    // Hands out the saved slots themselves. Changing a slot this way does not touch m_HeroLineUp,
    // which is a separate map.
    std::vector<LineUpHero>& GetLineUps() { return lu; }
    const std::map<int, HeroProfileData*>& GetHeroLineUp() const { return m_HeroLineUp; }
    void SetLineup(int slot, int heroID, Class classType, bool isChange = false);
    void FreeLineUpSlot(int slot);
    LineUpHero* GetFreeSlot();
    bool HasFreeLineUpSlot() const;
    void UnlockLineUpSlot(int slot);
    void UpdateHeroLineUp();
    ClassSkillTree* GetClassSkillTree(Class classType);
    const ClassSkillTree* GetClassSkillTree(Class classType) const;
    std::vector<ClassSkillTree*> GetClassSkillTrees();
    Skill* GetClassSkill(int id, Class classType);
    bool IsLearnSkill(int id, Class classType, int points) const;
    void UpdateSkillTreeBonusStats(Class classType);
    float GetBonusSkillTreeStat(StatType stat, Class classType) const override;
    void ResetSkillTree(Class classType);

    // --- equipment, stones, boxes, spins, daily gift
    std::vector<EquipItemData*> GetEquipItemDatas(EquipmentType et) const { return edm.GetItems(et); }
    std::vector<EquipItemData*> GetEquipItemDatas(Class c, EquipmentType et) const { return edm.GetItems(c, et); }
    std::vector<EquipItemData*> GetWeapons(Class c) const { return edm.GetItems(c, EquipmentType::WEAPON); }
    std::vector<EquipItemData*> GetHelmets(Class c) const { return edm.GetItems(c, EquipmentType::HELMET); }
    std::vector<EquipItemData*> GetArmors(Class c) const { return edm.GetItems(c, EquipmentType::ARMOR); }
    std::vector<EquipItemData*> GetBoots(Class c) const { return edm.GetItems(c, EquipmentType::BOOTS); }
    std::vector<EquipItemData*> GetUnUsingEquipItem() const { return edm.GetUnUsingItems(); }
    std::vector<EquipItemData*> GetUnUsingEquipItem(Class c) const { return edm.GetUnUsingItems(c); }
    std::vector<EquipItemData*> GetUnUsingWeapons(Class c) const { return edm.GetUnUsingWeapons(c); }
    std::vector<EquipItemData*> GetUnUsingHelmets(Class c) const { return edm.GetUnUsingHelmets(c); }
    std::vector<EquipItemData*> GetUnUsingArmors(Class c) const { return edm.GetUnUsingArmors(c); }
    std::vector<EquipItemData*> GetUnUsingBoots(Class c) const { return edm.GetUnUsingBoots(c); }
    EquipItemData* GetEquipmentItem(int inventoryID) const { return edm.GetItem(inventoryID); }
    EquipItemData* GetWeapon(int id) const { return edm.GetWeapon(id); }
    EquipItemData* GetHelmet(int id) const { return edm.GetHelmet(id); }
    EquipItemData* GetArmor(int id) const { return edm.GetArmor(id); }
    EquipItemData* GetBoots(int id) const { return edm.GetBoots(id); }
    EquipItemData* AddNewWeaponItem(int configID, Race race) { return edm.AddNewWeaponItem(configID, race); }
    EquipItemData* AddNewHelmetItem(int configID, Race race) { return edm.AddNewHelmetItem(configID, race); }
    EquipItemData* AddNewArmorItem(int configID, Race race) { return edm.AddNewArmorItem(configID, race); }
    EquipItemData* AddNewBootsItem(int configID, Race race) { return edm.AddNewBootsItem(configID, race); }
    void RemoveEquipmentItem(const EquipItemData& item);
    EquipItemData* AddNewItem(int configID, EquipmentType et, Race race);
    EquipItemData* AddNewItem(int configID, Item kind, Race race);
    void EquipItem(int inventoryID, EquipmentType et, HeroProfileData& hero);
    void EquipItem(int inventoryID, EquipmentType et, int heroID, Class classType);
    void UnEquipItem(EquipmentType et, HeroProfileData& hero);
    void UnEquipItem(int heroID, Class classType, EquipmentType et);
    void AutoEquipItems(HeroProfileData& hero) { edm.AutoEquipItems(hero); }
    void RankUpItem(int inventoryID, EquipmentType et, int totalValue);
    // Missions read this same total under another name, GetTotalUpgradeItem.
    void IncreaseUpgradeItemTime() { ++tu; }
    int GetTotalUpgradeItemTime() const { return tu; }
    void AddStoneToInventory(int stoneID, int amount);
    void ConsumeStoneFromInventory(int stoneID, int amount);
    // Returns copies, so editing them leaves the inventory as it was; changes go through
    // AddStoneToInventory and ConsumeStoneFromInventory.
    std::vector<StoneData> GetStoneInventory() const { return stones.GetStoneInventory(); }
    const StoneData* GetStoneDataFromInventory(int stoneID) const { return stones.GetStoneDataFromInventory(stoneID); }
    int GetStoneAmount(int stoneID) const { return stones.GetStoneAmount(stoneID); }
    // Changes the boxes in hand only. The totals of opened boxes, ton and toe, have their own
    // calls.
    void AddNormalBox(int amount) override { nb += amount; }
    void AddEpicBox(int amount) override { eb += amount; }
    void AddHeroBox(int amount) { hb += amount; }
    void AddEquipmentBox(int amount) { eib += amount; }
    int GetNormalBox() const { return nb; }
    int GetEpicBox() const { return eb; }
    int GetHeroBox() const { return hb; }
    int GetEquipmentBox() const { return eib; }
    int GetRemainingBox(BoxType type) const;
    void ConsumeBox(int amount, BoxType type);
    // The caller must have checked the count first, since nothing here stops nb at 0.
    void ConsumeNormalBox(int amount) { nb -= amount; }
    void ConsumeEpicBox(int amount) { eb -= amount; }
    void ConsumeHeroBox(int amount) { hb -= amount; }
    void ConsumeEquipmentBox(int amount) { eib -= amount; }
    // One box of any kind is enough: counts of 0, 1, 0 and 0 sum to 1 and give true.
    bool HasAnyBox() const { return nb + eb + hb + eib > 0; }
    void AddTotalOpennedNormalBox(int amount);
    void AddTotalOpennedEpicBox(int amount);
    int GetTotalOpenedNormalBox() const { return ton; }
    int GetTotalOpenedEpicBox() const { return toe; }
    int GetFreeBoxAmount() const { return trfb.cv; }
    void ConsumeFreeBox() { trfb.Consume(1); }
    // Gives the counter itself rather than a copy, so a Consume on it takes from the profile.
    TimeRefillUnit& GetFreeBoxRefill() { return trfb; }
    std::string GetFreeBoxRemainingTime() const { return trfb.GetTimeToNextAdd(3, ""); }
    bool IsGoodToOpenAdsNormalBox() const { return nbr.cv > 0; }
    void ConsumeAdsNormalBox() { nbr.Consume(1); }
    TimeRefillUnit& GetAdsNormalBoxRefill() { return nbr; }
    void IncreaseTotalOpenMysteryBox() { ++bh; }
    int GetTotalOpenedMysteryBox() const { return bh; }
    // The number only goes up from here; it starts at 1 in a newly built profile, and whoever
    // reads it must cope with any higher value.
    void ChangeBoxOfferType() { ++m_CurrentBoxOfferType; }
    int GetBoxOfferType() const { return m_CurrentBoxOfferType; }
    // rst is one of three separate spin counts; the free spins are in trfs and the ones for an ad
    // in ars.
    void AddRemainingSpinTime(int amount) override { rst += amount; }
    void ConsumeRemainingSpin(int amount);
    int GetRemainingSpinTime() const { return rst; }
    int GetFreeSpin() const { return trfs.cv; }
    void ConsumeFreeSpin() { trfs.Consume(1); }
    TimeRefillUnit& GetFreeSpinRefill() { return trfs; }
    int GetAdsSpin() const { return ars.cv; }
    void ConsumeAdsSpin() { ars.Consume(1); }
    TimeRefillUnit& GetAdsSpinRefill() { return ars; }
    void AddTotalSpinnedTime(int amount);
    int GetTotalSpinTime() const { return ts; }
    int GetSpinedLevel() const { return 1; }
    int GetFreeAdsGem() const { return gad.cv; }
    void ConsumeFreeAdsGem() { gad.Consume(1); }
    TimeRefillUnit& GetFreeAdsGemRefill() { return gad; }
    std::vector<ItemPackage> GetAllMisc() const;
    bool IsGoodToGetDailyGift() const;
    void ClaimDailyGift();
    int GetCurrentDailyGift() const { return dg; }

    // --- mines, boss fight, boosters, ad offers
    std::vector<MineData>& GetWorkingMineDatas() { return md.mds; }
    MineData* GetMineData(int floorID) { return md.GetMineData(floorID); }
    int GetMineIDByHero(int heroID, Class c) const { return md.GetMineIDByHero(heroID, c); }
    bool HasAnyMinesToClaim() const { return md.HasAnyMineToClaim(); }
    // The floor comes first here but last in md's call. The ids are plain ints, so a mistaken swap
    // of them would still compile.
    void AddHeroToMine(int floorID, int heroID, Class c) { md.AddHeroToMine(heroID, c, floorID); }
    void ClearAllHeroFromMine(int floorID) { md.ClearHero(floorID); }
    void ClaimMineBag(int floorID) { md.ClaimBag(floorID); }
    // With mu = 3, floors up to 3 are open and GetNextMineID gives 4.
    bool IsUnlockedMineFloor(int floorID) const { return mu >= floorID; }
    int GetNextMineID() const { return mu + 1; }
    int GetPassedMines() const { return mu; }
    // Opens the next floor without a condition; IsGoodToUnlockNextMineFloor is for the caller to
    // ask beforehand.
    void LevelUpMine() { ++mu; }
    bool IsGoodToUnlockNextMineFloor(int world) const;
    void SetSelectedMineID(int id) { m_SelectedMineID = id; }
    int GetSelectedMineID() const { return m_SelectedMineID; }
    int GetTotalMineTicket() const { return mtk.cv; }
    std::string GetTimeToNextMineTicket() const { return mtk.GetTimeToNextAdd(2, ""); }
    void AddMineTicket(int amount) { mtk.Add(amount); }
    void ConsumeMineTicket() { mtk.Consume(1); }
    TimeRefillUnit& GetMineTicketRefill() { return mtk; }
    bool IsGoodToFreeSpeedUp() const;
    void MarkFreeSpeedUp();
    bool IsReadyToActiveBossFightMode() const { return pw > 24; }
    // trb is the counter that LinkRecords also hands to bf, so both see the same number of raids.
    bool IsReadyToRaidBossFight() const { return trb.cv > 0; }
    std::string GetTimeToNextBossFight() const { return trb.GetTimeToNextAdd(2, ""); }
    TimeRefillUnit& GetBossFightRefill() { return trb; }
    // The pointer leads into the optional, so it must not be kept after bf is emptied.
    BossFightData* GetBossFightData() { return bf ? &*bf : nullptr; }
    bool IsInBossFight() const { return bf.has_value(); }
    void AcceptBossFight(const HeroDataConfig& config);
    void EndBossFight();
    void ClaimBossRewards();
    std::vector<ItemPackage> GetBossFightNewRewards() override;
    int GetTotalPlayedBossFight() const { return pbf; }
    void ActiveBooster(BoosterType type, double seconds);
    void AcceptAttackBooster(double seconds) { Accept(abt, seconds); }
    void AcceptGoldBooster(double seconds) { Accept(gbt, seconds); }
    void AcceptArmorBooster(double seconds) { Accept(arbt, seconds); }
    void AcceptAutoTapBooster(double seconds) { Accept(atbt, seconds); }
    BoosterTimeMachine* GetBoosterTimeMachine(BoosterType type);
    // Null means that no machine exists. A machine that exists may still have run out, so test
    // IsActive as well.
    BoosterTimeMachine* GetAttackBoosterTimeMachine() { return abt ? &*abt : nullptr; }
    BoosterTimeMachine* GetGoldBoosterTimeMachine() { return gbt ? &*gbt : nullptr; }
    BoosterTimeMachine* GetArmorBoosterTimeMachine() { return arbt ? &*arbt : nullptr; }
    BoosterTimeMachine* GetAutoTapBoosterTimeMachine() { return atbt ? &*atbt : nullptr; }
    // The presence test must come first, because an empty optional may not be dereferenced.
    bool IsActiveAttackBoosterTime() const { return abt && abt->IsActive(); }
    bool IsActiveGoldBoosterTime() const { return gbt && gbt->IsActive(); }
    bool IsActiveArmorBoosterTime() const { return arbt && arbt->IsActive(); }
    bool IsActiveAutoTapBoosterTime() const { return atbt && atbt->IsActive(); }
    // The text is empty both without a machine and after its time has run out, so it cannot tell
    // the two apart.
    std::string GetAttackBoosterRemainingTime() const { return abt ? abt->GetTimeRemaining() : ""; }
    std::string GetGoldBoosterRemainingTime() const { return gbt ? gbt->GetTimeRemaining() : ""; }
    std::string GetArmorBoosterRemainingTime() const { return arbt ? arbt->GetTimeRemaining() : ""; }
    std::string GetAutoTapBoosterRemainingTime() const { return atbt ? atbt->GetTimeRemaining() : ""; }
    // The bonus does not fade: it is 30 until the run ends and 0 after that.
    float GetBonusAttackBooster() const { return IsActiveAttackBoosterTime() ? 30.0f : 0.0f; }
    void ResetGoldAdsPackage();
    void ResetEssenceAdsPackage();
    void ResetItemAdsPackage();
    void ResetSpinAdsPackage();
    void InitGoldAdsPackage();
    void InitEssenceAdsPackage();
    void InitItemAdsPackage();
    void InitSpinAdsPackage();
    void CreateNewAdsPackage();
    AdsPackage* GetGoldAdsPackage() { return ga ? &*ga : nullptr; }
    AdsPackage* GetEssenceAdsPackage() { return ea ? &*ea : nullptr; }
    AdsPackage* GetItemAdsPackage() { return ia ? &*ia : nullptr; }
    AdsPackage* GetSpinAdsPackage() { return sa ? &*sa : nullptr; }
    // The pointer gives access to the quest in the profile, so Collect or Claim on it counts at
    // once; it is null while aqe is empty.
    AdsQuest* GetAdsQuestEpicBox() { return aqe ? &*aqe : nullptr; }
    AdsQuest* GetAdsQuestNormalBox() { return aqn ? &*aqn : nullptr; }
    AdsQuest* GetAdsQuestGem() { return aqg ? &*aqg : nullptr; }
    bool IsReadyAdsPackage() const;
    bool IsReadyToWatchAdsQuest() const;
    // A ladder or a quest is enough, and the quests are not asked when a ladder is ready.
    bool IsReadyToWatchAdsQuestAndPackage() const { return IsReadyAdsPackage() || IsReadyToWatchAdsQuest(); }
    bool HasAnyAdsPackToWatch() const;

    // --- daily sale and starter offer
    void CreateNewDailySale();
    // By reference, so marking an offer as bought through it is kept in the profile.
    std::vector<SalePackage>& GetSalePackages() { return sps; }
    void CreateNewIAPSalePackage();
    std::string GetIAPSaleRemainingTime() const { return isp ? isp->GetRemainingTime() : ""; }
    const IAPPackage* GetIAPSalePackage() const;
    bool IsBoughtStarterPack(const std::string& productID) const;
    bool IsBoughtStarterPack1() const { return st1 == 1; }
    bool IsBoughtStarterPack2() const { return st2 == 1; }
    bool IsBoughtStarterPack3() const { return st3 == 1; }
    bool IsBoughtStarterPack4() const { return st4 == 1; }
    // Taking the unit is what starts the period: once cv is at 0, IsInStarterPackTime is true
    // until the counter refills.
    void StartStarterPackTime() { stp.Consume(1); }
    bool IsInStarterPackTime() const { return stp.cv == 0; }
    // The time until the unit comes back is also the time the starter packs have left.
    std::string GetCurrentStarterPackTime() const { return stp.GetTimeToNextAdd(3, ""); }
    TimeRefillUnit& GetStarterPackRefill() { return stp; }
    std::vector<const IAPPackage*> GetDailyHeroPackages() const;
    static const std::array<const char*, 4>& StarterPackIDs();

    // --- mission records
    void AddKilledEnemy(int amount) override { atk += amount; }
    void AddKilledBoss(int amount) override { akb += amount; }
    void AddKilledBossFight(int amount) override { abfk += amount; }
    int GetTotalKilledEnemy() const override { return atk; }
    int GetTotalKilledBoss() const override { return akb; }
    int GetTotalBossFightKilled() const { return abfk; }
    // Same value as GetTotalBossFightKilled, under the name that a base class asks for.
    int GetTotalKilledBossFight() const override { return abfk; }
    int GetTotalLevelUpHero() const override { return alh; }
    int GetTotalSpinnedTime() const override { return ts; }
    // The spelling is fixed by the base class it overrides; GetTotalOpenedNormalBox returns the
    // same total.
    int GetTotalOpennedNormalBox() const override { return ton; }
    int GetTotalOpennedEpicBox() const override { return toe; }
    int GetTotalUpgradeItem() const override { return tu; }
    int GetTotalPlayDate() const { return td; }
    bool IsTutorialEnabled() const override { return v == 1; }
    int CountUnlockedHeroesAtLevel(int level) const override;
    int GetTotalAchievement() const override { return kTotalAchievement; }
    int GetAchievementLevel(int id) const override;
    void SetAchievementLevel(int id, int level);
    void LevelUpAchievement(int id) override;
    void CompleteAchievement(int id) override;
    bool IsCompletedAchievement(int id) const override;
    // Notify falls back to this call when no mission notifier takes the event.
    void NotifyDailyQuest(int target, const std::string& info);
    std::vector<std::shared_ptr<DailyQuest>> GetDailyQuests() const;
    // Copies the list but shares the quests: progress made on a quest shows in dlq, while adding
    // to the returned list does not.
    std::vector<std::shared_ptr<DailyQuest>> GetSavedDailyQuests() const override { return dlq; }
    // Replaces the whole list, so a quest left out of the new one is dropped from the save.
    void AcceptDailyQuest(std::vector<std::shared_ptr<DailyQuest>> quests) override { dlq = std::move(quests); }
    void AddDailyQuest(std::shared_ptr<DailyQuest> quest) { dlq.push_back(std::move(quest)); }
    void UpdateDailyQuestToData(int iud, std::shared_ptr<DailyQuest> quest) override;
    void ClaimDailyQuest(int subID);
    bool IsDailyQuestReadyToClaim() const;
    int GetTotalCompletedQuest() const;
    bool IsGoodToDoubleDailyQuestReward() const override { return false; }
    bool IsActiveLastQuest() const { return false; }
    // No null test is needed, since the constructor makes the manager.
    DailyQuestManager& GetDailyQuestManager() { return *m_DailyQuestManager; }
    const GameDataMissionData& GetMissionData() const { return *m_MissionData; }
    void SetQuests(std::vector<std::shared_ptr<Quest>> quests) { ql = std::move(quests); }
    // The interface's name for SetQuests: the old list goes and the new one takes its place.
    void SetQuestList(std::vector<std::shared_ptr<Quest>> quests) override { SetQuests(std::move(quests)); }
    void AddQuest(std::shared_ptr<Quest> quest) { ql.push_back(std::move(quest)); }
    void UpdateQuestToData(int iid, std::shared_ptr<Quest> quest) override;
    std::vector<std::shared_ptr<Quest>> GetQuestList() const override { return ql; }
    // Keeps one quest at a time, so the new one takes the old one's place; a null pointer leaves
    // the slot empty.
    void UpdateSkillPointQuest(std::shared_ptr<Quest> quest) { spq = std::move(quest); }
    std::shared_ptr<Quest> GetSkillPointQuest() const override { return spq; }
    void SetSkillPointQuest(std::shared_ptr<Quest> quest) override { UpdateSkillPointQuest(std::move(quest)); }
    void IncreaseQuestLevel() override { ++qlv; }
    int GetQuestLevel() const override { return qlv; }


private:
    void Notify(int mID, const std::string& info);
    ItemPackage Grant(const ItemPackage& package);
    void Trigger(std::string_view message) const;
    void SetupCounters(bool newPlayer);
    void LinkRecords();
    void RepairLineUp();
    AdsPackage MakeAdsPackage(Item kind, const std::vector<int>& amounts, const std::string& key) const;
    // Takes the optional itself rather than a machine, since the booster may not exist yet.
    static void Accept(std::optional<BoosterTimeMachine>& booster, double seconds);
    static ItemPackage RandomEquipment(Rarity rarity);
    // Private like the two after it, so outside code changes these amounts through the Add and
    // Consume calls.
    void SetGold(BigNumber amount);
    void SetSkillPoints(BigNumber amount);
    void SetEssence(BigNumber amount);

    // Members are destroyed in reverse order, so standing after heroes makes the registration go
    // before the list it refers to.
    host::Seam<OwnedHeroes>::Registration m_OwnedHeroes;
    std::unique_ptr<GameDataMissionData> m_MissionData;
    // Stands after m_MissionData so that it is destroyed before the data it was given.
    std::unique_ptr<DailyQuestManager> m_DailyQuestManager;
    host::DateTime m_LastDailyGiftTime{};
    host::DateTime m_LastPlayedDay{};
    // The price tests and getters read these numbers, not a saved text.
    BigNumber m_Gold, m_Essence, m_SkillPoint;
    BigNumber m_LastOfflineIncome;
    BigNumber m_TapDamage;
    // Points at hero records without owning them, so an entry must not outlive its record.
    std::map<int, HeroProfileData*> m_HeroLineUp;
    // While this is above 0, a save asked for with checkCooldown is skipped; each save that goes
    // ahead sets it back to 5.
    float m_SaveCooldownTime = 0.0f;
    int m_PreviousWinStreak = 0;
    int m_CurrentBoxOfferType = 1;
    int m_SelectedMineID = 1;
    double m_TotalOfflineMinute = 0.0;
    double m_TimeToActiveShowAdsPack = 0.0;
    // ShowRateGame sets this to 450.
    double m_RateGameTime = 0.0;
};

}  // namespace quintet
