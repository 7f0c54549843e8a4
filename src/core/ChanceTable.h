#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "host/random/Random.h"

namespace quintet {

// One weighted entry of a ChanceTable.
template <class T>
struct ChanceValue {
    T id{};
    int chance = 0;
};

// Picks one value out of weighted entries; a value's chance is its weight over
// the total. The same value may stand in several entries, their weights adding
// up. T may be a number, an enumeration or a pointer to a record.
template <class T>
class ChanceTable {
public:
    std::vector<ChanceValue<T>> table;
    int total = 0;

    // Weights of zero or less are ignored.
    void AddItem(T id, int chance) {
        if (chance <= 0) return;
        table.push_back({std::move(id), chance});
        Recount();
    }

    // A uniform draw in [0, total) from the engine's generator. An empty table
    // returns the default value without drawing.
    T GetRandomItem() const {
        if (total <= 0) return T{};
        return GetItem(host::Random::Range(0, total));
    }

    // The first entry, in insertion order, at which the running sum exceeds
    // `no`; the default value when none does.
    T GetItem(int no) const {
        long long sum = 0;
        for (const auto& entry : table) {
            sum += entry.chance;
            if (no < sum) return entry.id;
        }
        return T{};
    }

    void ClearTable() {
        table.clear();
        total = 0;
    }

    void RemoveItem(const T& item) {
        std::erase_if(table, [&](const ChanceValue<T>& entry) { return entry.id == item; });
        Recount();
    }

    void CopyTable(const ChanceTable& other) {
        table = other.table;
        total = other.total;
    }

private:
    void Recount() {
        long long sum = 0;
        for (const auto& entry : table) sum += entry.chance;
        // Weights are small whole numbers; a sum past int would break the draw.
        total = sum > 0x7fffffff ? 0x7fffffff : static_cast<int>(sum);
    }
};

}  // namespace quintet
