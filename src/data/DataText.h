#pragma once

#include <memory>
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

    // The same texts shared with the resource store, not copied (null when absent): the
    // loaders read them in place.
    std::shared_ptr<const std::string> ShareTable(std::string_view name) const;
    std::shared_ptr<const std::string> ShareLanguage(std::string_view fileName) const;
};

}  // namespace quintet
