#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "core/DateText.h"
#include "data/SaveKeys.h"
#include "host/log/Log.h"
#include "profile/save/CorruptSaveError.h"

namespace quintet {

// The load's checks of a record read from a save, walked over its key list: a value the game
// cannot run on throws CorruptSaveError; a smaller slip is brought into range with one warning
// line that names the record, the key, the value read and the value kept. `record` names the
// record in the warning ("" for the profile itself).
template <class R>
void CheckSavedValues(R& value, SaveKeys<R> keys, std::string_view record = {}) {
    const auto where = [record](std::string_view key) {
        std::string text = "PlayerProfile: ";
        if (!record.empty()) text.append(record).append(": ");
        return text.append("\"").append(key).append("\"");
    };
    const auto keep = [&](const SaveKey<R>& key, int& number, std::string_view name) {
        const int least = key.range.least;
        const int most = std::max(least, key.range.Most(value));
        if (number >= least && number <= most) return;
        if (key.range.policy == OutOfRange::Corrupt)
            throw CorruptSaveError("\"" + std::string(name) + "\" is out of range: " + std::to_string(number));
        const int kept = std::clamp(number, least, most);
        host::Log::Warning(where(name) + " of " + std::to_string(number) + " read as " + std::to_string(kept));
        number = kept;
    };
    for (const SaveKey<R>& key : keys) {
        if (key.range.policy != OutOfRange::Allowed) {
            if (key.number != nullptr) keep(key, *key.number(value), key.key);
            if (key.numbers != nullptr) {
                std::vector<int>& list = *key.numbers(value);
                for (std::size_t k = 0; k < list.size(); ++k)
                    keep(key, list[k], std::string(key.key) + "[" + std::to_string(k) + "]");
            }
        }
        if (key.text == nullptr) continue;
        std::string& text = *key.text(value);
        if (key.kind == SaveKind::Date && !text.empty() && !DateText::Parse(text))
            throw CorruptSaveError("date \"" + std::string(key.key) + "\" cannot be read: \"" + text + "\"");
        if (key.kind != SaveKind::Amount || text.empty()) continue;
        BigNumber amount;
        try {
            amount = BigNumber(text);
        } catch (const std::exception&) {
            throw CorruptSaveError("amount \"" + std::string(key.key) + "\" is not a number: \"" + text + "\"");
        }
        if (std::isfinite(amount.v) && !(amount < BigNumber())) continue;
        if (!std::isfinite(amount.v) || key.range.policy != OutOfRange::Repair)
            throw CorruptSaveError("amount \"" + std::string(key.key) + "\" is out of range: \"" + text + "\"");
        host::Log::Warning(where(key.key) + " of " + text + " read as 0");
        text = "0";
    }
}

}  // namespace quintet
