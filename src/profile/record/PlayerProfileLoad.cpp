/*
 * Brings a player profile to a playable state, from scratch through CreateNewPlayer or from saved
 * fields through LoadLocalProfile. Both paths load heroes before the line-up points at them, and
 * build the line-up before tap damage is computed from it. The day check comes after the ad offers
 * are set up, because a new day replaces them. Saved dates pass through ParsedOrNow, so an
 * unreadable one becomes the present time and does not stop the load.
 */
#include "profile/record/PlayerProfile.h"

#include "core/DateText.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/app/Device.h"
#include "host/log/Log.h"
#include "host/storage/PlayerPrefs.h"
#include "profile/missions/daily/DailyQuestManager.h"
#include "profile/tables/ProfileTables.h"
#include "profile/save/SaveFields.h"

namespace quintet {

namespace {

// The flag is stored only after a text is loaded. If GameData is not there yet or has no entry for
// the device language, the next call tries again.
void PickLanguage() {
    if (host::PlayerPrefs::GetInt("key_first_check_language", 0) != 0) return;
    GameData* data = GameData::m_Instance;
    if (data == nullptr) return;
    if (host::Device::CultureName() == "hi-IN") {
        data->LoadGameText(LANGUAGE_ID::HI);
        host::PlayerPrefs::SetInt("key_first_check_language", 1);
        return;
    }
    if (const LanguageInfo* info = data->GetLanguageInfo(host::Device::Language())) {
        data->LoadGameText(info->languageID);
        host::PlayerPrefs::SetInt("key_first_check_language", 1);
    }
}

// Rewrites the text in place when it is empty or unreadable, so the saved field behind the
// reference holds a usable date too.
host::DateTime ParsedOrNow(std::string& text) {
    if (text.empty()) text = NowText();
    if (const auto time = DateText::Parse(text)) return *time;
    host::Log::Error("PlayerProfile: date \"" + text + "\" cannot be read; counting from now");
    text = NowText();
    return host::Clock::Now();
}

}  // namespace

// Loaded counters are configured in place by Setup, not replaced. LoadLocalProfile calls this
// before their Load, so the keys are known by then.
void PlayerProfile::SetupCounters(bool newPlayer) {
    if (newPlayer) {
        mtk = TimeRefillUnit(900, 5, 5, kMineTicketKey, Messages::MTK, "");
        gad = TimeRefillUnit(900, 1, 1, kFreeAdsGemKey, Messages::GAD, "");
        trb = TimeRefillUnit(1800, 1, 1, "BossFight", Messages::UpdateBF, "");
        trfb = TimeRefillUnit(14400, 1, 1, "BoxTime", Messages::UpdateBox, "");
        trfs = TimeRefillUnit(7200, 1, 1, "SpinTime", Messages::UpdateSpin, "");
        ars = TimeRefillUnit(300, 1, 1, kAdsSpinKey, Messages::UpdateSpin, "");
        stp = TimeRefillUnit(345600, 1, 1, "ST", "", "");
        nbr = TimeRefillUnit(7200, 1, 1, "NB", "", "");
        return;
    }
    mtk.Setup(900, 5, 5, kMineTicketKey, Messages::MTK, "");
    gad.Setup(1800, 1, 1, kFreeAdsGemKey, Messages::GAD, "");
    trb.Setup(1800, 1, 1, "BossFight", Messages::UpdateBF, "");
    trfb.Setup(14400, 1, 1, "BoxTime", Messages::UpdateBox, "");
    trfs.Setup(7200, 1, 1, "SpinTime", Messages::UpdateSpin, "");
    ars.Setup(600, 1, 1, kAdsSpinKey, Messages::UpdateSpin, "");
    stp.Setup(345600, 1, 1, "ST", "", "");
    nbr.Setup(3600, 1, 1, "NB", "", "");
}

// m_DailyQuestManager must be set before this runs. pw is set early because the gold ad offer
// derives its amounts from the passed world.
void PlayerProfile::CreateNewPlayer() {
    PickLanguage();
    SetupCounters(true);
    dg = 1;
    td = 0;
    mu = 0;
    pw = 0;
    wv = 1;
    v = 1;
    asp = 0;
    SetGold(BigNumber());
    SetSkillPoints(BigNumber());
    SetEssence(BigNumber());
    edm.Load();
    InitAdsQuest();
    InitSkillPoint();
    LoadSkillData();
    LoadDailyGift();
    bf.emplace();
    LinkRecords();
    bf->Load();
    lu.clear();
    for (int slot = 1; slot <= kLineUpSlots; ++slot) lu.push_back(LineUpHero{slot, -1, Class::NONE});
    UnlockLineUpSlot(1);
    UnlockLineUpSlot(2);
    acs.assign(kTotalAchievement, 0);
    cacs.assign(kTotalAchievement, 0);
    CreateNewIAPSalePackage();
    UnlockHero(1, Class::WARRIOR, false, false);
    SetLineup(1, 1, Class::WARRIOR, false);
    LoadHeroData();
    InitHeroLineUp();
    InitGoldAdsPackage();
    InitEssenceAdsPackage();
    InitItemAdsPackage();
    InitSpinAdsPackage();
    LoadNewDay();
    m_CurrentBoxOfferType = 1;
    m_PreviousWinStreak = ws;
    // When pd is empty, LoadNewDay takes today as the last day and resets nothing, so the first
    // quest list and daily sale are made here.
    m_DailyQuestManager->CreateNewQuestList();
    CreateNewDailySale();
    m_TapDamage = CalculateTapDamage();
}

void PlayerProfile::LoadLocalProfile() {
    PickLanguage();
    edm.Load();
    SetupCounters(false);
    for (TimeRefillUnit* counter : {&mtk, &gad, &trfs, &ars, &trfb, &trb, &stp, &nbr}) counter->Load();
    // An empty balance text counts as 0. The setters also write the text back, so it matches the
    // live amount.
    SetGold(BigNumber(igc.empty() ? std::string("0") : igc));
    SetSkillPoints(BigNumber(ex.empty() ? std::string("0") : ex));
    if (es.empty()) es = "0";
    SetEssence(BigNumber(es));
    if (acs.size() < kTotalAchievement) acs.resize(kTotalAchievement, 0);
    if (cacs.size() < kTotalAchievement) cacs.resize(kTotalAchievement, 0);
    LoadAdsQuest();
    LoadSkillData();
    LoadHeroData();
    LoadDailyGift();
    RepairLineUp();
    InitHeroLineUp();
    InitGoldAdsPackage();
    InitEssenceAdsPackage();
    InitItemAdsPackage();
    InitSpinAdsPackage();
    LoadOfflineIncome();
    if (!bf) {
        host::Log::Warning("PlayerProfile: the save has no boss record; a new one is made");
        bf.emplace();
    }
    LinkRecords();
    bf->Load();
    // Comes before the daily sale is loaded and ws is copied, so both see the state after a
    // possible daily reset.
    LoadNewDay();
    md.LoadMine();
    LoadDailySalePackage();
    LoadBoosterMachine();
    m_CurrentBoxOfferType = 1;
    m_PreviousWinStreak = ws;
    if (!isp) CreateNewIAPSalePackage();
    m_TapDamage = CalculateTapDamage();
    m_DailyQuestManager->Load();
    InitStoneData();
}

// Looks up each slot number from 1 to 5 and keeps the first entry found, so duplicates, foreign
// numbers and wrong order disappear. Heroes must be loaded first, because a slot whose hero has no
// record is emptied.
void PlayerProfile::RepairLineUp() {
    if (qlv < 0) {
        host::Log::Warning("PlayerProfile: quest level " + std::to_string(qlv) + " read as 0");
        qlv = 0;
    }
    // Five slots numbered 1 to 5 in order, whatever the save held.
    std::vector<LineUpHero> repaired;
    for (int slot = 1; slot <= kLineUpSlots; ++slot) {
        const auto it = std::find_if(lu.begin(), lu.end(), [slot](const LineUpHero& s) { return s.sid == slot; });
        // A cid above 0 names a hero, 0 is an open slot without one, and -1 a slot not yet
        // unlocked. A missing slot 1 or 2 comes back open, the others locked.
        LineUpHero entry = it != lu.end() ? *it : LineUpHero{slot, slot <= 2 ? 0 : -1, Class::NONE};
        if (it == lu.end()) host::Log::Warning("PlayerProfile: line-up slot " + std::to_string(slot) + " was missing");
        if (entry.cid < -1) entry.cid = -1;
        if (entry.cid > 0) {
            // Id and class together identify a hero, and the earlier slot keeps it. If slots 1 and
            // 3 both hold hero 4 as a mage, slot 3 is emptied; a ranger with id 4 and its own
            // record could stay.
            const bool taken = std::any_of(repaired.begin(), repaired.end(), [&](const LineUpHero& s) {
                return s.cid == entry.cid && s.clt == entry.clt;
            });
            if (taken || GetHeroProfile(entry.cid, entry.clt) == nullptr) {
                host::Log::Error("PlayerProfile: line-up slot " + std::to_string(slot) + " names hero " +
                                 std::to_string(entry.cid) + " of class " +
                                 std::to_string(static_cast<int>(entry.clt)) +
                                 (taken ? " a second time" : " without a record") + "; the slot is emptied");
                entry.cid = 0;
                entry.clt = Class::NONE;
            }
        }
        repaired.push_back(entry);
    }
    if (lu.size() != repaired.size()) host::Log::Warning("PlayerProfile: the line-up is rebuilt to five slots");
    lu = std::move(repaired);
}

void PlayerProfile::InitAdsQuest() {
    aqe.emplace();
    aqe->Init(1, 5, 180, 1);
    aqn.emplace();
    aqn->Init(2, 1, 600, 5);
    aqg.emplace();
    aqg->Init(3, 1, 43200, 1);
    for (AdsQuest* quest : {&*aqe, &*aqn, &*aqg}) quest->SetReadyTriggerName(Messages::UAds);
    aqe->m_ItemPackage = ItemPackage(Item::EPIC_BOX, 1);
    aqn->m_ItemPackage = ItemPackage(Item::NORMAL_BOX, 1);
    aqg->m_ItemPackage = ItemPackage(Item::GEM, 50);
}

// One missing quest makes all three start over. Trigger names and rewards are set after Load, so
// the values here win over whatever it restored.
void PlayerProfile::LoadAdsQuest() {
    if (!aqe || !aqn || !aqg) InitAdsQuest();
    aqe->SetAdsCooldownTime(180);
    aqe->Load();
    aqe->SetReadyTriggerName(Messages::UAds);
    aqe->m_ItemPackage = ItemPackage(Item::EPIC_BOX, 1);
    aqn->SetAdsCooldownTime(600);
    aqn->l = 5;
    aqn->Load();
    aqn->SetReadyTriggerName(Messages::UAds);
    aqn->m_ItemPackage = ItemPackage(Item::NORMAL_BOX, 1);
    aqg->Load();
    aqg->SetReadyTriggerName(Messages::UAds);
    aqg->m_ItemPackage = ItemPackage(Item::GEM, 50);
}

// Appends without clearing, so cp must be empty. LoadSkillData walks these trees and has to come
// after.
void PlayerProfile::InitSkillPoint() {
    for (Class c : {Class::WARRIOR, Class::RANGER, Class::MAGE, Class::PRIEST}) cp.emplace_back(c);
}

void PlayerProfile::LoadSkillData() {
    for (ClassSkillTree& tree : cp) tree.LoadSkillData();
}

void PlayerProfile::LoadDailyGift() { m_LastDailyGiftTime = ParsedOrNow(dgt); }

void PlayerProfile::LoadHeroData() {
    HeroProfileLinks links;
    links.equipment = &edm;
    links.talents = this;
    links.wallet = this;
    heroes.Load(links);
}

// A slot without a hero still gets an entry, holding nullptr, so readers must test for it as
// CalculateTapDamage does.
void PlayerProfile::InitHeroLineUp() {
    m_HeroLineUp.clear();
    for (const LineUpHero& slot : lu) {
        HeroProfileData* hero = slot.cid > 0 ? GetHeroProfile(slot.cid, slot.clt) : nullptr;
        if (hero != nullptr) hero->slotID = slot.sid;
        m_HeroLineUp[slot.sid] = hero;
    }
}

void PlayerProfile::LoadNewDay() {
    m_LastPlayedDay = ParsedOrNow(pd);
    if (IsNewDay(host::Clock::Now(), m_LastPlayedDay)) ResetDailyFeature();
}

// Adds the income since LOT to what OG still held: 300 stored and 200 earned since then give 500,
// which is written back.
void PlayerProfile::LoadOfflineIncome() {
    host::DateTime last = ParsedOrNow(LOT);
    m_LastOfflineIncome = BigNumber(OG.empty() ? std::string("0") : OG);
    // A clock set back gives no time away, never a negative income.
    const double away = SecondsSince(last);
    // Income counts whole seconds, the minutes keep the fraction: 90.7 seconds away pay for 90 and
    // give about 1.51 minutes.
    m_LastOfflineIncome = m_LastOfflineIncome + ProfileTables().GetOfflineIncome(pw, std::floor(away));
    OG = m_LastOfflineIncome.ToString();
    m_TotalOfflineMinute = away / 60.0;
}

void PlayerProfile::LoadDailySalePackage() {
    for (SalePackage& sale : sps) sale.Load();
}

void PlayerProfile::LoadBoosterMachine() {
    for (auto* booster : {&abt, &gbt, &arbt, &atbt})
        if (*booster) (*booster)->Load();
}

void PlayerProfile::InitStoneData() {
    std::erase_if(stones.sd, [](const StoneData& stone) { return stone.i == 0; });
}

// The limits are exclusive: exactly 5 minutes, an income of 100 or a pw of 5 shows nothing.
bool PlayerProfile::IsGoodToShowPopupIncome() const {
    return m_TotalOfflineMinute > 5.0 && m_LastOfflineIncome > BigNumber(100) && pw > 5;
}

// OG is cleared with the live figure; otherwise the next LoadOfflineIncome would add the claimed
// gold again.
void PlayerProfile::ApplyOfflineGold(BigNumber amount) {
    AddGold(amount, true);
    m_LastOfflineIncome = BigNumber();
    OG = "0";
    LOT = LatestTimeText(LOT);
}

}  // namespace quintet
