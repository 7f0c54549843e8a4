/*
 * Fills the target first and the word second, adding the double quotes here so that callers pass
 * the bare word.
 */
#include "profile/missions/quests/PowerQuestText.h"

#include "data/TextFormat.h"

namespace quintet {

std::string PowerQuestText(std::string_view format, const BigNumber& target, std::string_view word) {
    return FormatText(format, {target.ToString3(), "\"" + std::string(word) + "\""});
}

}  // namespace quintet
