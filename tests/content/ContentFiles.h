#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Findings.h"

namespace quintet::content {

// The authored content as plain JSON, read straight from the files, so every
// check can name the file and row a content author has to fix.
class ContentFiles {
public:
    // The assets folder the tests run against: $QUINTET_ASSETS, else the repository's.
    static std::filesystem::path AssetsRoot();

    // Reads everything under `assets` (and the text-id list of the tools folder beside it).
    // A file that is missing or not JSON is reported in `findings` and reads as empty.
    ContentFiles(const std::filesystem::path& assets, Findings& findings);

    // The rows of a table; empty when the table is missing (already reported).
    const std::vector<nlohmann::json>& Table(const std::string& name) const;
    const std::map<int, nlohmann::json>& Layouts() const { return m_Layouts; }
    const nlohmann::json& BossCreeps() const { return m_BossCreeps; }
    const nlohmann::json& EnemyTemplates() const { return m_EnemyTemplates; }
    const nlohmann::json& Sprites() const { return m_Sprites; }
    const nlohmann::json& Templates() const { return m_Templates; }
    const nlohmann::json& Audio() const { return m_Audio; }
    // An object template file of templates/ ("HeroModels", "EnemyModels", "IngameObjects", "Bullets").
    const nlohmann::json& ObjectTemplates(const std::string& file) const;
    // Language file name -> text id -> text.
    const std::map<std::string, std::map<int, std::string>>& Languages() const { return m_Languages; }
    // The text ids the code names by number, as the language tables' sources list them.
    const std::vector<int>& ListedCodeTextIds() const { return m_ListedCodeTextIds; }

    // A name list of a registry file (a JSON array of texts), as a set.
    static std::set<std::string> Names(const nlohmann::json& registry, const std::string& list);

private:
    std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path, Findings& findings) const;

    std::filesystem::path m_Assets;
    std::map<std::string, std::vector<nlohmann::json>> m_Tables;
    std::map<int, nlohmann::json> m_Layouts;
    nlohmann::json m_BossCreeps;
    nlohmann::json m_EnemyTemplates;
    nlohmann::json m_Sprites;
    nlohmann::json m_Templates;
    nlohmann::json m_Audio;
    std::map<std::string, nlohmann::json> m_ObjectTemplates;
    std::map<std::string, std::map<int, std::string>> m_Languages;
    std::vector<int> m_ListedCodeTextIds;
};

// The 44 data tables, by asset name.
const std::vector<std::string>& TableNames();
// The 14 language files, by file name.
const std::vector<std::string>& LanguageNames();

}  // namespace quintet::content

