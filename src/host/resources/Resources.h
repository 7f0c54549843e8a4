#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Template;

// Assets of the live Engine by resource path ("tables/HeroPrice", "Levels/World_3").
class Resources {
public:
    // The text of <assets root>/<path>.json, folders matched case-insensitively when not found
    // as written, the file name exactly; an in-memory text added with AddText wins. nullopt when absent or
    // when the path is absolute or climbs out of the root.
    static std::optional<std::string> LoadText(std::string_view path);
    // The same text, shared with the store rather than copied where it is held in memory;
    // null when absent. An in-memory text replaced later leaves this one as it was.
    static std::shared_ptr<const std::string> ShareText(std::string_view path);
    static void AddText(std::string_view path, std::string text);
    static bool Exists(std::string_view path);
    // The template registered under the path (host/Templates.h); nullptr when none.
    static const Template* LoadTemplate(std::string_view path);
    // The assets folder the paths are read under.
    static std::filesystem::path Root();
};

}  // namespace host
