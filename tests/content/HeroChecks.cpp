/*
 * Validates the hero tables of the four classes and the level and price tables behind hero growth.
 * The two public checks are independent: both read the content files and append to the shared
 * findings, carrying on after a bad row so that one run reports as much as possible. CheckHeroes
 * compares each row with the fixed ids and races and looks its weapons and skills up in indexes of
 * other tables. CheckHeroProgression first tests which levels are covered, then the cells of the
 * rows.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "content/Checks.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

namespace {

// Ties a class number to the table of its heroes and the table its heroes' weapons must come from.
struct ClassTables {
    int classType;
    const char* heroes;
    const char* weapons;
};

constexpr std::array<ClassTables, 4> kClasses = {{{1, "Warrior", "WarriorWP"},
                                                  {2, "Ranger", "RangerWP"},
                                                  {3, "Mage", "MageWP"},
                                                  {4, "Priest", "PriestWP"}}};
// Indexed directly by hero id, so 1 is human and 4 is orc; entry 0 only fills the place below the
// first id.
constexpr std::array<const char*, 5> kRaces = {"", "human", "demon", "elf", "orc"};

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a signed char can hold for non-ASCII text.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Keys 1..n of a table's level column are all there.
void CheckLevels(const ContentFiles& files, Findings& findings, const std::string& table, const std::string& column,
                 long long first, long long last, long long step = 1) {
    const auto index = IndexBy(files, table, column);
    // Returns at the first missing level, so a table that ends early gives one finding instead of
    // hundreds. With first 30 and step 5 it looks for 30, 35, 40 and so on, and ignores the levels
    // between.
    for (long long level = first; level <= last; level += step) {
        if (index.count(level) == 0) {
            findings.Add(table + " has no row for level " + Str(level) + " (it must cover " + Str(first) + " to " +
                         Str(last) + ")");
            return;
        }
    }
}

}  // namespace

void CheckHeroes(const ContentFiles& files, Findings& findings) {
    const auto skills = IndexBy(files, "HeroSkill");
    for (const auto& tables : kClasses) {
        const auto weapons = IndexBy(files, tables.weapons);
        // Made anew for each class, since every class has its own heroes 1 to 4. Five entries let
        // the id be the index.
        std::array<bool, 5> seen{};
        for (const RowText& row : Rows(files, tables.heroes)) {
            const auto id = row.Int("ID");
            if (!id) {
                findings.Add(row.Where() + " has no integer \"ID\"");
                continue;
            }
            // Has to come before seen and kRaces are indexed: both have five entries, so an id of
            // 7 would read past their end.
            if (*id < 1 || *id > 4) {
                findings.Add(row.Where() + " has id " + Str(*id) + ": hero ids are 1 to 4 (5 and above are dropped)");
                continue;
            }
            // A repeated id is reported, but the rest of the row is still checked.
            if (seen[*id]) {
                findings.Add(row.Where() + " repeats hero id " + Str(*id));
            }
            seen[*id] = true;
            // The race is compared in lower case, so "Human" and "human" both suit hero 1.
            const auto race = row.Text("Race");
            if (!race) {
                findings.Add(row.Where() + " has no \"Race\"; hero " + Str(*id) + " must be " + kRaces[*id]);
            } else if (Lower(*race) != kRaces[*id]) {
                findings.Add(row.Where() + " is of race \"" + *race + "\"; hero " + Str(*id) + " of every class must be " +
                             kRaces[*id] + " (the hero packs grant the hero whose id is the race's number)");
            }
            // A missing "Class" is an empty optional, which equals no number, so it is reported
            // too, with "(none)" as its value.
            if (row.Int("Class") != tables.classType) {
                findings.Add(row.Where() + " has \"Class\" " + row.Text("Class").value_or("(none)") + "; " +
                             tables.heroes + " heroes are class " + Str(tables.classType));
            }
            const auto hp = row.Decimal("HP");
            if (!hp || *hp <= 0) {
                findings.Add(row.Where() + " needs a positive \"HP\"");
            }
            const auto heroWeapons = row.IdList("Weapons");
            if (!heroWeapons || heroWeapons->empty()) {
                findings.Add(row.Where() + " names no weapon of " + tables.weapons);
            } else {
                for (int weapon : *heroWeapons) {
                    if (weapons.count(weapon) == 0) {
                        findings.Add(row.Where() + " names weapon " + Str(weapon) + ", which " + tables.weapons +
                                     " does not have");
                    }
                }
            }
            // Five skills match the five slots that CheckHeroProgression reads as R1 to R5 and
            // Skill_1 to Skill_5. A list of another length gives one finding and its skills are
            // not looked up.
            const auto heroSkills = row.IdList("Skills");
            if (!heroSkills || heroSkills->size() != 5) {
                findings.Add(row.Where() + " must name exactly five skills of HeroSkill");
            } else {
                for (int skill : *heroSkills) {
                    if (skills.count(skill) == 0) {
                        findings.Add(row.Where() + " names skill " + Str(skill) + ", which HeroSkill does not have");
                    }
                }
            }
        }
        // Can only run after all rows of the class are read. A row skipped above for a bad id
        // marks nothing, so the hero it was meant to be is reported here as well.
        for (int id = 1; id <= 4; ++id) {
            if (!seen[id]) {
                findings.Add(std::string(tables.heroes) + " has no hero " + Str(id) + " (" + kRaces[id] + ")");
            }
        }
    }
}

void CheckHeroProgression(const ContentFiles& files, Findings& findings) {
    CheckLevels(files, findings, "HeroPrice", "Level", 2, 300);
    for (const RowText& row : Rows(files, "HeroPrice")) {
        if (const auto price = row.Text("Price"); !price || !IsAmount(*price)) {
            findings.Add(row.Where() + " needs a \"Price\" amount such as 1500 or 12.5K");
        }
    }
    CheckLevels(files, findings, "HeroSkillRequiredLevel", "Level", 1, 11);
    for (const RowText& row : Rows(files, "HeroSkillRequiredLevel")) {
        for (int slot = 1; slot <= 5; ++slot) {
            if (!row.Int("R" + Str(slot))) {
                findings.Add(row.Where() + " has no integer \"R" + Str(slot) + "\"");
            }
        }
    }
    const auto prices = Rows(files, "HeroSkillPrice");
    // A wrong row count does not end the check; the cells of the rows that exist are still tested
    // below.
    if (prices.size() != 10) {
        findings.Add("HeroSkillPrice has " + Str(static_cast<long long>(prices.size())) +
                     " rows; it needs exactly 10, one per skill level");
    }
    for (const RowText& row : prices) {
        if (!row.Int("Level")) {
            findings.Add(row.Where() + " has no integer \"Level\"");
        }
        for (int slot = 1; slot <= 5; ++slot) {
            const auto price = row.Int("Skill_" + Str(slot));
            // Zero is a valid price. The upper bound is the largest signed 32-bit number, so
            // 2147483647 passes and 2147483648 is reported.
            if (!price || *price < 0 || *price > 2147483647LL) {
                findings.Add(row.Where() + " needs an integer \"Skill_" + Str(slot) + "\" price");
            }
        }
    }
    // Skill-point quests go 30, 35, 40, ...; the table must reach far beyond any level a player gets to.
    CheckLevels(files, findings, "LevelSP", "Level", 30, 5000, 5);
    CheckLevels(files, findings, "Experience", "Level", 1, 100);
    CheckLevels(files, findings, "GoldBase", "L", 1, 100);
    for (const RowText& row : Rows(files, "GoldBase")) {
        if (const auto gold = row.Text("G"); !gold || !IsAmount(*gold)) {
            findings.Add(row.Where() + " needs a \"G\" amount");
        }
    }
}

}  // namespace quintet::content
