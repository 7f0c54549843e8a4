/*
 * Holds the fixed layer order and turns a name into its place there, for example "Unit" into 2.
 */
#include "host/render/SortingLayers.h"

#include <algorithm>

namespace host {

const std::vector<std::string>& SortingLayers::Names() {
    static const std::vector<std::string> names{"Background", "Default", "Unit", "Effect", "UI"};
    return names;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = Names();
    const auto found = std::find(names.begin(), names.end(), name);
    // 1 is the place of "Default" and must follow it if the list changes.
    if (found == names.end()) return 1;
    return static_cast<int>(found - names.begin());
}

}  // namespace host
