/*
 * Checks the stat names written across the content tables against the known names and against the
 * "Stats" table that describes them. CheckStats first reads "Stats" and gathers the stats
 * described there, then goes through the names UsedStatNames collects from skills, items, stones
 * and weapon ranks. The order matters, because the second pass relies on the gathered set.
 */
#include <set>

#include "content/Checks.h"
#include "content/StatList.h"
#include "content/TableIndex.h"
#include "data/StatNames.h"

using namespace quintet;

namespace quintet::content {

namespace {

// Every stat name a table writes, with where it is written.
std::vector<std::pair<std::string, std::string>> UsedStatNames(const ContentFiles& files) {
    std::vector<std::pair<std::string, std::string>> used;
    // Adds one entry for each listed column that holds text; absent or non-text columns are passed
    // over. The location is stored with the name, so a finding can point at the exact cell.
    auto column = [&](const char* table, std::initializer_list<const char*> columns) {
        for (const RowText& row : Rows(files, table)) {
            for (const char* name : columns) {
                if (const auto stat = row.Text(name)) {
                    used.emplace_back(*stat, row.Where() + " column \"" + name + "\"");
                }
            }
        }
    };
    column("HeroSkill", {"Stat1", "Stat2"});
    // These tables write the column names with a space, unlike "HeroSkill" above.
    for (const char* table : {"WarriorSkill", "RangerSkill", "MageSkill", "PriestSkill"}) {
        column(table, {"Stat 1", "Stat 2"});
    }
    for (const char* table : {"ItemWeapon", "ItemHelmet", "ItemArmor", "ItemBoost"}) {
        column(table, {"Stat1", "Stat2"});
    }
    column("StoneConfig", {"Stat"});
    for (const char* table : {"WarriorWP", "RangerWP", "MageWP", "PriestWP", "EnemyAttack"}) {
        for (const RowText& row : Rows(files, table)) {
            for (int rank = 1; rank <= 10; ++rank) {
                const std::string name = "Rank_" + Str(rank);
                const auto text = row.Text(name);
                // One rank cell can hold several stats: "CRIT:5|ATK:10" adds CRIT and ATK with the
                // same location. An absent column or a list that cannot be split adds nothing
                // here.
                const auto entries = text ? SplitStatList(*text) : std::nullopt;
                for (const auto& entry : entries.value_or(std::vector<std::pair<std::string, std::string>>{})) {
                    used.emplace_back(entry.first, row.Where() + " column \"" + name + "\"");
                }
            }
        }
    }
    return used;
}

}  // namespace

void CheckStats(const ContentFiles& files, Findings& findings) {
    std::set<StatType> described;
    for (const RowText& row : Rows(files, "Stats")) {
        const std::string name = row.Text("ID").value_or("");
        const StatType stat = StatNames::Find(name);
        if (stat == StatType::NONE) {
            findings.Add(row.Where() + " names \"" + name + "\", which is no stat name");
        } else if (!described.insert(stat).second) {
            findings.Add(row.Where() + " describes \"" + name + "\" a second time (the row would be dropped)");
        }
        if (!row.Int("NameID")) {
            findings.Add(row.Where() + " needs an integer \"NameID\"");
        }
    }
    // Limits the missing-description finding to one per stat name, at its first use. Unknown names
    // are not limited and are reported at each place.
    std::set<std::string> reported;
    for (const auto& [name, where] : UsedStatNames(files)) {
        const StatType stat = StatNames::Find(name);
        // Find gives NONE both for an unknown name and for the text "NONE", so the text is
        // compared as well: "NONE" is accepted as an empty slot, a misspelt name is not.
        if (stat == StatType::NONE && name != "NONE") {
            findings.Add(where + " names stat \"" + name + "\", which is no stat name (it would add nothing)");
        } else if (stat != StatType::NONE && described.count(stat) == 0 && reported.insert(name).second) {
            findings.Add(where + " uses stat \"" + name + "\", which has no \"Stats\" row to name it on screen");
        }
    }
}

}  // namespace quintet::content
