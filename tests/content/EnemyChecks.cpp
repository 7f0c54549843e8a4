/*
 * Checks the enemy tables, the enemy templates, the world layouts and the boss creeps against each
 * other. CheckEnemies matches table rows and templates in both directions by name, id and type.
 * CheckLayouts then uses the template types to verify that each wave entry names a known enemy and
 * that bosses appear where they are needed. Both go on after a problem and add it to the findings,
 * so one run shows an author as much as possible.
 */
#include <functional>
#include <set>

#include "content/Checks.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

namespace {

constexpr int kBoss = 4;
// Also the highest valid type, used below as the upper end of the range check.
constexpr int kBigBoss = 5;

// Every wave entry of a level: the template it names and how many.
void ForEachEntry(const nlohmann::json& level, const std::function<void(const nlohmann::json&, const char*)>& visit) {
    for (const char* list : {"waves", "waves_2", "waves_3", "waves_4"}) {
        // A missing list, or one that is no array, is passed over in silence; callers that need
        // entries have to report that themselves. The contains test must come before the lookup,
        // because operator[] on const JSON may not be used with an absent key.
        if (level.is_object() && level.contains(list) && level[list].is_array()) {
            for (const auto& entry : level[list]) {
                visit(entry, list);
            }
        }
    }
}

}  // namespace

void CheckEnemies(const ContentFiles& files, Findings& findings) {
    const auto attacks = IndexBy(files, "EnemyAttack");
    std::map<std::string, long long> rowByTemplate;
    for (const RowText& row : Rows(files, "Enemy")) {
        const auto id = row.Int("ID");
        // Without an id the row cannot be matched to a template, so the rest of its checks are
        // skipped.
        if (!id) {
            findings.Add(row.Where() + " has no integer \"ID\"");
            continue;
        }
        // A row named Goblin_Boss is expected to have the template Enemy_Goblin_Boss. The entry is
        // made before the weapon checks, so a row with a bad weapon list still takes part in the
        // template match. If two rows share a name, the later id replaces the earlier one.
        rowByTemplate["Enemy_" + row.Text("Name").value_or("")] = *id;
        for (const char* column : {"HP", "IncreaseHP"}) {
            // A column that is absent passes; only one that is present has to read as an amount.
            if (row.Has(column) && !IsAmount(row.Text(column).value_or(""))) {
                findings.Add(row.Where() + " column \"" + column + "\" is no amount");
            }
        }
        const auto weapons = row.IdList("Weapons");
        // The list is dereferenced below, so a row without one has to be left here.
        if (!weapons) {
            findings.Add(row.Where() + " needs a \"Weapons\" list of EnemyAttack ids");
            continue;
        }
        for (int weapon : *weapons) {
            if (attacks.count(weapon) == 0) {
                findings.Add(row.Where() + " attacks with " + Str(weapon) + ", which EnemyAttack does not have");
            }
        }
        if (weapons->size() > 2) {
            findings.Add(row.Where() + " lists " + Str(static_cast<long long>(weapons->size())) +
                         " attacks; enemy templates carry at most two weapons");
        }
    }
    // One template per row, named after it and carrying its id.
    std::set<std::string> templates;
    const auto enemies = IndexBy(files, "Enemy");
    // If the template file could not be read this loop does nothing, and the last loop of the
    // function then reports each row as having no template.
    for (const auto& entry : files.EnemyTemplates()) {
        const std::string name = entry.value("name", "");
        templates.insert(name);
        const auto row = rowByTemplate.find(name);
        if (row == rowByTemplate.end()) {
            findings.Add("enemy template \"" + name + "\" matches no \"Enemy\" row's Name");
        } else if (entry.value("m_EnemyID", -1) != row->second) {
            findings.Add("enemy template \"" + name + "\" carries m_EnemyID " + Str(entry.value("m_EnemyID", -1)) +
                         " but its \"Enemy\" row is id " + Str(row->second));
        }
        // A missing type reads as -1, which falls outside 0 to 5 and is reported like any other
        // bad value.
        const int type = entry.value("type", -1);
        if (type < 0 || type > kBigBoss) {
            findings.Add("enemy template \"" + name + "\" has type " + Str(type) + "; enemy types are 0 to 5");
        }
        if (row != rowByTemplate.end()) {
            // at() throws for an unknown key; the ids in rowByTemplate come from the same table
            // the index was built from.
            const auto& enemy = enemies.at(row->second);
            // A row without EnemyType counts as type 0 and so agrees with a template of type 0.
            // The row number passed is 0 because the wrapper serves here only to read a column.
            if (RowText(enemy, "Enemy", 0).Int("EnemyType").value_or(0) != type) {
                findings.Add("enemy template \"" + name + "\" is of type " + Str(type) +
                             " but its \"Enemy\" row says EnemyType " + RowText(enemy, "Enemy", 0).Text("EnemyType").value_or("0"));
            }
        }
    }
    // Collected from the table rows, not from the templates, so a boss that exists only as a
    // template does not count.
    std::set<long long> types;
    for (const auto& [id, enemy] : enemies) {
        types.insert(RowText(enemy, "Enemy", 0).Int("EnemyType").value_or(0));
    }
    for (int type : {kBoss, kBigBoss}) {
        if (types.count(type) == 0) {
            findings.Add("no \"Enemy\" row is of type " + Str(type) + (type == kBoss ? " (boss)" : " (big boss)") +
                         "; boss levels and the boss fight need one");
        }
    }
    // The reverse direction: a row whose template is missing could not be found by walking the
    // templates.
    for (const auto& [name, id] : rowByTemplate) {
        if (templates.count(name) == 0) {
            findings.Add("\"Enemy\" row id " + Str(id) + " has no template named \"" + name + "\"");
        }
    }
}

void CheckLayouts(const ContentFiles& files, Findings& findings) {
    // A template without a type is taken as 0 here, so it is known by name but never counts as a
    // boss.
    std::map<std::string, int> typeByTemplate;
    for (const auto& entry : files.EnemyTemplates()) {
        typeByTemplate[entry.value("name", "")] = entry.value("type", 0);
    }
    if (files.Layouts().size() < 4) {
        findings.Add("only " + Str(static_cast<long long>(files.Layouts().size())) +
                     " world layouts; at least 4 (100 levels) are authored");
    }
    // The map runs in ascending order, so a jump means a missing world. With worlds 1, 2, 4 and 5
    // the gap is reported at 4; expected then becomes 5, and world 5 passes without a second
    // report.
    int expected = 1;
    for (const auto& [world, layout] : files.Layouts()) {
        const std::string file = "World_" + Str(world);
        if (world != expected) {
            findings.Add("world layouts skip world " + Str(expected) + " (next is " + file + ")");
        }
        expected = world + 1;
        if (layout.value("world", -1) != world) {
            findings.Add(file + " says it is world " + Str(layout.value("world", -1)));
        }
        // A layout without waveConfigs is treated as an empty array and reported as having 0
        // levels. The conditional yields a temporary, which the const reference keeps alive for
        // the rest of the loop body.
        const auto& levels = layout.contains("waveConfigs") ? layout["waveConfigs"] : nlohmann::json::array();
        if (!levels.is_array() || levels.size() != 25) {
            findings.Add(file + " has " + Str(levels.is_array() ? static_cast<long long>(levels.size()) : 0) +
                         " levels; a world has exactly 25");
            // With the wrong number of levels the world's remaining checks, the boss check
            // included, are skipped.
            continue;
        }
        bool bossSeen = false;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string where = file + " level " + Str(static_cast<long long>(i + 1));
            bool gap = false;
            int lists = 0;
            for (const char* list : {"waves", "waves_2", "waves_3", "waves_4"}) {
                const bool filled = levels[i].contains(list) && levels[i][list].is_array() && !levels[i][list].empty();
                // Tested before gap is updated, so an empty list is not blamed for itself. If
                // "waves" and "waves_3" are filled but "waves_2" is empty, the report falls on
                // "waves_3". Empty lists at the end are fine.
                if (filled && gap) {
                    findings.Add(where + " has " + list + " after an empty wave list; fill the lists from \"waves\" on");
                }
                gap = gap || !filled;
                lists += filled ? 1 : 0;
            }
            if (lists == 0) {
                findings.Add(where + " has no enemies");
            }
            ForEachEntry(levels[i], [&](const nlohmann::json& entry, const char* list) {
                const std::string name = entry.value("enemy", "");
                const auto type = typeByTemplate.find(name);
                if (type == typeByTemplate.end()) {
                    findings.Add(where + " " + list + " names enemy \"" + name + "\", which has no template");
                } else {
                    bossSeen = bossSeen || type->second == kBoss || type->second == kBigBoss;
                }
                // The order matters: get<int>() is reached only for a value known to be an
                // integer. An amount written as 2.0 is parsed as a floating-point number and is
                // reported too.
                if (!entry.contains("amount") || !entry["amount"].is_number_integer() || entry["amount"].get<int>() < 1) {
                    findings.Add(where + " " + list + " gives \"" + name + "\" no positive whole \"amount\"");
                }
            });
        }
        // One boss anywhere in the 25 levels is enough.
        if (!bossSeen) {
            findings.Add(file + " has no boss (enemy type 4 or 5) on any level");
        }
    }
    const auto& creeps = files.BossCreeps().contains("creepWaveConfigs") ? files.BossCreeps()["creepWaveConfigs"]
                                                                          : nlohmann::json::array();
    if (creeps.size() < 4) {
        findings.Add("BossCreeps has " + Str(static_cast<long long>(creeps.size())) + " worlds of creeps; it needs one per authored world");
    }
    for (std::size_t i = 0; i < creeps.size(); ++i) {
        const std::string where = "BossCreeps world " + Str(static_cast<long long>(i + 1));
        // The size is read only when "waves" is present, as || stops at the first true condition.
        if (!creeps[i].contains("waves") || creeps[i]["waves"].size() < 2) {
            findings.Add(where + " needs at least two creeps in \"waves\" (one for the threes, one for the pairs)");
        }
        bool bossListed = false;
        // Visits all four wave lists, while the amount checks below look at "waves" alone.
        ForEachEntry(creeps[i], [&](const nlohmann::json& entry, const char*) {
            const auto type = typeByTemplate.find(entry.value("enemy", ""));
            if (type == typeByTemplate.end()) {
                findings.Add(where + " names enemy \"" + entry.value("enemy", "") + "\", which has no template");
            } else {
                bossListed = bossListed || type->second == kBoss || type->second == kBigBoss;
            }
        });
        // The fight summons entry 0 in threes and another entry in pairs; the amounts say so.
        const auto& waves = creeps[i].contains("waves") ? creeps[i]["waves"] : nlohmann::json::array();
        // A missing amount reads as 0 and is reported as well. Amounts of 3, 2, 2 pass; 3, 2, 3 is
        // reported for entry 2, as entries are counted from 0 here.
        if (!waves.empty() && waves[0].value("amount", 0) != 3) {
            findings.Add(where + " gives its first creep an \"amount\" other than 3 (it comes in threes)");
        }
        for (std::size_t k = 1; k < waves.size(); ++k) {
            if (waves[k].value("amount", 0) != 2) {
                findings.Add(where + " entry " + Str(static_cast<long long>(k)) + " gives an \"amount\" other than 2 (the others come in pairs)");
            }
        }
        // Only a boss kind drops equipment in a boss fight.
        if (!bossListed) {
            findings.Add(where + " lists no boss (enemy type 4 or 5), so a boss fight never drops equipment");
        }
    }
}

}  // namespace quintet::content
