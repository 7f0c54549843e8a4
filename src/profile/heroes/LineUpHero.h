#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/Enums.h"

namespace quintet {

// One line-up slot: cid -1 locked, 0 open and empty, above 0 that hero of class clt.
struct LineUpHero {
    int sid = 0;
    int cid = -1;
    Class clt = Class::NONE;

    bool IsUnlocked() const { return cid >= 0; }
};

void to_json(nlohmann::ordered_json& out, const LineUpHero& slot);
void from_json(const nlohmann::json& in, LineUpHero& slot);

}  // namespace quintet
