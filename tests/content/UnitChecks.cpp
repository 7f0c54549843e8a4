/*
 * Checks that the unit and effect templates fit the tables that use them. Heroes and enemies are
 * matched to their rows by template name, and their weapons are compared with the row's weapon
 * ids. What kind of weapon fires a row then decides which rank abilities that row may carry.
 * Effect templates are checked apart from that, for the component that moves or ends them. The
 * helpers at the top return pointers into the parsed JSON, which therefore has to outlive them.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/Checks.h"
#include "content/StatList.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

namespace {

// The keys are also the indexes into kWeaponTables, which is how a hero table finds its weapon
// table.
const std::map<int, std::string> kHeroTables = {{1, "Warrior"}, {2, "Ranger"}, {3, "Mage"}, {4, "Priest"}};

// Rank stats by what they do to whom their weapon reaches: the helpful kinds act on the carrier's
// allies (only a heal hands its templates to allies), the harmful ones on whoever a bullet hits.
const std::set<std::string> kHelpful = {"ATK", "ATK_SPEED", "TIME_UP", "ARMOR_UP", "SHIELD"};
const std::set<std::string> kHarmful = {"ICE", "FIRE", "POISON", "STUN", "DISARM", "SILENCE", "LIGHTING"};
// Neither helpful nor harmful in the sense above; accepted on weapons that are not heals and
// refused on heals.
const std::set<std::string> kBulletStats = {"PIERCE", "CHAOS", "GROW_UP"};

const std::set<std::string> kBuffEffects = {
    "Effect_Stun",    "Effect_Silent",   "Effect_Disarm",      "Effect_Fire",     "Effect_Ice",
    "Effect_Poison",  "Effect_Lighting", "Effect_TimeUp",      "Effect_TimeDown", "Effect_ArmorUp",
    "Effect_ArmorDown", "Effect_AttackUp", "Effect_AttackSpeedUp", "Effect_HB01_Shield"};
// Floating numbers: their own animation ends them.
const std::set<std::string> kNumberEffects = {"Effect_HealPoint", "Effect_Damaged", "Effect_LevelUp", "Effect_Gold"};

const nlohmann::json* FindTemplate(const nlohmann::json& file, const std::string& name) {
    // A const JSON object must not be indexed with a key it lacks, so contains is asked first,
    // here and in the helpers below. Of two templates with one name the first is returned.
    if (!file.contains("templates") || !file["templates"].is_array()) return nullptr;
    for (const auto& t : file["templates"]) {
        if (t.value("name", "") == name) return &t;
    }
    return nullptr;
}

const nlohmann::json* FindComponent(const nlohmann::json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const auto& component : object["components"]) {
        if (component.value("type", "") == type) return &component;
    }
    return nullptr;
}

// The object at a path "a/b" under the template's root.
const nlohmann::json* FindObject(const nlohmann::json& root, const std::string& path) {
    // Walks down one name per turn. For "a/b" the first turn takes "a" and moves start to 2, the
    // second takes "b", finds no further slash and stops. An empty path skips the loop and gives
    // the root itself; a name with no match gives nullptr.
    const nlohmann::json* at = &root;
    std::size_t start = 0;
    while (!path.empty() && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const nlohmann::json* next = nullptr;
        if (at->contains("children")) {
            for (const auto& child : (*at)["children"]) {
                // There is no break, so the last child of that name is taken when several share
                // it.
                if (child.value("name", "") == name) next = &child;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// The weapon components a unit's `m_Weapons` names, in order (nullptr where a path holds none).
std::vector<const nlohmann::json*> UnitWeapons(const nlohmann::json& root, const nlohmann::json& unit) {
    std::vector<const nlohmann::json*> weapons;
    const auto fields = unit.value("fields", nlohmann::json::object());
    if (!fields.contains("m_Weapons")) return weapons;
    for (const auto& ref : fields["m_Weapons"]) {
        const nlohmann::json* object = ref.is_object() ? FindObject(root, ref.value("path", "")) : nullptr;
        const nlohmann::json* weapon = nullptr;
        if (object != nullptr && object->contains("components")) {
            for (const auto& component : (*object)["components"]) {
                // Matches any component type that begins with "Weapon"; the last such component on
                // the object is kept.
                if (component.value("type", "").rfind("Weapon", 0) == 0) weapon = &component;
            }
        }
        // A nullptr is pushed too, so that position i here still lines up with weapon id i of the
        // row.
        weapons.push_back(weapon);
    }
    return weapons;
}

// A weapon counts as a heal by its type's prefix alone.
bool IsHeal(const nlohmann::json& weapon) { return weapon.value("type", "").rfind("WeaponPriestSkill", 0) == 0; }

// A template's weapons against its row's weapon ids; returns the weapons (for the side checks).
std::vector<const nlohmann::json*> CheckUnitWeapons(const std::string& file, const nlohmann::json& templ,
                                                    const std::string& unitType, const RowText& row,
                                                    Findings& findings) {
    const std::string where = file + " template \"" + templ.value("name", "") + "\"";
    const nlohmann::json& root = templ["root"];
    const nlohmann::json* unit = FindComponent(root, unitType);
    if (unit == nullptr) {
        findings.Add(where + " has no " + unitType + " component for " + row.Where());
        // The empty list makes the caller's pairing loop do nothing for this row.
        return {};
    }
    const auto ids = row.IdList("Weapons").value_or(std::vector<int>{});
    const auto weapons = UnitWeapons(root, *unit);
    // Too few weapons is a finding, extra ones are allowed: 3 weapons for 2 ids passes, 1 for 2 is
    // reported. A row without a readable list counts as having no ids.
    if (weapons.size() < ids.size()) {
        findings.Add(where + " carries " + std::to_string(weapons.size()) + " weapons for the " +
                     std::to_string(ids.size()) + " weapon ids of " + row.Where());
    }
    bool normal = false;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        if (weapons[i] == nullptr) {
            findings.Add(where + " field \"m_Weapons\" entry " + std::to_string(i + 1) + " names no weapon");
            continue;
        }
        const auto fields = (*weapons[i]).value("fields", nlohmann::json::object());
        // A weapon that leaves out attackType counts as a normal one. A single normal weapon is
        // enough for the unit.
        normal = normal || fields.value("attackType", "NORMAL_ATTACK") == "NORMAL_ATTACK";
    }
    if (!normal) findings.Add(where + " has no normal weapon (attackType NORMAL_ATTACK) for " + row.Where());
    return weapons;
}

// Reports rank abilities that do not suit the kind of weapon that carries them, at most one
// finding per stat entry. On a heal, "ICE" or "PIERCE" is reported and "SHIELD" passes; on another
// weapon "SHIELD" is reported and the other two pass. A name in none of the three sets is reported
// either way.
void CheckRankSide(const RowText& row, bool heal, Findings& findings) {
    for (int rank = 1; rank <= 10; ++rank) {
        const std::string column = "Rank_" + std::to_string(rank);
        const auto text = row.Text(column);
        if (!text || text->empty()) continue;
        const auto entries = SplitStatList(*text);
        if (!entries) continue;  // the weapon checks report it
        for (const auto& [stat, value] : *entries) {
            if (stat == "NONE") continue;
            const std::string where = row.Where() + " column \"" + column + "\" " + stat;
            // Tested first, because a heal would otherwise report a knock-back with the general
            // message about allies.
            if (stat == "KNOCK_BACK") {
                findings.Add(where + ": a knock-back moves nobody; give the weapon a kind that acts");
            } else if (heal && kHelpful.count(stat) == 0) {
                findings.Add(where + ": a heal hands its abilities to allies; it may carry only " +
                             "ATK, ATK_SPEED, TIME_UP, ARMOR_UP or SHIELD");
            } else if (!heal && kHelpful.count(stat) != 0) {
                findings.Add(where + ": bullets hand their abilities to the unit they hit; a helpful kind " +
                             "belongs only to a heal weapon");
            } else if (!heal && kHarmful.count(stat) == 0 && kBulletStats.count(stat) == 0) {
                findings.Add(where + ": has no effect as a weapon's rank ability");
            }
        }
    }
}

void CheckHeroUnits(const ContentFiles& files, Findings& findings) {
    const nlohmann::json& models = files.ObjectTemplates("HeroModels");
    for (const auto& [classType, table] : kHeroTables) {
        // Filled from the hero rows of the whole table before the weapon rows are read, since any
        // hero may name any weapon id.
        std::map<int, bool> healRows;  // weapon id -> fired by a heal
        for (const RowText& row : Rows(files, table)) {
            const auto id = row.Int("ID");
            if (!id) continue;
            const std::string name = table + "_" + std::to_string(*id);
            const nlohmann::json* templ = FindTemplate(models, name);
            if (templ == nullptr) continue;  // the registry checks report a missing template
            // The table name doubles as the component type, so a Warrior row needs a Warrior
            // component on its template.
            const auto weapons = CheckUnitWeapons("HeroModels", *templ, table, row, findings);  // the class kind
            const auto ids = row.IdList("Weapons").value_or(std::vector<int>{});
            for (std::size_t i = 0; i < ids.size() && i < weapons.size(); ++i) {
                // Once a heal fires an id, the id stays marked, even if another hero pairs it with
                // a different weapon. The loop stops at the shorter list, so ids without a weapon
                // and weapons without an id are left out.
                if (weapons[i] != nullptr) healRows[ids[i]] = healRows[ids[i]] || IsHeal(*weapons[i]);
            }
        }
        for (const RowText& row : Rows(files, kWeaponTables.at(static_cast<std::size_t>(classType)))) {
            const auto id = row.Int("ID");
            // An id that no hero paired with a weapon gets false from operator[], so its row is
            // judged as a bullet weapon, as is a row without an ID.
            CheckRankSide(row, id && healRows[static_cast<int>(*id)], findings);
        }
    }
}

void CheckEnemyUnits(const ContentFiles& files, Findings& findings) {
    const nlohmann::json& models = files.ObjectTemplates("EnemyModels");
    for (const RowText& row : Rows(files, "Enemy")) {
        // Enemy templates go by the row's Name, not its ID: the name "Orc" leads to "Enemy_Orc". A
        // row whose template is not found is passed over here.
        const std::string name = "Enemy_" + row.Text("Name").value_or("");
        if (const nlohmann::json* templ = FindTemplate(models, name)) {
            CheckUnitWeapons("EnemyModels", *templ, "Enemy", row, findings);
        }
    }
    // Enemy attacks are always judged as bullets, so a helpful kind in this table is a finding.
    for (const RowText& row : Rows(files, "EnemyAttack")) CheckRankSide(row, false, findings);
}

void CheckEffects(const ContentFiles& files, Findings& findings) {
    const nlohmann::json& objects = files.ObjectTemplates("IngameObjects");
    if (!objects.contains("templates")) return;
    for (const auto& templ : objects["templates"]) {
        const std::string name = templ.value("name", "");
        // Looks only at names starting with "Effect_" and leaves out the floating numbers, which
        // need neither component.
        if (name.rfind("Effect_", 0) != 0 || kNumberEffects.count(name) != 0) continue;
        const nlohmann::json& root = templ["root"];
        const std::string where = "IngameObjects template \"" + name + "\"";
        if (kBuffEffects.count(name) != 0) {
            // Buff markers are asked for an EffectBind only; whether they also have an Effect is
            // not checked.
            if (FindComponent(root, "EffectBind") == nullptr)
                findings.Add(where + " is a buff marker and needs an EffectBind to follow its unit");
        } else if (FindComponent(root, "Effect") == nullptr) {
            findings.Add(where + " has no Effect to end it after its lifetime, so it would stay forever");
        }
    }
    // These two lack the "Effect_" prefix, so the loop above passes over them and their presence
    // is checked by name.
    for (const char* needed : {"PrefabHealthBar", "UIStatusBar"}) {
        if (FindTemplate(objects, needed) == nullptr) findings.Add(std::string("IngameObjects has no template \"") + needed + "\"");
    }
}

}  // namespace

// The three checks share nothing but the findings list, so their order only sets the order of the
// report.
void CheckUnits(const ContentFiles& files, Findings& findings) {
    CheckHeroUnits(files, findings);
    CheckEnemyUnits(files, findings);
    CheckEffects(files, findings);
}

}  // namespace quintet::content
