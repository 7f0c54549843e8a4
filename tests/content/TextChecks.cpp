/*
 * Checks that each language has a non-empty text for the ids in use, with the placeholders that
 * get filled in. The ids come from table columns, the code's own list and a listed file, merged
 * into one map whose entry remembers who uses the id and how many placeholders it needs. Each
 * language is then compared with that map.
 */
#include <map>
#include <set>

#include "content/Checks.h"
#include "content/CodeTextIds.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

namespace {

struct TextUse {
    std::string where;
    int placeholders;  // how many of {0}, {1} the text must hold
};

// Every text id a table names, with the first place that names it.
std::map<int, TextUse> TableTextIds(const ContentFiles& files) {
    std::map<int, TextUse> ids;
    // Collects one column's positive ids; a missing or non-positive id names no text. emplace
    // leaves an existing entry alone, so the order of the calls below decides which use, and which
    // placeholder count, stands for a shared id.
    auto column = [&](const char* table, const char* name, int placeholders) {
        for (const RowText& row : Rows(files, table)) {
            if (const auto id = row.Int(name); id && *id > 0) {
                ids.emplace(static_cast<int>(*id), TextUse{row.Where() + " column \"" + name + "\"", placeholders});
            }
        }
    };
    column("Stats", "NameID", 0);
    column("HeroSkill", "NameID", 0);
    column("HeroSkill", "DesID", 1);
    for (const char* table : {"WarriorSkill", "RangerSkill", "MageSkill", "PriestSkill"}) {
        column(table, "NameID", 0);
        column(table, "Des", 1);
    }
    column("StoneConfig", "NameID", 0);
    column("Achievement", "TextID", 1);
    for (const RowText& row : Rows(files, "Quest")) {
        // Kind 10 needs 2 placeholders, kind 20 needs 1, and anything from 21 up needs 2. A row
        // without an ID reads as kind 0 and needs 1.
        const auto kind = row.Int("ID").value_or(0);
        // Kind 10 shows the target and a hero level, kinds 21 to 23 the target and the roll's word.
        const int placeholders = (kind == 10 || kind >= 21) ? 2 : 1;
        if (const auto id = row.Int("TextID"); id && *id > 0) {
            ids.emplace(static_cast<int>(*id), TextUse{row.Where() + " column \"TextID\"", placeholders});
        }
    }
    return ids;
}

}  // namespace

void CheckTexts(const ContentFiles& files, Findings& findings) {
    std::map<int, TextUse> ids = TableTextIds(files);
    // Added after the table ids, so an id a table also names keeps the table's placeholder count
    // instead of 0.
    for (int id : kCodeTextIds) {
        ids.emplace(id, TextUse{"the code", 0});
    }
    for (int id : files.ListedCodeTextIds()) {
        ids.emplace(id, TextUse{"the code (tools/texts/ids_used.json)", 0});
    }
    for (const auto& [language, texts] : files.Languages()) {
        int missing = 0;
        for (const auto& [id, use] : ids) {
            const auto found = texts.find(id);
            if (found == texts.end() || found->second.empty()) {
                // Caps the output per language: with 13 texts missing, ten are named and the
                // closing line reports 3 more.
                if (++missing <= 10) {
                    findings.Add("language " + language + " has no text for id " + Str(id) + ", which " + use.where +
                                 " names");
                }
                continue;
            }
            // A count of 2 looks for "{0}" and "{1}"; a count of 0 skips the loop.
            for (int k = 0; k < use.placeholders; ++k) {
                const std::string placeholder = "{" + Str(k) + "}";
                if (found->second.find(placeholder) == std::string::npos) {
                    findings.Add("language " + language + " text " + Str(id) + " lacks " + placeholder + ", which " +
                                 use.where + " fills in");
                }
            }
        }
        if (missing > 10) {
            findings.Add("language " + language + " lacks " + Str(missing - 10) + " more text ids");
        }
    }
}

}  // namespace quintet::content
