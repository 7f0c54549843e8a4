/*
 * Puts a folder in front of the name and asks host::Resources, so "Enemy" becomes "tables/Enemy";
 * nothing is kept here.
 */
#include "data/DataText.h"

#include "host/resources/Resources.h"

namespace quintet {

std::optional<std::string> DataText::GetTable(std::string_view name) const {
    return host::Resources::LoadText("tables/" + std::string(name));
}

std::optional<std::string> DataText::GetLanguage(std::string_view fileName) const {
    return host::Resources::LoadText("languages/" + std::string(fileName));
}

// The returned pointer keeps the text alive, so a view into it must not outlive the last holder.
std::shared_ptr<const std::string> DataText::ShareTable(std::string_view name) const {
    return host::Resources::ShareText("tables/" + std::string(name));
}

std::shared_ptr<const std::string> DataText::ShareLanguage(std::string_view fileName) const {
    return host::Resources::ShareText("languages/" + std::string(fileName));
}

}  // namespace quintet
