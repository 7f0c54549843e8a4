#pragma once

#include <nlohmann/json.hpp>

#include "core/MiniTimeRefill.h"
#include "core/TimeRefillUnit.h"

namespace quintet {

// The save form of the refill counters: their public fields, the date in the fixed form.
// Reading throws on a value of the wrong type or a date that cannot be read.
void to_json(nlohmann::ordered_json& out, const TimeRefillUnit& counter);
void from_json(const nlohmann::json& in, TimeRefillUnit& counter);
void to_json(nlohmann::ordered_json& out, const MiniTimeRefill& counter);
void from_json(const nlohmann::json& in, MiniTimeRefill& counter);

}  // namespace quintet
