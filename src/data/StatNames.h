#pragma once

#include "core/Enums.h"

#include <string_view>

namespace quintet {

// The column names by which configuration tables name stats. Only these exact
// texts are known (letter case counts); everything else reads as NONE, so a
// misspelt stat adds nothing rather than failing a row.
class StatNames {
public:
    static StatType Find(std::string_view name);
};

}  // namespace quintet
