#pragma once

#include <string>
#include <string_view>

#include "core/BigNumber.h"

namespace quintet {

// The description of a power-roll quest: the target in short form and the quoted range word.
std::string PowerQuestText(std::string_view format, const BigNumber& target, std::string_view word);

}  // namespace quintet
