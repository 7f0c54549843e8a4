#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quintet {

// The named text assets the configuration is read from: a table name resolves to the
// resource "tables/" + name, a language file name to "languages/" + fileName.
// Loaders take it by reference, so a table group can be loaded and tested alone.
class DataText {
public:
    std::optional<std::string> GetTable(std::string_view name) const;
    std::optional<std::string> GetLanguage(std::string_view fileName) const;
};

}  // namespace quintet
