/*
 * Counts charges back in from the time that has passed since ltc, so time away from the game
 * counts as well. Loading and the frame step share one catch-up loop, and only the frame step
 * raises messages.
 */
#include "core/MiniTimeRefill.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/DateText.h"
#include "core/EventManager.h"
#include "core/Utilss.h"
#include "host/storage/PlayerPrefs.h"

namespace quintet {

MiniTimeRefill::MiniTimeRefill(int refillTime, int defaultValue, std::string key)
    : ta(refillTime), cv(defaultValue), kt("LTA" + key), kv(std::move(key)) {}

void MiniTimeRefill::PreloadData() {
    if (cv >= maxValue) return;
    CatchUp(false);
}

void MiniTimeRefill::Save() const {
    host::PlayerPrefs::SetInt(kv, cv);
    host::PlayerPrefs::SetString(kt, DateText::FormatFixed(ltc));
}

void MiniTimeRefill::Consume(int amount) {
    if (cv < amount) return;
    const bool atMax = cv == maxValue;
    const bool wasFull = cv >= maxValue;
    int left = 0;
    if (__builtin_sub_overflow(cv, amount, &left)) left = INT_MAX;  // only a negative amount can overflow
    // A negative amount passes the check above and adds charges, with the sum capped at INT_MAX.
    cv = std::max(left, 0);
    // As TimeRefillUnit: the wait starts when the charge leaves the full state.
    if (atMax || (wasFull && cv < maxValue)) ltc = RefillNow();
    Save();
}

void MiniTimeRefill::Update() {
    if (cv >= maxValue) return;
    CatchUp(true);
}

// With ta 1200, cv 0 and 1500 seconds elapsed, one charge returns, ltc moves on by 1200 and the
// loop ends at maxValue. Saving inside the loop keeps count and time in step.
void MiniTimeRefill::CatchUp(bool raiseMessages) {
    double elapsed = host::SecondsBetween(ltc, RefillNow());
    while (cv < maxValue) {
        if (elapsed < ta) {
            tta = RefillSecondsLeft(ta, elapsed);
            return;
        }
        ++cv;
        if (raiseMessages) EventManager::TriggerEvent(triggerName);
        ltc = host::AddSeconds(ltc, ta);
        Save();
        elapsed -= ta;
    }
    if (raiseMessages) tta = 0;
}

std::string MiniTimeRefill::GetTimeToNextAdd(int type, std::string defValue) const {
    if (cv >= maxValue) return defValue;
    if (type == 5) return Utilss::GetTimeStringFromSecond(std::max(tta, 0));
    return {};
}

}  // namespace quintet
