#include <algorithm>
#include <set>

#include "content/Checks.h"
#include "content/StatList.h"
#include "content/TableIndex.h"
#include "data/StatNames.h"

using namespace quintet;

namespace quintet::content {

namespace {

using S = StatType;

// The stats the hero's battle getters sum: skills' passives and the class talent trees feed all of them.
const std::set<StatType> kHeroGetterStats = {S::HP_PERCENT, S::ATK_PERCENT, S::REDUCE_DAMAGE, S::ATK_SPEED,
                                             S::SKILL_DAMAGE, S::CRIT, S::CRIT_DAMAGE, S::BLOCK, S::MISS,
                                             S::HEALTH, S::REFLECT, S::LAST_WORD};

// Which stats the battle reads from which source. A stat missing from its source's set is summed by nobody:
// a hero screen may still show it, so a line of it would promise what no fight delivers.
struct StatSource {
    const char* source;
    std::vector<const char*> tables;
    std::vector<const char*> statColumns;
    std::set<StatType> read;
    // What a line grows to at its top level: (value, increase per level or point) -> value.
    std::vector<const char*> valueColumns;
    std::vector<const char*> increaseColumns;
    const char* topColumn;  // the row's own top level (talent points), or nullptr for `topLevel`
    double topLevel;
};

const std::vector<StatSource>& Sources() {
    static const std::vector<StatSource> sources = {
        {"equipment",
         {"ItemWeapon", "ItemHelmet", "ItemArmor", "ItemBoost"},
         {"Stat1", "Stat2"},
         {S::HP_PERCENT, S::ATK_PERCENT, S::REFLECT, S::HP_POINT, S::ATK_POINT},
         {"Value1", "Value2"},
         {},
         nullptr,
         0},
        {"stones",
         {"StoneConfig"},
         {"Stat"},
         {S::HP_PERCENT, S::ATK_PERCENT, S::REDUCE_DAMAGE, S::ATK_SPEED, S::SKILL_DAMAGE, S::CRIT},
         {"Value"},
         {},
         nullptr,
         0},
        {"talents",
         {"WarriorSkill", "RangerSkill", "MageSkill", "PriestSkill"},
         {"Stat 1", "Stat 2"},
         kHeroGetterStats,
         {"Value 1", "Value 2"},
         {"Inc 1", "Inc 2"},
         "MaxPoint",
         0},
        {"hero skills",
         {"HeroSkill"},
         {"Stat1", "Stat2"},
         kHeroGetterStats,
         {"Value1", "Value2"},
         {"Inc1", "Inc2"},
         nullptr,
         10},
    };
    return sources;
}

// The healing bonus adds to a priest's heal only; a heal with a fixed rate ignores it.
bool IsPriestRow(const RowText& row) {
    return row.table() == "PriestSkill" || (row.table() == "HeroSkill" && row.Int("Class") == 4);
}

// The heal templates whose fixed rate makes the healing bonus count for nothing.
std::vector<std::string> FixedRateHeals(const ContentFiles& files) {
    std::vector<std::string> fixed;
    const auto walk = [&](const auto& self, const nlohmann::json& object, const std::string& name) -> void {
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            const auto& fields = component.value("fields", nlohmann::json::object());
            if (fields.contains("m_FixedRate") && fields["m_FixedRate"].is_number() &&
                fields["m_FixedRate"].get<double>() != 0.0) {
                fixed.push_back("HeroModels template \"" + name + "\" (m_FixedRate " +
                                fields["m_FixedRate"].dump() + ")");
            }
        }
        for (const auto& child : object.value("children", nlohmann::json::array())) self(self, child, name);
    };
    for (const auto& entry : files.ObjectTemplates("HeroModels").value("templates", nlohmann::json::array())) {
        if (entry.contains("root")) walk(walk, entry["root"], entry.value("name", std::string()));
    }
    return fixed;
}

// Rank columns "STAT:value|..." of a weapon table, as (row, column, stat, value).
struct RankEntry {
    std::string where;
    StatType stat;
    double value;
};

std::vector<RankEntry> RankEntries(const ContentFiles& files, std::initializer_list<const char*> tables) {
    std::vector<RankEntry> entries;
    for (const char* table : tables) {
        for (const RowText& row : Rows(files, table)) {
            for (int rank = 1; rank <= 10; ++rank) {
                const std::string column = "Rank_" + Str(rank);
                const auto text = row.Text(column);
                const auto split = text ? SplitStatList(*text) : std::nullopt;
                for (const auto& [name, value] : split.value_or(std::vector<std::pair<std::string, std::string>>{})) {
                    entries.push_back({row.Where() + " column \"" + column + "\"", StatNames::Find(name),
                                       ParseDecimal(value).value_or(0.0)});
                }
            }
        }
    }
    return entries;
}

std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void CheckStatSources(const ContentFiles& files, Findings& findings) {
    // A reduction cancels only incoming bonus damage, and only an enemy's LIGHTING hit gives any.
    double strongestLighting = 0.0;
    for (const RankEntry& entry : RankEntries(files, {"EnemyAttack"})) {
        if (entry.stat == S::LIGHTING) strongestLighting = std::max(strongestLighting, entry.value);
    }
    const auto checkReduction = [&](const std::string& where, const std::string& name, double top) {
        if (strongestLighting <= 0.0) {
            findings.Add(where + " " + name + ": no enemy attack carries LIGHTING, the only bonus damage it cancels");
        } else if (top > strongestLighting) {
            findings.Add(where + " " + name + " reaches " + Number(top) + "%, past the strongest enemy LIGHTING (" +
                         Number(strongestLighting) + "%), so the rest of it never counts");
        }
    };
    const std::vector<std::string> fixedHeals = FixedRateHeals(files);

    for (const StatSource& source : Sources()) {
        for (const char* table : source.tables) {
            for (const RowText& row : Rows(files, table)) {
                for (std::size_t line = 0; line < source.statColumns.size(); ++line) {
                    const std::string name = row.Text(source.statColumns[line]).value_or("NONE");
                    const StatType stat = StatNames::Find(name);
                    if (stat == S::NONE) continue;  // an unknown name is the stat names' check's finding
                    const std::string where = row.Where() + " column \"" + source.statColumns[line] + "\"";
                    if (source.read.count(stat) == 0) {
                        findings.Add(where + " " + name + ": the battle reads no " + name + " from " + source.source);
                        continue;
                    }
                    if (stat == S::HEALTH) {
                        if (!IsPriestRow(row)) {
                            findings.Add(where + " HEALTH: only a priest's heal reads it, and this is no priest's row");
                        }
                        for (const std::string& heal : fixedHeals) {
                            findings.Add(where + " HEALTH: " + heal + " heals at a fixed rate, which ignores it");
                        }
                    }
                    if (stat == S::REDUCE_DAMAGE) {
                        double top = row.Decimal(source.valueColumns[line]).value_or(0.0);
                        if (line < source.increaseColumns.size()) {
                            const double level = source.topColumn != nullptr
                                                     ? static_cast<double>(row.Int(source.topColumn).value_or(0))
                                                     : source.topLevel;
                            top += row.Decimal(source.increaseColumns[line]).value_or(0.0) * level;
                        }
                        checkReduction(where, name, top);
                    }
                }
            }
        }
    }
    // The armour-up buff of a heal raises the same reduction.
    for (const RankEntry& entry : RankEntries(files, {"WarriorWP", "RangerWP", "MageWP", "PriestWP"})) {
        if (entry.stat == S::ARMOR_UP) checkReduction(entry.where, "ARMOR_UP", entry.value);
    }
}

}  // namespace quintet::content
