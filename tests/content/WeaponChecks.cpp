/*
 * Checks the weapon and skill tables and adds a worded finding for each problem it meets, instead
 * of stopping at the first. CheckWeapons sends the four class tables and the enemy attack table
 * through the same row check, which tests numbers, then template and sprite names, then the rank
 * lists. The heroWeapon flag holds hero rows to stricter rules. Skill rows come last and are
 * matched against the weapon table of their class.
 */
#include <array>

#include "content/Checks.h"
#include "content/StatList.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

namespace {

// Reads Rank_1 to Rank_10, each a list of STAT:value entries. An empty or missing column is a
// finding for hero weapons alone; a column that can't be split is reported once and its values are
// not looked at.
void CheckRanks(const RowText& row, bool heroWeapon, Findings& findings) {
    for (int rank = 1; rank <= 10; ++rank) {
        const std::string column = "Rank_" + Str(rank);
        const auto text = row.Text(column);
        if (!text || text->empty()) {
            if (heroWeapon) {
                findings.Add(row.Where() + " has no \"" + column + "\" list; hero weapons need all ten ranks");
            }
            continue;
        }
        const auto entries = SplitStatList(*text);
        if (!entries) {
            findings.Add(row.Where() + " column \"" + column + "\" has an entry without \"STAT:value\"");
            continue;
        }
        for (const auto& [stat, value] : *entries) {
            if (!ParseDecimal(value)) {
                findings.Add(row.Where() + " column \"" + column + "\" gives " + stat + " the value \"" + value +
                             "\", which is no number");
            }
        }
    }
}

void CheckWeaponRow(const ContentFiles& files, const RowText& row, bool heroWeapon, Findings& findings) {
    const auto bullets = ContentFiles::Names(files.Templates(), "m_BulletPrefabs");
    const auto objects = ContentFiles::Names(files.Templates(), "m_IngameObjectPrefabs");
    const auto sprites = ContentFiles::Names(files.Sprites(), "m_BulletSprites");
    if (!row.Int("ID")) {
        findings.Add(row.Where() + " has no integer \"ID\"");
    }
    // Hero damage has to read as an integer, enemy damage as a decimal; a row without the column
    // passes.
    if (row.Has("Damage") && !(heroWeapon ? row.Int("Damage").has_value() : row.Decimal("Damage").has_value())) {
        findings.Add(row.Where() + " has \"Damage\" " + row.Text("Damage").value_or("") +
                     (heroWeapon ? ", which is no whole number (hero weapons take integers)" : ", which is no number"));
    }
    for (const char* column : {"IncreaseDamage", "AttackSpeed", "IncreaseAS", "AttackRange", "BulletSpeed",
                               "BulletMaxSpeed", "BulletMinSpeed", "BulletAccelSpeed"}) {
        if (row.Has(column) && !row.Decimal(column)) {
            findings.Add(row.Where() + " column \"" + column + "\" is no number");
        }
    }
    // A missing or unreadable speed skips this test. The unreadable one was already reported by
    // the loop above, so only zero and negative speeds are added here.
    if (const auto speed = row.Decimal("AttackSpeed"); speed && *speed <= 0) {
        findings.Add(row.Where() + " has no positive \"AttackSpeed\" (attacks per second)");
    }
    // A bullet may stand in either of the two template lists, while the end effect below has to be
    // among the ingame objects.
    if (const auto bullet = row.Text("BulletPrefabName");
        bullet && !bullet->empty() && bullets.count(*bullet) == 0 && objects.count(*bullet) == 0) {
        findings.Add(row.Where() + " fires bullet template \"" + *bullet + "\", which the template list lacks");
    }
    if (const auto effect = row.Text("EndEffectName"); effect && !effect->empty() && objects.count(*effect) == 0) {
        findings.Add(row.Where() + " ends in effect \"" + *effect + "\", which the template list lacks");
    }
    if (const auto sprite = row.Text("BulletAssetName"); sprite && !sprite->empty() && sprites.count(*sprite) == 0) {
        findings.Add(row.Where() + " shows bullet sprite \"" + *sprite + "\", which m_BulletSprites lacks");
    }
    CheckRanks(row, heroWeapon, findings);
}

}  // namespace

void CheckWeapons(const ContentFiles& files, Findings& findings) {
    for (int classType = 1; classType <= 4; ++classType) {
        for (const RowText& row : Rows(files, kWeaponTables[classType])) {
            CheckWeaponRow(files, row, true, findings);
        }
    }
    for (const RowText& row : Rows(files, "EnemyAttack")) {
        CheckWeaponRow(files, row, false, findings);
    }
    for (const RowText& row : Rows(files, "HeroSkill")) {
        // A missing or unreadable number becomes 0, which the checks below take as none: skill
        // type 0 is not active and weapon 0 names nothing.
        const auto classType = row.Int("Class").value_or(0);
        const auto weapon = row.Int("Weapon").value_or(0);
        const auto skillType = row.Int("SkillType").value_or(0);
        if (skillType != 0 && (classType < 1 || classType > 4)) {
            findings.Add(row.Where() + " is an active skill without a class 1 to 4");
            continue;
        }
        if (skillType != 0 && weapon == 0) {
            findings.Add(row.Where() + " is an active skill but names no weapon");
        }
        // Rows with skill type 0 get here with any class, so the range test has to come before
        // kWeaponTables is indexed. Such a row with class 7 is passed over without a lookup.
        if (weapon != 0 && classType >= 1 && classType <= 4 &&
            IndexBy(files, kWeaponTables[classType]).count(weapon) == 0) {
            findings.Add(row.Where() + " names weapon " + Str(weapon) + ", which " + kWeaponTables[classType] +
                         " does not have");
        }
    }
}

}  // namespace quintet::content
