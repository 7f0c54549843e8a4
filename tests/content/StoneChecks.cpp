/*
 * Checks that StoneConfig fills the grid of 6 kinds by 10 levels exactly once. One pass over the
 * rows reports bad ids, pairs out of range and repeats while it collects the pairs; the pass over
 * the 60 expected pairs then reports gaps, so it has to come second.
 */
#include <set>

#include "content/Checks.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

void CheckStones(const ContentFiles& files, Findings& findings) {
    std::set<std::pair<long long, long long>> seen;
    for (const RowText& row : Rows(files, "StoneConfig")) {
        const auto id = row.Int("ID");
        const auto kind = row.Int("StoneType").value_or(0);
        const auto level = row.Int("Level").value_or(0);
        if (!id || *id < 1) {
            findings.Add(row.Where() + " needs a positive integer \"ID\" (id 0 is no stone)");
        }
        if (kind < 1 || kind > 6 || level < 1 || level > 10) {
            findings.Add(row.Where() + " is kind " + Str(kind) + " level " + Str(level) +
                         "; stones are kinds 1 to 6 at levels 1 to 10");
        }
        // A missing column reads as 0, so two rows lacking both also repeat kind 0 level 0.
        if (!seen.insert({kind, level}).second) {
            findings.Add(row.Where() + " repeats kind " + Str(kind) + " level " + Str(level));
        }
    }
    for (int kind = 1; kind <= 6; ++kind) {
        for (int level = 1; level <= 10; ++level) {
            if (seen.count({kind, level}) == 0) {
                findings.Add("StoneConfig has no stone of kind " + Str(kind) + " at level " + Str(level) +
                             " (a box drawing that level would fail)");
            }
        }
    }
}

}  // namespace quintet::content
