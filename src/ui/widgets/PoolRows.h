#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/MiniPool.h"
#include "host/log/Log.h"
#include "host/resources/Templates.h"

namespace host {
class Transform;
}

namespace quintet {

// Shows count rows of a pooled list: the pool grows from its row template when it holds fewer,
// the first count rows are shown and set up (setup(row, index)), the spare ones hidden.
template <class T, class Setup>
void ShowPoolRows(MiniPool<T>& pool, std::size_t count, const host::Template* rowTemplate, host::Transform* parent,
                  std::string_view owner, Setup&& setup) {
    if (count > pool.size()) {
        if (rowTemplate != nullptr) pool.Init(static_cast<int>(count), *rowTemplate, parent);
        else host::Log::Error(std::string(owner) + ": no row template");
    }
    for (std::size_t i = 0; i < pool.size(); ++i) {
        T* row = pool[i];
        const bool used = i < count;
        row->gameObject().SetActive(used);
        if (used) setup(*row, i);
    }
}

}  // namespace quintet
