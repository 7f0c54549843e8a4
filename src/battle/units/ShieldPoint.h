#pragma once

#include "core/BigNumber.h"

namespace quintet {

// A timed shield: absorbs damage until spent or 4 s old.
struct ShieldPoint {
    BigNumber point;
    BigNumber maxPoint;
    float time = 0.0f;

    void Init(BigNumber amount) {
        point = maxPoint = amount;
        time = 4.0f;
    }
    // What the shield leaves unabsorbed; its points may go below 0.
    BigNumber Consume(BigNumber amount) {
        BigNumber left = amount - point;
        if (left < BigNumber()) left = BigNumber();
        point = point - amount;
        return left;
    }
    void Update(float dt) { time -= dt; }
    bool IsGoodToRemove() const { return point <= BigNumber() || time <= 0.0f; }
};

}  // namespace quintet
