/*
 * Checks a player's stored save through whole start-ups. A test writes or damages the text under
 * the save key, destroys the running manager, lets a frame pass, starts the game again and looks
 * at the profile that comes out. PlayerPrefs carries the state from one start to the next inside a
 * test. A missing key or a number out of range is mostly expected to be repaired, while text that
 * cannot be loaded must be kept under a key of its own as a new player is made. The later tests
 * cover the save cooldown and the language picked at start.
 */
#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "PlayerProfileFixture.h"
#include "host/app/Device.h"
#include "profile/missions/daily/DailyQuestManager.h"

namespace quintet::test {
namespace {

using nlohmann::json;

class ProfileSaveTest : public PlayerProfileTest {};

TEST_F(ProfileSaveTest, NewPlayerIsSavedAtOnceInDeclarationOrder) {
    StartGame();
    const std::string text = SavedText();
    ASSERT_FALSE(text.empty());
    // ordered_json keeps the keys in the order of the text. Plain json sorts them by name, so the
    // comparison below could not see a moved field.
    const auto saved = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    // Both the set of keys and their order are fixed here, so adding, dropping or moving a saved
    // field fails the test until this list follows.
    const std::vector<std::string> expected = {
        "prm", "pw",  "wv",  "cc",  "ls",  "es",   "igc",  "ex",   "OG",  "LOT", "dgt", "pd",  "atk", "akb",
        "abfk", "alh", "nb", "eb",  "hb",  "eib",  "ws",   "rst",  "ra",  "dd",  "vp",  "td",  "bh",  "ton",
        "toe", "ts",  "dg",  "st1", "st2", "st3",  "st4",  "qlv",  "btl", "mu",  "hwr", "har", "hhr", "hbr",
        "tu",  "v",   "asp", "hip", "pbf", "isp",  "spq",  "edm",  "bf",  "mtk", "gad", "trb", "bte", "trfb",
        "trfs", "ars", "stp", "nbr", "cp", "acs",  "cacs", "ql",   "scpd", "lu", "sd",  "dlq", "sps", "md",
        "ga",  "ea",  "ia",  "sa",  "aqe", "aqn",  "aqg",  "abt",  "gbt", "arbt", "atbt"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(saved["wv"], 1);
    EXPECT_EQ(saved["pw"], 0);
    EXPECT_EQ(saved["v"], 1);
    EXPECT_EQ(saved["asp"], 0);
    EXPECT_EQ(saved["igc"], "0");
    EXPECT_EQ(saved["es"], "0");
    EXPECT_EQ(saved["ex"], "0");
    // The corrupt-save test expects the same stamp under ".found", so both checks depend on the
    // clock the game starts with under test.
    EXPECT_EQ(saved["LOT"], "05/10/2025 10:00:00");
    EXPECT_EQ(saved["acs"], json(std::vector<int>(10, 0)));
    EXPECT_EQ(saved["cacs"], json(std::vector<int>(10, 0)));
    // Comparing the dumped text also fixes the key order inside each slot. Slot 1 holds the
    // warrior, and a cid of 0, as in slot 2, is also what an emptied slot reads as in the
    // missing-keys test.
    EXPECT_EQ(saved["lu"].dump(),
              R"([{"sid":1,"cid":1,"clt":1},{"sid":2,"cid":0,"clt":0},{"sid":3,"cid":-1,"clt":0},)"
              R"({"sid":4,"cid":-1,"clt":0},{"sid":5,"cid":-1,"clt":0}])");
    EXPECT_EQ(saved["isp"]["pid"], "starterpack");
    EXPECT_TRUE(saved["abt"].is_null());
    EXPECT_EQ(saved["cp"].size(), 4u);
    EXPECT_EQ(saved["sps"].size(), 4u);
    EXPECT_EQ(saved["dlq"].size(), static_cast<std::size_t>(DailyQuestManager::kQuestCount));
    EXPECT_EQ(saved["gad"]["tr"], 900);
    EXPECT_EQ(saved["aqe"]["g"], 5);
    // A count written as 5.0 would still compare equal to 5 above, so the number type is checked
    // separately. Only top-level values are looked at, not those inside nested records.
    for (const auto& [key, value] : saved.items()) EXPECT_FALSE(value.is_number_float()) << key;
}

TEST_F(ProfileSaveTest, AWholePlayedProfileRoundTripsAndASecondStartLoadsIt) {
    StartGame();
    PlayerProfile& p = Profile();
    p.AddGold(BigNumber(12345678), false);
    p.AddGem(77);
    p.AddEssence(BigNumber(40), false);
    // Seven pieces go in and the check after the restart finds two, so the unlock that follows has
    // to spend five and the save has to keep the remainder.
    p.AddHeroPiece(2, Class::MAGE, 7);
    p.UnlockHero(2, Class::MAGE, false, true);
    p.SetLineup(2, 2, Class::MAGE);
    p.AddStoneToInventory(3, 4);
    p.AcceptGoldBooster(600);
    p.AddNewItem(1, Item::WEAPON_ITEM, Race::ELF);
    for (int k = 0; k < 6; ++k) p.LevelUp();
    // Passing false stores at once whatever the cooldown says, so the text read next holds all the
    // changes above.
    p.SaveDataToLocal(false);
    const std::string first = SavedText();

    PlayerProfile copy;
    copy.ReadSaveText(first);
    // Reading the text into a separate profile and writing it again must give the same bytes. A
    // changed field that is written but not read back would return to its construction value and
    // show up here.
    EXPECT_EQ(copy.ToJsonString(), first);

    // A second start reads the same player back instead of making a new one.
    host::Destroy(m_Manager->gameObject());
    // The frame belongs between destroying the old manager and the new start, because a manager
    // created while another one lives destroys itself.
    m_Engine->RunFrame();
    StartGame();
    EXPECT_EQ(Profile().GetGem(), 77);
    EXPECT_EQ(Profile().GetGold().ToString(), BigNumber(12345678).ToString());
    EXPECT_EQ(Profile().GetHeroPiece(2, Class::MAGE), 2);
    // The lineup must hold the very hero record that the profile owns. An equal copy would fail,
    // since later changes to the hero would not reach it.
    EXPECT_EQ(Profile().GetHeroLineUp().at(2), Profile().GetHeroProfile(2, Class::MAGE));
    EXPECT_TRUE(Profile().IsActiveGoldBoosterTime());
    EXPECT_EQ(Profile().GetPassedLevel(), 6);
    EXPECT_EQ(m_Manager->corruptSaveKey(), "");
}

TEST_F(ProfileSaveTest, MissingExtraAndNullKeysTakeTheirConstructionValues) {
    StartGame();
    json text = json::parse(SavedText());
    // Absence comes in two forms, a key that is gone and a key that holds null, and both must end
    // in the construction value. The extra key must neither stop the load nor be written back.
    text.erase("bte");
    text.erase("bf");
    text["an extra key"] = 5;
    for (const char* key : {"edm", "md", "scpd", "sd", "sps", "ql", "dlq", "cp", "mtk", "gad", "isp", "aqn"})
        text[key] = nullptr;
    host::PlayerPrefs::SetString(PlayerProfile::kSaveKey, text.dump());
    host::Destroy(m_Manager->gameObject());
    m_Engine->RunFrame();
    StartGame();
    PlayerProfile& p = Profile();
    EXPECT_EQ(m_Manager->corruptSaveKey(), "");
    EXPECT_EQ(p.bte.tr, 600);
    EXPECT_EQ(p.bte.kv, "BT");
    EXPECT_EQ(p.mtk.mv, 5);
    EXPECT_TRUE(p.bf.has_value());
    ASSERT_TRUE(p.isp.has_value());
    // aqn was nulled and is rebuilt with 1, while aqe was left alone and keeps the 5 a new player
    // is saved with.
    EXPECT_EQ(p.aqn->g, 1);
    EXPECT_EQ(p.aqe->g, 5);
    EXPECT_TRUE(p.edm.eq.empty());
    // The warrior's record was dropped with `scpd`: its slot is emptied, logged.
    EXPECT_EQ(p.GetLineUp(1)->cid, 0);
    EXPECT_TRUE(Logged("without a record"));
    EXPECT_EQ(json::parse(p.ToJsonString()).count("an extra key"), 0u);
}

TEST_F(ProfileSaveTest, RepairsIndexesIntoRange) {
    StartGame();
    json text = json::parse(SavedText());
    text["qlv"] = -4;
    // Slot 2 comes before slot 1, slot 1 appears twice and slot 9 lies beyond the five. The load
    // has to sort this into slots 1 to 5, keeping cid 1 in slot 1, dropping the surplus entries
    // and filling the absent slot 3 with cid -1.
    text["lu"] = json::parse(R"([{"sid":2,"cid":0,"clt":0},{"sid":1,"cid":1,"clt":1},{"sid":1,"cid":1,"clt":1},{"sid":9,"cid":3,"clt":2}])");
    // The same hero recorded twice has to shrink back to one record.
    text["scpd"].push_back(text["scpd"][0]);
    // Counts the game spends without a check can be written below 0; they must not cost the save.
    text["nb"] = -1;
    text["ls"] = -2;
    // This amount is stored as text, so the negative number sits inside a string and needs its own
    // repair.
    text["es"] = "-5";
    host::PlayerPrefs::SetString(PlayerProfile::kSaveKey, text.dump());
    host::Destroy(m_Manager->gameObject());
    m_Engine->RunFrame();
    StartGame();
    PlayerProfile& p = Profile();
    EXPECT_EQ(p.qlv, 0);
    ASSERT_EQ(p.lu.size(), 5u);
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(p.lu[static_cast<std::size_t>(slot - 1)].sid, slot);
    EXPECT_EQ(p.lu[0].cid, 1);
    EXPECT_EQ(p.lu[2].cid, -1);
    EXPECT_EQ(p.heroes.scpd.size(), 1u);
    EXPECT_EQ(p.nb, 0);
    EXPECT_EQ(p.ls, 0);
    EXPECT_EQ(p.es, "0");
    EXPECT_EQ(p.v, 1);
    // An empty key means that the save was repaired in place and not set aside as corrupt.
    EXPECT_EQ(m_Manager->corruptSaveKey(), "");
}

// A value out of range inside a nested record is brought into range with one warning line; the
// player keeps the rest of the save.
TEST_F(ProfileSaveTest, NestedValuesOutOfRangeAreRepairedWithOneWarningEach) {
    struct Case {
        std::string path;  // JSON pointer of the damaged value; "/hero/" is the warrior's record
        json read;
        std::string warning;
        // Fetches the repaired field from the profile of the current start. Each case restarts the
        // game, so a pointer taken before the loop would belong to a destroyed manager's profile.
        std::function<int(PlayerProfile&)> kept;
        int expected;
    };
    // Dereferences without a null check, so the warrior's record has to survive each repair.
    const auto hero = [](PlayerProfile& p) -> HeroProfileData& { return *p.GetHeroProfile(1, Class::WARRIOR); };
    const std::vector<Case> cases = {
        {"/hero/lv", 5000, R"(hero 1 of class 1: "lv" of 5000 read as 100)", [&](auto& p) { return hero(p).lv; }, 100},
        {"/hero/lv", -3, R"(hero 1 of class 1: "lv" of -3 read as 1)", [&](auto& p) { return hero(p).lv; }, 1},
        {"/hero/rk", 9, R"(hero 1 of class 1: "rk" of 9 read as 5)", [&](auto& p) { return hero(p).rk; }, 5},
        {"/hero/p", -5, R"(hero 1 of class 1: "p" of -5 read as 0)", [&](auto& p) { return hero(p).p; }, 0},
        {"/hero/sk/1", 50, R"(hero 1 of class 1: "sk[1]" of 50 read as 10)",
         [&](auto& p) { return hero(p).sk[1]; }, 10},
        {"/hero/sk/0", -1, R"(hero 1 of class 1: "sk[0]" of -1 read as 0)", [&](auto& p) { return hero(p).sk[0]; }, 0},
        {"/sd/0/a", -3, R"(stone 3: "a" of -3 read as 0)", [](auto& p) { return p.GetStoneAmount(3); }, 0},
        {"/ws", -4, R"("ws" of -4 read as 0)", [](auto& p) { return p.ws; }, 0},
    };
    StartGame();
    // Gives "/sd/0/a" a stack to point at, and that stack must be stone 3 to match the warning.
    // The 77 gems added next are the witness that the rest of the save is kept.
    Profile().AddStoneToInventory(3, 4);
    Profile().AddGem(77);
    Profile().SaveDataToLocal(false);
    const json base = json::parse(SavedText());
    std::size_t warrior = 0;
    // The warrior's place in the list is searched for and not assumed. If there is no such record
    // the loop stops at the size and the assertion below ends the test.
    while (warrior < base["scpd"].size() && !(base["scpd"][warrior]["cid"] == 1 && base["scpd"][warrior]["clt"] == 1))
        ++warrior;
    ASSERT_LT(warrior, base["scpd"].size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " = " + c.read.dump());
        std::string path = c.path;
        // The six characters of "/hero/" give way to the real path. With the warrior at index 0,
        // "/hero/sk/1" becomes "/scpd/0/sk/1".
        if (path.starts_with("/hero/")) path.replace(0, 6, "/scpd/" + std::to_string(warrior) + "/");
        // Each case starts from the undamaged text, so exactly one value is wrong at a time and
        // one warning can be expected.
        json text = base;
        text[json::json_pointer(path)] = c.read;
        host::PlayerPrefs::SetString(PlayerProfile::kSaveKey, text.dump());
        host::Destroy(m_Manager->gameObject());
        m_Engine->RunFrame();
        // Clearing just before the start leaves only this load's messages to count. Two lines for
        // one repair fail the case as surely as none.
        m_Capture->Clear();
        StartGame();
        EXPECT_EQ(m_Manager->corruptSaveKey(), "");
        EXPECT_EQ(c.kept(Profile()), c.expected);
        EXPECT_EQ(Profile().GetGem(), 77) << "the rest of the save is kept";
        int lines = 0;
        for (const auto& entry : m_Capture->Entries())
            if (entry.text.find("PlayerProfile: " + c.warning) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << c.warning;
    }
}

TEST_F(ProfileSaveTest, ACorruptSaveIsKeptAsideAndNeverOverwritten) {
    // Each pair holds the raw save text and a part of the error it must log. Only the first is
    // broken JSON; the others parse, or nest too deeply, but do not fit the profile. A negative
    // "cc" rejects the whole save here, whereas a negative "nb" or "ls" is repaired in the range
    // test.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"wv\":", "does not parse"},
        {"[1,2,3]", "not an object"},
        {R"({"wv":"five"})", "wrong type"},
        {R"({"wv":0})", "\"wv\" is out of range"},
        {R"({"cc":-5})", "\"cc\" is out of range"},
        {R"({"igc":"lots"})", "not a number"},
        {R"({"pw":99999999999})", "out of range"},
        {R"({"pw":1.5})", "not a whole number"},
        {R"({"LOT":"yesterday"})", "cannot be read"},
        {R"({"scpd":{"a":1}})", "not a list"},
        {R"({"mtk":{"cv":-2}})", "negative count"},
        // 30,000 arrays deep (60 KB): the checks that walk the text would overflow the stack.
        {R"({"cp":)" + std::string(30000, '[') + std::string(30000, ']') + "}", "nests deeper than 64 levels"},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].first);
        m_Capture->Clear();
        host::PlayerPrefs::SetString(PlayerProfile::kSaveKey, cases[k].first);
        // The first case has no manager yet, because this test writes its save before the first
        // start.
        if (m_Manager != nullptr) {
            host::Destroy(m_Manager->gameObject());
            m_Engine->RunFrame();
        }
        StartGame();
        // The copies stay in PlayerPrefs through the loop, so their numbers go up by one per case.
        // The third text, with k at 2, has to land under the prefix followed by 3.
        const std::string key = std::string(ProfileManager::kCorruptKeyPrefix) + std::to_string(k + 1);
        EXPECT_EQ(m_Manager->corruptSaveKey(), key);
        EXPECT_EQ(host::PlayerPrefs::GetString(key), cases[k].first);
        EXPECT_EQ(host::PlayerPrefs::GetString(key + ".found"), "05/10/2025 10:00:00");
        EXPECT_TRUE(m_Capture->Contains(cases[k].second, host::LogLevel::Error));
        EXPECT_TRUE(m_Capture->Contains(key));
        // The new player was saved; every earlier copy is still there as it was.
        EXPECT_EQ(json::parse(SavedText())["v"], 1);
        for (std::size_t j = 0; j <= k; ++j)
            EXPECT_EQ(host::PlayerPrefs::GetString(std::string(ProfileManager::kCorruptKeyPrefix) + std::to_string(j + 1)),
                      cases[j].first);
    }
}

TEST_F(ProfileSaveTest, TruncatedAndMutatedSavesNeverCrashAndAreKeptAsideWhenTheyDoNotLoad) {
    StartGame();
    Profile().AddHeroPiece(3, Class::RANGER, 2);
    Profile().AcceptAttackBooster(900);
    Profile().SaveDataToLocal(false);
    const std::string good = SavedText();
    // The fixed seed repeats the same damage on each run. The distributions are not specified bit
    // for bit by the C++ standard, so another standard library may damage the text differently.
    std::mt19937 random(7);
    int kept = 0, loaded = 0;
    for (int trial = 0; trial < 120; ++trial) {
        std::string text = good;
        // Even trials cut the text to between one character and one short of its full length, so
        // it is neither empty nor whole. Odd trials overwrite three characters in place, which may
        // hit the same spot twice or change nothing.
        if (trial % 2 == 0) {
            text.resize(std::uniform_int_distribution<std::size_t>(1, good.size() - 1)(random));
        } else {
            for (int m = 0; m < 3; ++m) {
                const auto at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
                // Indexes 0 to 20 cover the 21 characters of the string. They are mostly digits
                // and JSON punctuation, so some damaged texts still parse and reach the checks
                // behind the parser.
                text[at] = "0123456789-.\"{}[],:ae"[std::uniform_int_distribution<int>(0, 20)(random)];
            }
        }
        host::PlayerPrefs::SetString(PlayerProfile::kSaveKey, text);
        host::Destroy(m_Manager->gameObject());
        m_Engine->RunFrame();
        StartGame();
        ASSERT_NE(ProfileManager::MyProfile(), nullptr);
        if (m_Manager->corruptSaveKey().empty()) {
            ++loaded;
        } else {
            ++kept;
            EXPECT_EQ(host::PlayerPrefs::GetString(m_Manager->corruptSaveKey()), text);
        }
        // A few frames let the game run on the loaded profile, so damage that passes the load but
        // breaks later updates can show as well.
        m_Engine->RunFrames(3);
    }
    // All 60 cut texts must be set aside, since an object without its closing brace does not
    // parse. More than 60 therefore needs at least one overwritten text to be refused too.
    EXPECT_GT(kept, 60);
    EXPECT_EQ(kept + loaded, 120);
}

TEST_F(ProfileSaveTest, TheCooldownLetsOneSaveThroughInFiveSeconds) {
    StartGame();
    PlayerProfile& p = Profile();
    // At 60 frames a second this is about 6.7 seconds, longer than the five-second cooldown.
    m_Engine->RunFrames(400);  // past the new player's save
    int stores = 0;
    std::string last = SavedText();
    auto saveWithCooldown = [&] {
        // The extra gem makes the profile differ from the stored text. Without it a save that went
        // through would leave the same text and not be counted.
        p.AddGem(1);
        p.SaveDataToLocal(true);
        if (SavedText() != last) ++stores;
        last = SavedText();
    };
    saveWithCooldown();
    m_Engine->RunFrames(180);  // 3 s
    saveWithCooldown();
    EXPECT_EQ(stores, 1);
    m_Engine->RunFrames(180);  // 6 s after the first
    saveWithCooldown();
    EXPECT_EQ(stores, 2);
    p.AddGem(1);
    // Only about one frame's worth of cooldown has passed at most since the last store, so a save
    // that respected it would leave this gem out of the text.
    p.SaveDataToLocal(false);  // without the cooldown it always stores, and restarts it
    EXPECT_EQ(json::parse(SavedText())["cc"], p.GetGem());
    EXPECT_FLOAT_EQ(p.GetSaveCooldown(), 5.0f);
}

}  // namespace
}  // namespace quintet::test

namespace quintet::test {
namespace {

class ProfileLanguageTest : public PlayerProfileTest {};

TEST_F(ProfileLanguageTest, AHindiCultureGetsHindiWhateverItsSystemLanguage) {
    // The override has to be in place before the start that reads it. System language and culture
    // disagree on purpose, so Hindi can only come from "hi-IN".
    host::DeviceOverride device(host::SystemLanguage::French, "hi-IN");
    StartGame();
    EXPECT_EQ(GameData::GetCurrentLanguage(), LANGUAGE_ID::HI);
    EXPECT_EQ(host::PlayerPrefs::GetInt("key_first_check_language"), 1);
}

TEST_F(ProfileLanguageTest, ALanguageWithoutATableIsPickedAgainNextStart) {
    host::DeviceOverride device(host::SystemLanguage::Arabic, "ar-EG");
    StartGame();
    // The Hindi start leaves 1 under this key once a language is settled. With 0 here the choice
    // stays open.
    EXPECT_EQ(host::PlayerPrefs::GetInt("key_first_check_language"), 0);
}

}  // namespace
}  // namespace quintet::test
