/*
 * Checks the sources of rewards: drop rates, boxes, the spin wheel and the daily gifts. CheckDrops
 * handles both drop tables, and CheckRewards goes through the rest in turn, appending to the same
 * findings. Item kinds are tested against the shared set kItems, with extra rules for kinds whose
 * other cells carry a level, a rarity or a hero. The aim throughout is that a table can yield
 * something and that what it yields exists.
 */
#include <algorithm>
#include <set>

#include "content/Checks.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

namespace {

// For this kind a box row's "Value" is the stone's level, 1 to 10.
constexpr int kStone = 14;
// For this kind a box row's "Value" is the rarity, 1 to 5.
constexpr int kEquipItem = 16;
// The accepted reward kinds: 0 to 24 without 11.
const std::set<long long> kItems = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// Drop tiers are (level - 1) / 10 + 1: one row per ten levels of the authored worlds.
void CheckDrops(const ContentFiles& files, Findings& findings, const char* table) {
    const auto tiers = IndexBy(files, table, "Level");
    // Each layout counts for 25 levels, so 8 layouts make 200 levels and need tiers 1 to 20.
    const long long needed = static_cast<long long>(files.Layouts().size()) * 25 / 10;
    for (long long tier = 1; tier <= needed; ++tier) {
        if (tiers.count(tier) == 0) {
            findings.Add(std::string(table) + " has no tier " + Str(tier) + " (levels " + Str(tier * 10 - 9) + " to " +
                         Str(tier * 10) + ")");
        }
    }
    for (const RowText& row : Rows(files, table)) {
        long long positive = 0;
        for (const char* column : {"Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
            // A rarity column may be absent and then adds no weight, but one that is filled must
            // hold a whole number.
            if (row.Has(column)) {
                const auto weight = row.Int(column);
                if (!weight) {
                    findings.Add(row.Where() + " column \"" + column + "\" is no whole number");
                } else if (*weight > 0) {
                    ++positive;
                }
            }
        }
        if (positive == 0) {
            findings.Add(row.Where() + " has no positive weight, so its drops find no rarity");
        }
    }
}

}  // namespace

void CheckRewards(const ContentFiles& files, Findings& findings) {
    CheckDrops(files, findings, "CampaignDropRate");
    CheckDrops(files, findings, "BossDropRate");
    for (const char* table : {"NormalBox", "RareBox", "EpicBox", "GoldNormalBox", "GoldRareBox", "GoldEpicBox"}) {
        const auto rows = Rows(files, table);
        // An empty table gets this finding alone; the "Chance" test after the loop skips it, so it
        // is not reported twice.
        if (rows.empty()) {
            findings.Add(std::string(table) + " is empty; its box would hold nothing");
        }
        bool positive = false;
        for (const RowText& row : rows) {
            const auto item = row.Int("Item_ID").value_or(0);
            // A missing "Value" counts as 0, which is below both ranges, so stones and equipment
            // without one are reported.
            const auto value = row.Int("Value").value_or(0);
            // One row with a positive chance is enough for the whole table; rows with zero chance
            // are allowed beside it.
            positive = positive || row.Int("Chance").value_or(0) > 0;
            if (kItems.count(item) == 0) {
                findings.Add(row.Where() + " gives item kind " + Str(item) + ", which is no reward kind");
            }
            if (item == kStone && (value < 1 || value > 10)) {
                findings.Add(row.Where() + " is a stone whose \"Value\" (its level) " + Str(value) + " is not 1 to 10");
            }
            if (item == kEquipItem && (value < 1 || value > 5)) {
                findings.Add(row.Where() + " is equipment whose \"Value\" (its rarity) " + Str(value) + " is not 1 to 5");
            }
            // Searching backwards from position 0 can match only at the start, so this is true for
            // GoldNormalBox, GoldRareBox and GoldEpicBox and false for the other three.
            if (std::string(table).rfind("Gold", 0) == 0 && item != 0) {
                findings.Add(row.Where() + " is no gold row; the gold boxes hold gold only");
            }
        }
        if (!rows.empty() && !positive) {
            findings.Add(std::string(table) + " has no row with a positive \"Chance\"");
        }
    }
    const auto wheel = Rows(files, "SpinChance");
    if (wheel.size() != 8) {
        findings.Add("SpinChance has " + Str(static_cast<long long>(wheel.size())) + " rows; the wheel has exactly 8 slots");
    }
    const auto sprites = ContentFiles::Names(files.Sprites(), "m_Sprites");
    for (const RowText& row : wheel) {
        const auto item = row.Int("Item_ID").value_or(0);
        if (item == kStone || item == kEquipItem) {
            findings.Add(row.Where() + " gives a stone or equipment, which needs an id the wheel cannot carry");
        }
        // The sprite name is optional: a slot without one passes, and only a name that is given
        // has to exist.
        if (const auto sprite = row.Text("SpriteName"); sprite && sprites.count(*sprite) == 0) {
            findings.Add(row.Where() + " shows sprite \"" + *sprite + "\", which m_Sprites lacks");
        }
    }
    const auto gifts = Rows(files, "DailyGift");
    if (gifts.size() < 7) {
        findings.Add("DailyGift has " + Str(static_cast<long long>(gifts.size())) + " days; it needs at least 7");
    }
    for (const RowText& row : gifts) {
        for (const char* column : {"Day", "Item", "Amount", "ID2", "ID3"}) {
            // "Day" is required in each row. The other four columns may be absent, but must be
            // whole numbers once filled.
            if ((row.Has(column) || std::string(column) == "Day") && !row.Int(column)) {
                findings.Add(row.Where() + " column \"" + column + "\" is no whole number, so the day fails to load");
            }
        }
        if (kItems.count(row.Int("Item").value_or(0)) == 0) {
            findings.Add(row.Where() + " gives item kind " + row.Text("Item").value_or("") + ", which is no reward kind");
        }
        // Kind 12 gives hero pieces, with the hero id in "ID2" and the class in "ID3".
        if (row.Int("Item").value_or(0) == 12) {
            const auto hero = row.Int("ID2").value_or(0);
            const auto classType = row.Int("ID3").value_or(0);
            static const char* const kTables[] = {"", "Warrior", "Ranger", "Mage", "Priest"};
            // ID2 2 with ID3 3 needs hero 2 in the Mage table. The class range is tested first, so
            // kTables is only indexed with 1 to 4; missing ids count as 0 and a missing class
            // fails that test.
            if (classType < 1 || classType > 4 || IndexBy(files, kTables[classType]).count(hero) == 0) {
                findings.Add(row.Where() + " gives pieces of hero " + Str(hero) + " of class " + Str(classType) +
                             ", which no hero table has");
            }
        }
    }
}

}  // namespace quintet::content
