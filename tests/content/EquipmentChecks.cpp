/*
 * Checks the four item tables, the upgrade prices and the two fuse tables for bad values and for
 * gaps in what the game looks up. Row checks name the faulty row, while coverage checks collect
 * the keys that were seen and then ask for each one that is needed. Findings are added without
 * stopping.
 */
#include <set>

#include "content/Checks.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

void CheckEquipment(const ContentFiles& files, Findings& findings) {
    // Shared by the four tables, so a rarity is covered as soon as one of them has an item of it.
    std::set<long long> rarities;
    for (const char* table : {"ItemWeapon", "ItemHelmet", "ItemArmor", "ItemBoost"}) {
        const auto items = IndexBy(files, table);
        // The hero packs grant these, one per class.
        for (int classType = 1; classType <= 4; ++classType) {
            // Class 3 gives 2 * 100 + 4 = 204.
            const int id = (classType - 1) * 100 + 4;
            const auto found = items.find(id);
            if (found == items.end()) {
                findings.Add(std::string(table) + " has no item " + Str(id) + " (the class " + Str(classType) +
                             " hero packs grant it)");
            } else if (RowText(found->second, table, 0).Int("Class").value_or(0) != classType) {
                findings.Add(std::string(table) + " item " + Str(id) + " must be of class " + Str(classType) +
                             " (the hero packs grant it to that class)");
            }
        }
        for (const RowText& row : Rows(files, table)) {
            if (!row.Int("ID")) {
                findings.Add(row.Where() + " has no integer \"ID\"");
            }
            // A row without a rarity counts as 1. A value out of range still goes into the set
            // below, where it does no harm, since only 1 to 5 are asked for.
            const auto rarity = row.Int("Rarity").value_or(1);
            if (rarity < 1 || rarity > 5) {
                findings.Add(row.Where() + " has rarity " + Str(rarity) + "; rarities are 1 to 5");
            }
            rarities.insert(rarity);
            for (const char* column : {"Value1", "Value2"}) {
                if (!row.Decimal(column)) {
                    findings.Add(row.Where() + " needs a number in \"" + column + "\"");
                }
            }
        }
    }
    for (int rarity = 1; rarity <= 5; ++rarity) {
        if (rarities.count(rarity) == 0) {
            findings.Add("no equipment item has rarity " + Str(rarity) + "; drops and boxes of that rarity find nothing");
        }
    }
    const auto prices = IndexBy(files, "UpgradeItemPrice", "Level");
    for (int level = 1; level <= 60; ++level) {
        if (prices.count(level) == 0) {
            findings.Add("UpgradeItemPrice has no row for level " + Str(level) + " (it must cover 1 to at least 60)");
            // Only the first gap is named: a table that ends at level 40 gives one finding for 41
            // instead of twenty.
            break;
        }
    }
    for (const RowText& row : Rows(files, "UpgradeItemPrice")) {
        for (const char* column : {"Gold", "Essence"}) {
            if (row.Has(column) && !IsAmount(row.Text(column).value_or(""))) {
                findings.Add(row.Where() + " column \"" + column + "\" is no amount");
            }
        }
    }
    auto cover = [&](const char* table, int firstRank) {
        std::set<std::pair<long long, long long>> seen;
        for (const RowText& row : Rows(files, table)) {
            if (!row.Int("ID")) {
                findings.Add(row.Where() + " has no integer \"ID\"");
            }
            // A row without a rank is filed under rank 0, which is never asked for, so it covers
            // nothing.
            seen.insert({row.Int("Rarity").value_or(1), row.Int("Rank").value_or(0)});
        }
        for (int rarity = 1; rarity <= 5; ++rarity) {
            for (int rank = firstRank; rank <= 5; ++rank) {
                if (seen.count({rarity, rank}) == 0) {
                    findings.Add(std::string(table) + " has no row for rarity " + Str(rarity) + " rank " + Str(rank));
                }
            }
        }
    };
    // Costs are needed from rank 2 up, which makes 5 * 4 = 20 pairs; Fuse starts at rank 1 and
    // needs 25.
    cover("FuseCost", 2);
    cover("Fuse", 1);
}

}  // namespace quintet::content
