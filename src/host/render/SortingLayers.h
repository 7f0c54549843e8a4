#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The one ordered list of sorting layers, shared by renderers and canvases: a later layer
// draws above an earlier one. An unknown name sorts as "Default".
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    static int IndexOf(std::string_view name);
};

}  // namespace host
