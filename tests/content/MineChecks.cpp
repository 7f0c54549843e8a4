/*
 * Checks that mine floors run from 1 without gaps in worlds of ten, that each has a boss
 * challenge, and that rewards and enemy names are usable. Floor coverage is tested through indexes
 * by key; both tables are then read again row by row for their cells.
 */
#include "content/Checks.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

void CheckMines(const ContentFiles& files, Findings& findings) {
    const auto floors = IndexBy(files, "MineEssenceConfig");
    const auto bosses = IndexBy(files, "MineBoss");
    const auto enemies = IndexBy(files, "Enemy");
    // 40 floors pass and 45 do not. Zero is a multiple of ten, so an empty table needs its own
    // test.
    if (floors.empty() || floors.size() % 10 != 0) {
        findings.Add("MineEssenceConfig has " + Str(static_cast<long long>(floors.size())) +
                     " floors; mine worlds hold ten floors each");
    }
    // The floor count is the upper bound, so a gap shows up: floors 1, 2 and 4 make three, and
    // floor 3 is missing.
    for (long long floor = 1; floor <= static_cast<long long>(floors.size()); ++floor) {
        if (floors.count(floor) == 0) {
            findings.Add("MineEssenceConfig skips floor " + Str(floor) + "; floors run 1 to n without gaps");
        }
        if (bosses.count(floor) == 0) {
            findings.Add("MineBoss has no challenge for floor " + Str(floor));
        }
    }
    for (const RowText& row : Rows(files, "MineEssenceConfig")) {
        const auto gold = row.Int("Gold");
        const auto time = row.Int("Time");
        if (!gold || !time || !row.Decimal("Essence")) {
            findings.Add(row.Where() + " needs whole \"Gold\" and \"Time\" and a number in \"Essence\"");
            // The tests below dereference gold and time, so an incomplete row must stop here.
            continue;
        }
        // 600000 gold for 3600 s is 2160000000, over the limit of 2147483648. The second product
        // ignores the time: 429496 gold passes and 429497 does not.
        if (*gold * *time >= 2147483648LL || *gold * 5000 >= 2147483648LL) {
            findings.Add(row.Where() + " pays " + Str(*gold) + " gold a second for " + Str(*time) +
                         " s; gold x time and gold x 5000 must stay below 2^31");
        }
        if (*time <= 0) {
            findings.Add(row.Where() + " has no positive dig \"Time\"");
        }
    }
    for (const RowText& row : Rows(files, "MineBoss")) {
        int count = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string column = "E" + Str(slot);
            if (!row.Has(column)) {
                continue;
            }
            // Counts filled slots even when the enemy is unknown, so such a row is not also
            // reported as empty.
            ++count;
            const auto id = row.Int(column);
            if (!id || enemies.count(*id) == 0) {
                findings.Add(row.Where() + " column \"" + column + "\" names enemy " + row.Text(column).value_or("") +
                             ", which \"Enemy\" does not have");
            }
        }
        if (count == 0) {
            findings.Add(row.Where() + " has no enemy, so its challenge is won before it starts");
        }
    }
}

}  // namespace quintet::content
