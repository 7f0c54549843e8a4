/*
 * Reads the authored JSON files into memory once, so that the content checks can work on them
 * without touching the disk. The constructor does all the loading and reports unreadable files and
 * malformed rows as findings instead of throwing, so one run shows many problems. Whatever could
 * not be read is left empty, and the accessors return empty values for unknown names, so checks
 * can run on an incomplete set.
 */
#include "content/ContentFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "content/RowText.h"

using namespace quintet;

namespace quintet::content {

namespace fs = std::filesystem;

// The file names under tables, without extension. The constructor loads exactly these, so a table
// missing from this list reads as empty through Table.
const std::vector<std::string>& TableNames() {
    static const std::vector<std::string> kNames = {
        "CampaignDropRate", "BossDropRate", "GoldBase", "FuseCost", "LevelSP", "Fuse", "WarriorWP", "RangerWP",
        "MageWP", "PriestWP", "HeroSkill", "HeroSkillRequiredLevel", "Warrior", "Ranger", "Mage", "Priest",
        "Enemy", "EnemyAttack", "ItemWeapon", "ItemHelmet", "ItemArmor", "ItemBoost", "UpgradeItemPrice",
        "HeroPrice", "WarriorSkill", "RangerSkill", "MageSkill", "PriestSkill", "Achievement", "Quest",
        "NormalBox", "RareBox", "EpicBox", "GoldNormalBox", "GoldRareBox", "GoldEpicBox", "Stats", "SpinChance",
        "Experience", "DailyGift", "HeroSkillPrice", "StoneConfig", "MineEssenceConfig", "MineBoss"};
    return kNames;
}

// The file names under languages; each one listed must exist or it is reported as missing.
const std::vector<std::string>& LanguageNames() {
    static const std::vector<std::string> kNames = {"EN", "FR", "DE", "IT", "ES", "PT", "RU",
                                                    "ID", "CN", "KR", "JP", "VI", "TH", "HI"};
    return kNames;
}

const nlohmann::json& ContentFiles::ObjectTemplates(const std::string& file) const {
    // A static, because the function returns a reference that has to outlive the call.
    static const nlohmann::json kNone = nlohmann::json::object();
    const auto found = m_ObjectTemplates.find(file);
    return found == m_ObjectTemplates.end() ? kNone : found->second;
}

// The environment variable wins if it is set and not empty. Otherwise the assets directory is the
// sibling of the test directory compiled in as QUINTET_TEST_DIR.
fs::path ContentFiles::AssetsRoot() {
    if (const char* env = std::getenv("QUINTET_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return fs::path(QUINTET_TEST_DIR).parent_path() / "assets";
}

// Returns nothing after adding a finding, either for a file that cannot be opened or for text that
// does not parse. Callers therefore do not report these cases again.
std::optional<nlohmann::json> ContentFiles::ReadJson(const fs::path& path, Findings& findings) const {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Paths are given relative to the parent of the assets directory, so a message reads
        // "assets/tables/Fuse.json" wherever the assets are.
        findings.Add("missing file " + fs::relative(path, m_Assets.parent_path()).generic_string());
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& error) {
        findings.Add(fs::relative(path, m_Assets.parent_path()).generic_string() + " is not valid JSON: " +
                     error.what());
        return std::nullopt;
    }
}

// m_Assets is set before the body runs because ReadJson needs it for its messages.
ContentFiles::ContentFiles(const fs::path& assets, Findings& findings) : m_Assets(assets) {
    for (const std::string& name : TableNames()) {
        // Creates the entry even if the file turns out to be missing, so the table exists with no
        // rows.
        auto& rows = m_Tables[name];
        const auto json = ReadJson(assets / "tables" / (name + ".json"), findings);
        if (!json) {
            continue;
        }
        if (!json->is_array()) {
            findings.Add("table " + name + " is not a JSON array of rows");
            continue;
        }
        for (std::size_t i = 0; i < json->size(); ++i) {
            const auto& row = (*json)[i];
            if (!row.is_object()) {
                findings.Add(name + " row " + std::to_string(i + 1) + " is not an object of columns");
                // A row that is no object is left out, since the checks look up columns by name.
                // The rows after it move up: if the second of three is dropped, the third is kept
                // at index 1.
                continue;
            }
            for (const auto& [column, value] : row.items()) {
                // A cell of the wrong type is reported, but its row is still kept for the checks.
                if (!value.is_string()) {
                    findings.Add(name + " row " + std::to_string(i + 1) + " column \"" + column +
                                 "\" is not a text (write numbers as \"12\")");
                }
            }
            rows.push_back(row);
        }
    }
    // Iterating over a directory that does not exist would throw, so without one the layouts
    // simply stay empty.
    if (fs::is_directory(assets / "levels")) {
        for (const auto& entry : fs::directory_iterator(assets / "levels")) {
            const std::string stem = entry.path().stem().string();
            if (entry.path().extension() != ".json" || stem.rfind("World_", 0) != 0) {
                continue;
            }
            // "World_" is six characters long, so "World_12" leaves "12". A name such as World_0
            // or World_x gets a finding and is not stored.
            const auto world = ParseInt(stem.substr(6));
            const auto json = ReadJson(entry.path(), findings);
            if (!world || *world < 1) {
                findings.Add("layout file " + entry.path().filename().string() + " does not end in a world number");
            } else if (json) {
                m_Layouts[static_cast<int>(*world)] = *json;
            }
        }
    }
    // The fallbacks have the outer shape of the file, an object here and an array for the enemy
    // templates, so that code reading them finds the expected type.
    m_BossCreeps = ReadJson(assets / "levels" / "BossCreeps.json", findings).value_or(nlohmann::json::object());
    m_EnemyTemplates =
        ReadJson(assets / "templates" / "Enemies.json", findings).value_or(nlohmann::json::array());
    m_Sprites = ReadJson(assets / "registry" / "sprites.json", findings).value_or(nlohmann::json::object());
    m_Templates = ReadJson(assets / "registry" / "templates.json", findings).value_or(nlohmann::json::object());
    for (const char* file : {"HeroModels", "EnemyModels", "IngameObjects", "Bullets"}) {
        m_ObjectTemplates[file] =
            ReadJson(assets / "templates" / (std::string(file) + ".json"), findings).value_or(nlohmann::json::object());
    }
    m_Audio = ReadJson(assets / "registry" / "audio.json", findings).value_or(nlohmann::json::object());
    for (const std::string& language : LanguageNames()) {
        auto& texts = m_Languages[language];
        const auto json = ReadJson(assets / "languages" / (language + ".json"), findings);
        // The language keeps its empty map, so every lookup of a text id in it finds nothing.
        if (!json || !json->is_array()) {
            continue;
        }
        for (std::size_t i = 0; i < json->size(); ++i) {
            RowText row((*json)[i], "language " + language, i);
            const auto id = row.Int("ID");
            const auto text = row.Text("Text");
            if (!id) {
                // The first text of an id wins: a second row with id 14 is reported and its text
                // ignored.
                findings.Add(row.Where() + " has no integer \"ID\"");
            } else if (texts.count(static_cast<int>(*id)) != 0) {
                findings.Add(row.Where() + " repeats text id " + std::to_string(*id));
            } else if (text) {
                texts[static_cast<int>(*id)] = *text;
            }
        }
    }
    // This list lies beside the assets directory and not in it, so the assets path must be given
    // without a trailing slash: the parent of "x/assets/" is "x/assets" itself.
    const auto listed = ReadJson(assets.parent_path() / "tools" / "texts" / "ids_used.json", findings);
    if (listed && listed->contains("ids") && (*listed)["ids"].is_array()) {
        for (const auto& id : (*listed)["ids"]) {
            if (id.is_number_integer()) {
                m_ListedCodeTextIds.push_back(id.get<int>());
            }
        }
    }
}

// An unknown name and a table without rows look the same to the caller.
const std::vector<nlohmann::json>& ContentFiles::Table(const std::string& name) const {
    static const std::vector<nlohmann::json> kNone;
    const auto found = m_Tables.find(name);
    return found == m_Tables.end() ? kNone : found->second;
}

// Collects the texts of one list in a registry; duplicates merge, and a missing or malformed list
// gives an empty set. The contains test has to come first, because operator[] on a constant
// document requires the key to exist.
std::set<std::string> ContentFiles::Names(const nlohmann::json& registry, const std::string& list) {
    std::set<std::string> names;
    if (registry.is_object() && registry.contains(list) && registry[list].is_array()) {
        for (const auto& name : registry[list]) {
            if (name.is_string()) {
                names.insert(name.get<std::string>());
            }
        }
    }
    return names;
}

}  // namespace quintet::content
