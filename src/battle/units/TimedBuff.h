#pragma once

#include <string_view>

#include "battle/units/Buff.h"

namespace quintet {

class Effect;

// The shared steps of the kinds that show a marker while they run.
class TimedBuff : public Buff {
public:
    using Buff::Buff;

protected:
    // Sets the marker's lifetime when there is one.
    static void Show(Effect* marker, float lifeTime);
    // The control kinds' head marker: set up for the time and half a second, bound, then for the time.
    void ShowControlMarker(std::string_view name);
};

}  // namespace quintet
