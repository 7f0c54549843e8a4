#include "profile/save/RefillSave.h"

#include <stdexcept>

#include "data/SaveKeys.h"

namespace quintet {

namespace {

using T = TimeRefillUnit;
using M = MiniTimeRefill;
constexpr auto Number = SaveKind::Number;
constexpr auto Text = SaveKind::Text;

constexpr SaveKey<TimeRefillUnit> kCounterKeys[] = {
    Key<&T::tr>("tr", Number),   Key<&T::mv>("mv", Number), Key<&T::cv>("cv", Number),
    Key<&T::dv>("dv", Number),   Key<&T::ltc>("ltc", SaveKind::Date), Key<&T::tna>("tna", Number),
    Key<&T::kv>("kv", Text),     Key<&T::kt>("kt", Text),   Key<&T::etn>("etn", Text),
    Key<&T::fft>("fft", Text),
};

constexpr SaveKey<MiniTimeRefill> kCooldownKeys[] = {
    Key<&M::ta>("ta", Number),  Key<&M::cv>("cv", Number), Key<&M::ltc>("ltc", SaveKind::Date),
    Key<&M::tta>("tta", Number), Key<&M::kt>("kt", Text),   Key<&M::kv>("kv", Text),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const TimeRefillUnit& c) { out = WriteKeys(c, SaveKeys<T>(kCounterKeys)); }

void from_json(const nlohmann::json& in, TimeRefillUnit& c) {
    ReadKeys(in, c, SaveKeys<T>(kCounterKeys));
    if (c.cv < 0) throw std::out_of_range("counter \"" + c.kv + "\" holds a negative count");
}

void to_json(nlohmann::ordered_json& out, const MiniTimeRefill& c) { out = WriteKeys(c, SaveKeys<M>(kCooldownKeys)); }

void from_json(const nlohmann::json& in, MiniTimeRefill& c) {
    ReadKeys(in, c, SaveKeys<M>(kCooldownKeys));
    if (c.cv < 0) throw std::out_of_range("cooldown \"" + c.kv + "\" holds a negative count");
}

}  // namespace quintet
