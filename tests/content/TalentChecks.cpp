/*
 * Checks the four class skill tables as talent trees. For each table it first makes sure the nodes
 * other rules depend on exist, then walks the rows for a usable id, a place in the 3 by 3 tree and
 * a requirement that can be met.
 */
#include "content/Checks.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

void CheckTalents(const ContentFiles& files, Findings& findings) {
    for (const char* table : {"WarriorSkill", "RangerSkill", "MageSkill", "PriestSkill"}) {
        // The index holds the first row of each id and serves the lookups; the row loop below
        // still visits duplicates.
        const auto nodes = IndexBy(files, table);
        for (int node : {1, 4, 5, 6}) {
            if (nodes.count(node) == 0) {
                findings.Add(std::string(table) + " has no node " + Str(node) +
                             (node == 1 ? " (every tree opens with node 1)" : " (a \"-1\" requirement reads nodes 4, 5 and 6)"));
            }
        }
        for (const RowText& row : Rows(files, table)) {
            if (!row.Int("ID")) {
                findings.Add(row.Where() + " has no integer \"ID\"");
                continue;
            }
            for (const char* column : {"Col", "Row"}) {
                const auto place = row.Int(column).value_or(0);
                if (place < 1 || place > 3) {
                    findings.Add(row.Where() + " has \"" + column + "\" " + Str(place) + "; the tree has " +
                                 (std::string(column) == "Col" ? "columns" : "rows") + " 1 to 3");
                }
            }
            // A missing requirement counts as 0, meaning none. For -1 the row needs no lookup,
            // since nodes 4, 5 and 6 were checked above.
            const auto require = row.Int("Require").value_or(0);
            if (require == -1) {
                continue;
            }
            if (require < 0) {
                findings.Add(row.Where() + " requires node " + Str(require) + "; use 0, -1 or a node id");
            } else if (require > 0) {
                // A required node with MaxPoint 20, or with none (read as 0), is reported; 30
                // passes.
                const auto found = nodes.find(require);
                if (found == nodes.end()) {
                    findings.Add(row.Where() + " requires node " + Str(require) + ", which " + table + " does not have");
                } else if (RowText(found->second, table, 0).Int("MaxPoint").value_or(0) < 30) {
                    findings.Add(row.Where() + " requires node " + Str(require) +
                                 " at 30 points, but that node's MaxPoint is below 30, so it can never open");
                }
            }
        }
    }
}

}  // namespace quintet::content
