#pragma once

#include <cstddef>
#include <string_view>
#include <string>
#include <vector>

#include "core/MiniPool.h"
#include "host/log/Log.h"

namespace quintet {

// Shows one pooled row per value, set up by `setup`, growing the pool as needed; the rows past
// the values are hidden.
template <class Row, class Value, class SetupRow>
void ShowPoolRows(MiniPool<Row>& pool, const host::Template* rowTemplate, host::Transform* parent,
                  const std::vector<Value>& values, SetupRow setup, std::string_view owner) {
    const int count = static_cast<int>(values.size());
    if (pool.Count() < count) {
        if (rowTemplate == nullptr) {
            host::Log::Error(std::string(owner) + ": no row template");
            return;
        }
        pool.Init(count, *rowTemplate, parent);
    }
    for (int i = 0; i < pool.Count(); ++i) {
        Row* row = pool[static_cast<std::size_t>(i)];
        const bool used = i < count;
        row->gameObject().SetActive(used);
        if (used) setup(*row, values[static_cast<std::size_t>(i)]);
    }
}

}  // namespace quintet
