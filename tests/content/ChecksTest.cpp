/*
 * Proves that the content checks report faults, by breaking a copy of the real assets in one place
 * at a time. For every entry in the fault table the copy is restored, one JSON file is edited, and
 * the files are loaded and put through the checks. The text of all findings must then contain the
 * expected message. The authored assets are only read; edits go to a directory under the system's
 * temporary path.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content/Checks.h"
#include "content/ContentFiles.h"

using namespace quintet;

namespace quintet::content {
namespace {

namespace fs = std::filesystem;

// A copy of the authored set with one file spoilt, to show that the checks catch the
// fault and name it the way its author would look for it.
class ChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id too: other builds on the machine run the same test at the same time.
        m_Root = fs::temp_directory_path() /
                 ("quintet-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        Restore();
    }

    // A fresh, unspoilt copy.
    void Restore() {
        // The old copy has to go first: fs::copy without an overwrite option fails on files that
        // already exist.
        fs::remove_all(m_Root);
        // ContentFiles looks for tools/texts beside the assets directory, so the copy keeps that
        // shape.
        fs::create_directories(m_Root / "tools" / "texts");
        fs::copy(ContentFiles::AssetsRoot(), m_Root / "assets", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(m_Root); }

    // Rewrites one file, given relative to assets, through a callback that edits the parsed
    // document in place. The callback may assume that the file exists and parses.
    void Spoil(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        const fs::path path = m_Root / "assets" / file;
        nlohmann::json document;
        // The stream is a temporary and is closed at the end of this statement, before the same
        // path is opened for writing.
        std::ifstream(path) >> document;
        change(document);
        // Also a temporary, so the text is flushed to disk before AllFindings reads the file
        // again.
        std::ofstream(path) << document.dump();
    }

    // Loads the copy afresh on each call and returns the findings of loading and checking as one
    // text. The findings object comes first because the ContentFiles constructor already writes to
    // it.
    std::string AllFindings() {
        Findings findings;
        const ContentFiles files(m_Root / "assets", findings);
        // A plain list of function pointers: a new check declared in Checks.h takes part in this
        // test only once it is added here.
        for (auto check : {CheckHeroes, CheckHeroProgression, CheckWeapons, CheckTalents, CheckEnemies, CheckLayouts,
                           CheckEquipment, CheckRewards, CheckStones, CheckMines, CheckMissions, CheckStats,
                           CheckTexts, CheckRegistries, CheckUnits, CheckFiring, CheckStatSources}) {
            check(files, findings);
        }
        return findings.Text(1000);
    }

    // The parent of the copied assets directory, unique to the test name and the process.
    fs::path m_Root;
};

// The file to spoil, the edit to make, and a piece of the message that must appear. The piece is
// matched as a substring, so it may leave out the start or the end of the finding.
struct Fault {
    const char* file;
    std::function<void(nlohmann::json&)> change;
    const char* expected;
};

// Edits count rows from 0 while findings count from 1, so rows[12] is reported as row 13. Messages
// also carry ids and values of the authored data, such as id 203, so changing those rows means
// changing the expected text here.
TEST_F(ChecksTest, EachFaultIsNamedByFileAndRow) {
    // Table cells are texts, so a spoilt number is written as "9"; layouts hold real numbers,
    // hence the bare 2 for an amount. Some values sit just past a limit: 41 against the strongest
    // LIGHTING of 40, or a bullet speed of 0.5, which covers 1 unit in 2 s.
    const Fault faults[] = {
        {"tables/Ranger.json", [](nlohmann::json& rows) { rows[2]["Race"] = "orc"; },
         "Ranger row 3 (id 3) is of race \"orc\""},
        {"tables/HeroSkill.json", [](nlohmann::json& rows) { rows[12]["Weapon"] = "9"; },
         "HeroSkill row 13 (id 203) names weapon 9, which RangerWP does not have"},
        {"tables/MageWP.json", [](nlohmann::json& rows) { rows[0]["Damage"] = "2.5"; },
         "MageWP row 1 (id 1) has \"Damage\" 2.5, which is no whole number"},
        {"tables/MineBoss.json", [](nlohmann::json& rows) { rows[4]["E1"] = "999"; },
         "MineBoss row 5 (id 5) column \"E1\" names enemy 999"},
        {"tables/WarriorSkill.json", [](nlohmann::json& rows) { rows[6]["MaxPoint"] = "20"; },
         "requires node 7 at 30 points"},
        {"tables/SpinChance.json", [](nlohmann::json& rows) { rows.erase(rows.size() - 1); },
         "SpinChance has 7 rows"},
        {"levels/World_2.json", [](nlohmann::json& layout) { layout["waveConfigs"].erase(24); },
         "World_2 has 24 levels"},
        {"levels/BossCreeps.json", [](nlohmann::json& lists) { lists["creepWaveConfigs"][1]["waves"].erase(4); },
         "BossCreeps world 2 lists no boss (enemy type 4 or 5)"},
        {"levels/BossCreeps.json", [](nlohmann::json& lists) { lists["creepWaveConfigs"][0]["waves"][0]["amount"] = 2; },
         "BossCreeps world 1 gives its first creep an \"amount\" other than 3"},
        {"templates/Enemies.json", [](nlohmann::json& templates) { templates.erase(0); },
         "has no template named \"Enemy_Slime\""},
        {"registry/sprites.json", [](nlohmann::json& sprites) { sprites["m_StoneSprites"].erase(6); },
         "needs \"ico-stone-07\", which m_StoneSprites lacks"},
        {"templates/HeroModels.json",
         [](nlohmann::json& file) { file["templates"][0]["root"]["components"][2]["fields"]["m_Weapons"].erase(1); },
         "HeroModels template \"Warrior_1\" carries 1 weapons for the 2 weapon ids of Warrior row 1 (id 1)"},
        {"templates/EnemyModels.json",
         [](nlohmann::json& file) {
             // Turns the template's normal weapon into a skill weapon. The path follows the
             // present nesting of the model; on a mutable document operator[] creates missing
             // keys, so after a change of nesting the edit may land elsewhere and the expected
             // finding will not appear.
             file["templates"][0]["root"]["children"][2]["children"][0]["components"][0]["fields"]["attackType"] =
                 "SKILL_ATTACK";
         },
         "EnemyModels template \"Enemy_Slime\" has no normal weapon"},
        {"registry/templates.json",
         [](nlohmann::json& lists) {
             auto& list = lists["m_IngameObjectPrefabs"];
             // The name must be in the list, since erasing the end iterator is not allowed.
             list.erase(std::find(list.begin(), list.end(), "Bullet_Spit"));
         },
         "through SPEnemyShoot, whose pool list (m_IngameObjectPrefabs) lacks it"},
        {"tables/EnemyAttack.json", [](nlohmann::json& rows) { rows[0]["BulletSpeed"] = "0.5"; },
         "EnemyAttack row 1 (id 101) flies 1.000000 in a reused bullet's 2 s"},
        {"tables/RangerWP.json", [](nlohmann::json& rows) { rows[6]["AttackRange"] = "2"; },
         "is a boomerang of range 2.000000"},
        {"tables/WarriorWP.json", [](nlohmann::json& rows) { rows[0]["BulletMaxSpeed"] = "60"; },
         "no wider than a frame's step of the fastest bullet (WarriorWP row 1 (id 1))"},
        {"tables/RangerWP.json", [](nlohmann::json& rows) { rows[0]["MaxPiercing"] = "1"; },
         "RangerWP row 1 (id 1) pierces, but its MaxPiercing of 1 spends the bullet at its first hit"},
        {"tables/RangerWP.json",
         [](nlohmann::json& rows) {
             // The row is found by its ID, but the expected message also names row 6, so both the
             // id and the position have to stay as they are.
             for (auto& row : rows)
                 if (row["ID"] == "12") row["Rank_1"] = "CHAOS:12";
         },
         "RangerWP row 6 (id 12) hits on average"},
        {"registry/templates.json",
         [](nlohmann::json& lists) {
             // Taking the name out of this one list is enough, as the finding asks for it in both.
             auto& list = lists["m_BulletPrefabs"];
             list.erase(std::find(list.begin(), list.end(), "Bullet_Invi"));
         },
         "\"Bullet_Invi\" is not in both template lists"},
        {"tables/WarriorWP.json", [](nlohmann::json& rows) { rows[0]["Rank_2"] = "KNOCK_BACK:1"; },
         "WarriorWP row 1 (id 1) column \"Rank_2\" KNOCK_BACK: a knock-back moves nobody"},
        {"tables/RangerWP.json", [](nlohmann::json& rows) { rows[0]["Rank_3"] = "ARMOR_UP:5"; },
         "RangerWP row 1 (id 1) column \"Rank_3\" ARMOR_UP: bullets hand their abilities"},
        {"tables/PriestWP.json", [](nlohmann::json& rows) { rows[4]["Rank_1"] = "STUN:1"; },
         "PriestWP row 5 (id 11) column \"Rank_1\" STUN: a heal hands its abilities to allies"},
        {"templates/IngameObjects.json",
         [](nlohmann::json& file) {
             for (auto& t : file["templates"]) {
                 // Drops the second component, the one the finding then misses as EffectBind.
                 if (t["name"] == "Effect_Ice") t["root"]["components"].erase(1);
             }
         },
         "IngameObjects template \"Effect_Ice\" is a buff marker and needs an EffectBind"},
        {"languages/FR.json", [](nlohmann::json& rows) {
             // The size is read again on each pass, so the loop stays in range after an erase. It
             // then skips the row that moved up into place i, which does not matter for an id that
             // occurs once.
             for (std::size_t i = 0; i < rows.size(); ++i) {
                 if (rows[i]["ID"] == "3101") rows.erase(i);
             }
         }, "language FR has no text for id 3101"},
        {"tables/HeroPrice.json", [](nlohmann::json& rows) { rows[9]["Price"] = "lots"; },
         "needs a \"Price\" amount"},
        {"tables/ItemArmor.json", [](nlohmann::json& rows) { rows[0]["Rarity"] = "7"; },
         "ItemArmor row 1 (id 1) has rarity 7; rarities are 1 to 5"},
        {"tables/StoneConfig.json", [](nlohmann::json& rows) { rows[1]["Level"] = "1"; },
         "StoneConfig row 2 (id 2) repeats kind 1 level 1"},
        {"tables/Quest.json", [](nlohmann::json& rows) { rows.erase(6); }, "Quest has no row for quest kind 7"},
        {"tables/Stats.json", [](nlohmann::json& rows) { rows[1]["ID"] = "ATTACK"; },
         "names \"ATTACK\", which is no stat name"},
        // Dead stat lines: a stat the battle reads from no such source, healing off a priest, a reduction with
        // nothing to cancel or only part of it, a heal at a fixed rate.
        {"tables/ItemBoost.json", [](nlohmann::json& rows) { rows[3]["Stat2"] = "MISS"; },
         "ItemBoost row 4 (id 4) column \"Stat2\" MISS: the battle reads no MISS from equipment"},
        {"tables/StoneConfig.json", [](nlohmann::json& rows) { rows[30]["Stat"] = "CRIT_DAMAGE"; },
         "StoneConfig row 31 (id 31) column \"Stat\" CRIT_DAMAGE: the battle reads no CRIT_DAMAGE from stones"},
        {"tables/RangerSkill.json", [](nlohmann::json& rows) { rows[8]["Stat 1"] = "MULTIPLE"; },
         "RangerSkill row 9 (id 9) column \"Stat 1\" MULTIPLE: the battle reads no MULTIPLE from talents"},
        {"tables/WarriorSkill.json", [](nlohmann::json& rows) { rows[2]["Stat 1"] = "HEALTH"; },
         "WarriorSkill row 3 (id 3) column \"Stat 1\" HEALTH: only a priest's heal reads it"},
        {"tables/StoneConfig.json", [](nlohmann::json& rows) { rows[59]["Value"] = "41"; },
         "StoneConfig row 60 (id 60) column \"Stat\" REDUCE_DAMAGE reaches 41%, past the strongest enemy LIGHTING (40%)"},
        {"tables/EnemyAttack.json",
         [](nlohmann::json& rows) {
             // The edit is in EnemyAttack but the finding is about WarriorSkill: once no enemy
             // attack carries LIGHTING, the talent that reduces it has nothing to cancel.
             for (auto& row : rows) row["Rank_1"] = "NONE:0";
         },
         "WarriorSkill row 6 (id 6) column \"Stat 1\" REDUCE_DAMAGE: no enemy attack carries LIGHTING"},
        {"templates/HeroModels.json",
         [](nlohmann::json& file) {
             // Walks down by name, from the Priest_2 template to its Weapons child and the
             // components of each weapon, so the order of the children does not matter.
             for (auto& t : file["templates"]) {
                 if (t["name"] != "Priest_2") continue;
                 for (auto& child : t["root"]["children"]) {
                     if (child["name"] != "Weapons") continue;
                     for (auto& weapon : child["children"]) {
                         for (auto& c : weapon["components"]) {
                             // Only components that already have the field are changed. With a
                             // fixed rate above 0 the heal no longer depends on the HEALTH talent,
                             // which makes that stat line dead.
                             if (c["fields"].contains("m_FixedRate")) c["fields"]["m_FixedRate"] = 0.5;
                         }
                     }
                 }
             }
         },
         "PriestSkill row 3 (id 3) column \"Stat 1\" HEALTH: HeroModels template \"Priest_2\" (m_FixedRate 0.5) heals "
         "at a fixed rate"},
    };
    // Several faults touch the same file, RangerWP for one, so without a fresh copy each time an
    // earlier edit could hide or cause a later finding.
    for (const Fault& fault : faults) {
        Restore();
        Spoil(fault.file, fault.change);
        // EXPECT lets the remaining faults run after a miss. The streamed message, with its second
        // AllFindings call, is evaluated only when the check fails.
        EXPECT_NE(AllFindings().find(fault.expected), std::string::npos)
            << "spoiling " << fault.file << " should report: " << fault.expected << "\nreported:\n" << AllFindings();
    }
}

}  // namespace
}  // namespace quintet::content
