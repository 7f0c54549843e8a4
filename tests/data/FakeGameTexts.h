#pragma once

#include <string>

#include "data/GameTextSource.h"

namespace quintet {

// Texts that name their own id ("T253"), so a test sees which id a lookup asked for.
class FakeGameTexts : public GameTextSource {
public:
    std::string GameText(int id) const override { return "T" + std::to_string(id); }
    std::string StatName(StatType stat) const override { return "S" + std::to_string(static_cast<int>(stat)); }
};

}  // namespace quintet
