#pragma once

namespace quintet {

// The battle's running counters, per engine so that every run starts at 0.
struct UnitCounters {
    int nextObjectId = 0;  // the next candidate scene id
    int nextBuffId = 0;

    static UnitCounters& Of();
};

}  // namespace quintet
