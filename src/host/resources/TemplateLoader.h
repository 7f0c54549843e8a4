#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Reads object templates written as data (the form is described in docs/content.md) and
// registers a builder for each with the Engine's Templates. Component types come from
// ComponentTypes::Of(), which must hold them before a file is read.
class TemplateLoader {
public:
    // The templates of one file's text, `file` naming it in errors. Every template of the file
    // is registered, or none: a TemplateError names the file, object and field at fault.
    // Returns the names registered, in file order.
    static std::vector<std::string> Load(std::string_view file, std::string_view text);
    // The same for a resource path ("templates/Bullets"); a missing resource is a TemplateError.
    static std::vector<std::string> LoadResource(std::string_view path);
    // Every file an index resource lists ({"files": ["templates/Bullets", ...]}); a file that
    // fails is logged as an error and skipped. Returns how many templates were registered.
    static int LoadIndex(std::string_view indexPath = "templates/Index");
    // Template names that values of the loaded templates refer to and that no template has.
    static std::vector<std::string> MissingReferences();
};

}  // namespace host
