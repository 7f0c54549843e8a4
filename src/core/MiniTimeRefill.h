#pragma once

#include <string>

#include "core/TimeRefillUnit.h"
#include "host/time/Clock.h"

namespace quintet {

// A one-charge cooldown (the ad quests): the charge returns `ta` seconds
// after it was taken. The owner reads the count from the preference store,
// then calls PreloadData; `ltc` comes with the owner's save.
class MiniTimeRefill {
public:
    int ta = 1200;  // seconds per charge
    int cv = 1;
    host::DateTime ltc = RefillNow();
    int tta = 0;  // seconds until the charge returns
    std::string kt;
    std::string kv;
    // Raised when the charge returns; not saved, set by the owner.
    std::string triggerName;

    MiniTimeRefill() = default;
    MiniTimeRefill(int refillTime, int defaultValue, std::string key);

    // The catch-up at load; no message.
    void PreloadData();
    void Save() const;
    // Nothing (and no save) when fewer than `amount` charges are there.
    void Consume(int amount);
    // The per-frame step; raises triggerName when the charge returns.
    void Update();
    // `defValue` when ready; type 5 "HH:MM:SS"; any other type gives no text.
    std::string GetTimeToNextAdd(int type, std::string defValue) const;

private:
    void CatchUp(bool raiseMessages);

    int maxValue = 1;
};

}  // namespace quintet
