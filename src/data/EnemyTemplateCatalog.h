#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/EnemyTemplateInfo.h"

namespace quintet {

// The enemy templates' data from the resource "templates/Enemies", read on first use
// and kept. Lookups are logically const: only the cache changes.
class EnemyTemplateCatalog {
public:
    static constexpr std::string_view kResourcePath = "templates/Enemies";

    // nullptr for a name without a template.
    const EnemyTemplateInfo* Find(std::string_view name) const;
    const std::map<std::string, EnemyTemplateInfo, std::less<>>& All() const;

    // Forgets what was read, so the next lookup reads the resource again.
    void Clear();

private:
    void EnsureRead() const;

    mutable std::optional<std::map<std::string, EnemyTemplateInfo, std::less<>>> m_Templates;
};

}  // namespace quintet
