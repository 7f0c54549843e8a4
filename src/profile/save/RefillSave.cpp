/*
 * Converts the two refill counter types to and from JSON through one key list each, which both
 * directions share. Reading fills the fields first and then rejects a negative count by throwing,
 * so a bad counter fails the read instead of being corrected.
 */
#include "profile/save/RefillSave.h"

#include <stdexcept>

#include "data/SaveKeys.h"

namespace quintet {

namespace {

using T = TimeRefillUnit;
using M = MiniTimeRefill;

// The member pointer selects the field and the string is its name in the save; changing a string
// breaks the match with texts already stored.
constexpr SaveKey<TimeRefillUnit> kCounterKeys[] = {
    Key<&T::tr>("tr", SaveKind::Number),
    Key<&T::mv>("mv", SaveKind::Number),
    Key<&T::cv>("cv", SaveKind::Number),
    Key<&T::dv>("dv", SaveKind::Number),
    Key<&T::ltc>("ltc", SaveKind::Date),
    Key<&T::tna>("tna", SaveKind::Number),
    Key<&T::kv>("kv", SaveKind::Text),
    Key<&T::kt>("kt", SaveKind::Text),
    Key<&T::etn>("etn", SaveKind::Text),
    Key<&T::fft>("fft", SaveKind::Text),
};

constexpr SaveKey<MiniTimeRefill> kCooldownKeys[] = {
    Key<&M::ta>("ta", SaveKind::Number),
    Key<&M::cv>("cv", SaveKind::Number),
    Key<&M::ltc>("ltc", SaveKind::Date),
    Key<&M::tta>("tta", SaveKind::Number),
    Key<&M::kt>("kt", SaveKind::Text),
    Key<&M::kv>("kv", SaveKind::Text),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const TimeRefillUnit& c) { out = WriteKeys(c, SaveKeys<T>(kCounterKeys)); }

void from_json(const nlohmann::json& in, TimeRefillUnit& c) {
    ReadKeys(in, c, SaveKeys<T>(kCounterKeys));
    // Checked after ReadKeys, so the message can quote the kv just read. A count of 0 passes, -1
    // throws.
    if (c.cv < 0) throw std::out_of_range("counter \"" + c.kv + "\" holds a negative count");
}

void to_json(nlohmann::ordered_json& out, const MiniTimeRefill& c) { out = WriteKeys(c, SaveKeys<M>(kCooldownKeys)); }

void from_json(const nlohmann::json& in, MiniTimeRefill& c) {
    ReadKeys(in, c, SaveKeys<M>(kCooldownKeys));
    if (c.cv < 0) throw std::out_of_range("cooldown \"" + c.kv + "\" holds a negative count");
}

}  // namespace quintet
