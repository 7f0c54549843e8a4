/*
 * Checks the achievement and quest tables by different rules: the first ten achievements by their
 * position, the quest kinds 1 to 23 by presence alone. A last pass over both tables requires an
 * integer text id in every row.
 */
#include <set>

#include "content/Checks.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

void CheckMissions(const ContentFiles& files, Findings& findings) {
    const auto achievements = Rows(files, "Achievement");
    for (int i = 0; i < 10; ++i) {
        if (i >= static_cast<int>(achievements.size())) {
            findings.Add("Achievement has only " + Str(static_cast<long long>(achievements.size())) +
                         " rows; the first ten must be ids 1 to 10");
            // One finding covers all missing rows, and leaving the loop keeps the index below
            // inside the table.
            break;
        }
        // Index 0 must hold id 1 and index 9 id 10. A missing id equals no number and is reported
        // too.
        if (achievements[i].Int("ID") != i + 1) {
            findings.Add(achievements[i].Where() + " should be achievement " + Str(i + 1) +
                         " (row k of the first ten is achievement k)");
        }
    }
    // Being a set, it makes the order and repetition of quest rows irrelevant here.
    std::set<long long> quests;
    for (const RowText& row : Rows(files, "Quest")) {
        if (const auto id = row.Int("ID")) {
            quests.insert(*id);
        } else {
            findings.Add(row.Where() + " has no integer \"ID\"");
        }
    }
    for (int id = 1; id <= 23; ++id) {
        if (quests.count(id) == 0) {
            findings.Add("Quest has no row for quest kind " + Str(id));
        }
    }
    for (const char* table : {"Achievement", "Quest"}) {
        for (const RowText& row : Rows(files, table)) {
            if (!row.Int("TextID")) {
                findings.Add(row.Where() + " needs an integer \"TextID\"");
            }
        }
    }
}

}  // namespace quintet::content
