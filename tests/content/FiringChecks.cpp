/*
 * Compares the hero and enemy attack tables with the unit and bullet templates and adds each
 * mismatch to the findings as a sentence. CheckFiring drives the helpers: it runs weapon rows
 * through the flight and rank checks, then pairs each unit's rows with the weapon objects of its
 * template. While it reads the rows it remembers the longest distance a bullet covers in one
 * frame, which the collider check needs afterwards, so the rows have to come first. The helpers
 * hand out borrowed pointers into the loaded JSON and row vectors, and those must outlive the
 * pointers.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/Checks.h"
#include "content/TableIndex.h"

using namespace quintet;

namespace quintet::content {

namespace {

// Turns a speed per second into the distance covered in one step at 60 frames a second: a speed of
// 30 gives 0.5.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kReusedLife = 2.0f;  // seconds a bullet lives from its second use on
// Seconds of outward flight before a boomerang turns, so speed times this is the distance at which
// it comes back.
constexpr float kBoomerangTurn = 0.5f;

// The key serves twice: it is the hero table's name and also the prefix of the template name, as
// in "Mage_3" for the row with ID 3.
const std::map<std::string, std::string> kHeroTables = {
    {"Warrior", "WarriorWP"}, {"Ranger", "RangerWP"}, {"Mage", "MageWP"}, {"Priest", "PriestWP"}};
// Patterns whose bullet must be listed in m_IngameObjectPrefabs. A pattern type in neither this
// set nor kBulletPool is not recognised, and its weapon is reported as having no shoot pattern.
const std::set<std::string> kGeneralPool = {"ShootPattern_SmallMelee", "SPWeaponPierceShoot", "SPWeaponMageMeteor2",
                                            "SPWeaponMageStarFall", "SPEnemyShoot", "SPEnemyHit"};
// Patterns whose bullet must be listed in m_BulletPrefabs. Keep the two sets disjoint, since a
// name in both would be checked against the general list only.
const std::set<std::string> kBulletPool = {
    "SPWeaponMage", "SPWeaponPriest", "SPWeaponWarrior", "SPWeaponRanger", "SPWeaponRangerBoomerang",
    "SPWeaponTripleShoot", "SPWeaponMageDeadlyPoison", "SPWeaponMageDeadlyPoison2", "SPWeaponMageIceSpike",
    "SPWeaponMageMeteor", "SPWeaponMageThunderStrike", "SPWeaponMageThunderStrike2", "SPWeaponWarrior3Skill",
    "SPWeaponWarrior4Skill"};
// Kinds that spawn one bullet whatever their row names.
const std::map<std::string, std::string> kFixedBullet = {{"SPEnemyHit", "Bullet_Slash"},
                                                         {"SPWeaponMageMeteor2", "Bullet_Invi"},
                                                         {"SPWeaponMageDeadlyPoison", "Bullet_Invi"},
                                                         {"SPWeaponMageThunderStrike", "Bullet_Slash"}};

// Returns the first template of that name as a pointer into the file's JSON, or null when the name
// or the whole list is absent.
const nlohmann::json* Named(const nlohmann::json& file, const std::string& name) {
    if (!file.contains("templates")) return nullptr;
    for (const auto& t : file["templates"]) {
        if (t.value("name", "") == name) return &t;
    }
    return nullptr;
}

// Walks a slash-separated path one child level at a time. For "Body/Gun" it looks up "Body", moves
// start to 5, then looks up "Gun" inside it. An empty path gives the root itself, and a missing
// step gives null. Among siblings of the same name the last one is taken.
const nlohmann::json* Child(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* at = &root;
    std::size_t start = 0;
    while (at != nullptr && start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const nlohmann::json* next = nullptr;
        if (at->contains("children")) {
            for (const auto& child : (*at)["children"]) {
                if (child.value("name", "") == name) next = &child;
            }
        }
        at = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return at;
}

// The type of the first component whose type passes the test; empty when none does.
template <class Test>
std::string TypeOf(const nlohmann::json& object, Test test) {
    if (!object.contains("components")) return {};
    for (const auto& component : object["components"]) {
        const std::string type = component.value("type", "");
        if (test(type)) return type;
    }
    return {};
}

bool IsPattern(const std::string& type) { return kGeneralPool.count(type) > 0 || kBulletPool.count(type) > 0; }

// Every weapon of a unit fires through a pattern whose pool lists the bullet it spawns.
void CheckArmedUnit(const ContentFiles& files, const std::string& file, const nlohmann::json& templ,
                    const std::vector<const RowText*>& weaponRows, Findings& findings) {
    const auto bullets = ContentFiles::Names(files.Templates(), "m_BulletPrefabs");
    const auto objects = ContentFiles::Names(files.Templates(), "m_IngameObjectPrefabs");
    const nlohmann::json& root = templ["root"];
    const std::string unitType = TypeOf(root, [](const std::string& t) { return t == "Character" || t == "Enemy"; });
    if (unitType.empty()) return;  // the unit checks report it
    // Cannot stay null past the loop, because unitType came from one of these same components.
    const nlohmann::json* unit = nullptr;
    for (const auto& component : root["components"]) {
        if (component.value("type", "") == unitType) unit = &component;
    }
    // The list is a temporary copy, kept alive to the end of the function by the const reference
    // it is bound to.
    const auto& paths = (*unit)["fields"].value("m_Weapons", nlohmann::json::array());
    // Weapon objects and table rows are matched by position, and entries beyond the shorter list
    // are left unchecked.
    for (std::size_t i = 0; i < paths.size() && i < weaponRows.size(); ++i) {
        const std::string path = paths[i].value("path", "");
        const nlohmann::json* object = Child(root, path);
        if (object == nullptr || weaponRows[i] == nullptr) continue;
        const std::string where = file + " template \"" + templ.value("name", "") + "\" weapon \"" + path + "\"";
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        const std::string weapon = TypeOf(*object, [](const std::string& t) { return t.rfind("Weapon", 0) == 0; });
        if (weapon.rfind("WeaponPriestSkill", 0) == 0) continue;  // a heal fires no bullet
        const std::string pattern = TypeOf(*object, IsPattern);
        if (pattern.empty()) {
            findings.Add(where + " fires through no shoot pattern");
            continue;
        }
        const auto fixed = kFixedBullet.find(pattern);
        const std::string bullet = fixed != kFixedBullet.end() ? fixed->second
                                                               : weaponRows[i]->Text("BulletPrefabName").value_or("");
        // The pattern, not the bullet, decides which pool list is consulted, so the same bullet
        // may be accepted for one weapon and reported for another.
        const bool general = kGeneralPool.count(pattern) > 0;
        if (!(general ? objects : bullets).count(bullet)) {
            findings.Add(where + " fires \"" + bullet + "\" through " + pattern + ", whose pool list (" +
                         (general ? "m_IngameObjectPrefabs" : "m_BulletPrefabs") + ") lacks it: it would spawn nothing");
        }
    }
}

// Gives a pointer into the caller's vector, or null for an unknown id. A row without an ID matches
// nothing.
const RowText* RowById(const std::vector<RowText>& rows, long long id) {
    for (const RowText& row : rows) {
        if (row.Int("ID") == id) return &row;
    }
    return nullptr;
}

// A row's bullets reach its range within a reused bullet's life; a boomerang turns near its range.
void CheckFlight(const RowText& row, Findings& findings) {
    // Missing numbers count as zero, so a row with a range but no speed is reported. At speed 5 a
    // bullet covers 10 in its reused life: a range of 10 passes and 12 does not.
    const double speed = row.Decimal("BulletSpeed").value_or(0.0);
    const double range = row.Decimal("AttackRange").value_or(0.0);
    if (speed * kReusedLife < range) {
        findings.Add(row.Where() + " flies " + std::to_string(speed * kReusedLife) +
                     " in a reused bullet's 2 s, short of its range " + std::to_string(range));
    }
    if (row.Text("IsComeBack").value_or("false") == "true") {
        const double turn = speed * kBoomerangTurn;
        // The tolerance is a quarter of the turning distance. At speed 10 the turn comes at 5, so
        // ranges from 3.75 to 6.25 pass.
        if (std::abs(range - turn) > 0.25 * turn) {
            findings.Add(row.Where() + " is a boomerang of range " + std::to_string(range) + " that turns at " +
                         std::to_string(turn));
        }
    }
}

// The first value of a stat among a rank column's "STAT:value|..." entries.
std::optional<double> RankValue(const RowText& row, int rank, const std::string& stat) {
    const std::string text = row.Text("Rank_" + std::to_string(rank)).value_or("");
    std::size_t start = 0;
    while (start < text.size()) {
        // The last entry has no bar after it, so the text's size stands in and the next start
        // falls past the end. In "PIERCE:1|CHAOS:0.5" the first bar is at 8, the second entry
        // starts at 9 and ends at 18, and start becomes 19.
        const std::size_t bar = std::min(text.find('|', start), text.size());
        const std::string entry = text.substr(start, bar - start);
        const std::size_t colon = entry.find(':');
        if (colon != std::string::npos && entry.substr(0, colon) == stat) return ParseDecimal(entry.substr(colon + 1));
        start = bar + 1;
    }
    return std::nullopt;
}

// Rank abilities that would change nothing or break the balance: a piercing bullet spent at its
// first hit, and a chaos skill whose average hit (its factor's mean is c + 1) strays more than
// 30 % from the other skills of its table at the same level.
void CheckRankAbilities(const std::vector<RowText>& rows, Findings& findings) {
    constexpr int kRanks = 10;
    for (const RowText& row : rows) {
        if (RankValue(row, 1, "PIERCE") && row.Int("MaxPiercing").value_or(0) <= 1) {
            findings.Add(row.Where() + " pierces, but its MaxPiercing of " +
                         std::to_string(row.Int("MaxPiercing").value_or(0)) + " spends the bullet at its first hit");
        }
    }
    // Damage grows linearly from level 1: a base of 10 with an increase of 2 gives 14 at level 3.
    auto damage = [](const RowText& row, int level) {
        return row.Decimal("Damage").value_or(0.0) + row.Decimal("IncreaseDamage").value_or(0.0) * (level - 1);
    };
    for (const RowText& chaos : rows) {
        // Only rows with an ID above 10 are compared as skills, and a row without an ID counts as
        // 0. Rank 1 decides whether a skill is a chaos skill at all.
        if (chaos.Int("ID").value_or(0) <= 10 || !RankValue(chaos, 1, "CHAOS")) continue;
        for (int level = 1; level <= kRanks; ++level) {
            double others = 0.0;
            int count = 0;
            for (const RowText& other : rows) {
                // Leaves out the skill itself and others with a chaos factor at this level, so the
                // mean rests on plain hits.
                if (other.Int("ID").value_or(0) <= 10 || &other == &chaos || RankValue(other, level, "CHAOS")) continue;
                others += damage(other, level);
                ++count;
            }
            // With no other skill to compare against there is no mean, and dividing would be by
            // zero.
            if (count == 0) continue;
            const double mean = others / count;
            // With damage 14 and a factor of 0.5 the average hit is 21. Against a mean of 14 the
            // allowed band is 9.8 to 18.2, so that skill is reported.
            const double hit = damage(chaos, level) * (RankValue(chaos, level, "CHAOS").value_or(0.0) + 1.0);
            if (hit < 0.7 * mean || hit > 1.3 * mean) {
                findings.Add(chaos.Where() + " hits on average " + std::to_string(hit) + " at level " +
                             std::to_string(level) + ", beyond 30 % of the other skills' " + std::to_string(mean));
            }
        }
    }
}

}  // namespace

void CheckFiring(const ContentFiles& files, Findings& findings) {
    double fastestStep = 0.0;
    std::string fastest;
    // Used for hero and enemy rows alike, so fastestStep ends as the maximum over both. On a tie
    // the first row keeps its place in the message.
    auto flight = [&](const RowText& row) {
        CheckFlight(row, findings);
        const double step = row.Decimal("BulletMaxSpeed").value_or(0.0) * kFrame;
        if (step > fastestStep) {
            fastestStep = step;
            fastest = row.Where();
        }
    };

    const nlohmann::json& heroes = files.ObjectTemplates("HeroModels");
    for (const auto& [table, weaponTable] : kHeroTables) {
        // Held in a local because the row pointers gathered below point into it.
        const std::vector<RowText> weaponRows = Rows(files, weaponTable);
        if (table != "Priest") CheckRankAbilities(weaponRows, findings);  // the priest's skills heal
        for (const RowText& row : weaponRows) {
            const bool heal = table == "Priest" && row.Int("ID").value_or(0) > 10;
            if (!heal) flight(row);
        }
        for (const RowText& row : Rows(files, table)) {
            const nlohmann::json* templ = Named(heroes, table + "_" + std::to_string(row.Int("ID").value_or(0)));
            if (templ == nullptr) continue;
            std::vector<const RowText*> rows;
            // An unknown id is pushed as null instead of being dropped, which keeps later rows
            // aligned with their weapon paths.
            for (int id : row.IdList("Weapons").value_or(std::vector<int>{})) rows.push_back(RowById(weaponRows, id));
            CheckArmedUnit(files, "HeroModels", *templ, rows, findings);
        }
    }
    const nlohmann::json& enemies = files.ObjectTemplates("EnemyModels");
    const std::vector<RowText> attacks = Rows(files, "EnemyAttack");
    for (const RowText& row : attacks) flight(row);
    for (const RowText& row : Rows(files, "Enemy")) {
        const nlohmann::json* templ = Named(enemies, "Enemy_" + row.Text("Name").value_or(""));
        if (templ == nullptr) continue;
        std::vector<const RowText*> rows;
        for (int id : row.IdList("Weapons").value_or(std::vector<int>{})) rows.push_back(RowById(attacks, id));
        CheckArmedUnit(files, "EnemyModels", *templ, rows, findings);
    }

    // A bullet steps at most its speed's frame: a narrower unit could be stepped over unhit.
    for (const auto* file : {&heroes, &enemies}) {
        if (!file->contains("templates")) continue;
        for (const auto& templ : (*file)["templates"]) {
            for (const auto& component : templ["root"].value("components", nlohmann::json::array())) {
                if (component.value("type", "") != "BoxCollider2D") continue;
                // Only the x size matters here. A collider without a size counts as 0 wide and is
                // therefore reported.
                const double width = component["fields"].value("size", nlohmann::json::array({0, 0}))[0].get<double>();
                if (width <= fastestStep) {
                    findings.Add("template \"" + templ.value("name", "") + "\" is " + std::to_string(width) +
                                 " wide, no wider than a frame's step of the fastest bullet (" + fastest + ")");
                }
            }
        }
    }

    // The fixed bullets of the patterns of both pools.
    const auto bulletList = ContentFiles::Names(files.Templates(), "m_BulletPrefabs");
    const auto objectList = ContentFiles::Names(files.Templates(), "m_IngameObjectPrefabs");
    // Each of these is the fixed bullet of one pattern in kGeneralPool and one in kBulletPool, so
    // it must be in both lists whatever the rows say.
    for (const char* name : {"Bullet_Slash", "Bullet_Invi"}) {
        if (!bulletList.count(name) || !objectList.count(name)) {
            findings.Add(std::string("\"") + name + "\" is not in both template lists (m_BulletPrefabs and m_IngameObjectPrefabs)");
        }
    }

    // One template a name, whichever lists name it.
    std::set<std::string> seen;
    // The set of seen names spans all four files, so a name shared by two of them is reported
    // against the later one in this order.
    for (const char* file : {"IngameObjects", "HeroModels", "EnemyModels", "Bullets"}) {
        const nlohmann::json& templates = files.ObjectTemplates(file);
        if (!templates.contains("templates")) continue;
        for (const auto& templ : templates["templates"]) {
            const std::string name = templ.value("name", "");
            if (!seen.insert(name).second) findings.Add(std::string(file) + " has a second template named \"" + name + "\"");
        }
    }
}

}  // namespace quintet::content
