#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/resources/Templates.h"

namespace quintet {

// A grow-only list of user-interface rows of component type T, made from a row
// template under a parent. Rows are never removed or hidden by the list: screens
// hide the rows they do not need. The rows belong to the scene; the list holds
// non-owning pointers.
template <class T>
class MiniPool {
public:
    MiniPool() = default;

    // Remembers the template and the parent, then grows the list to at least amount rows.
    void Init(int amount, const host::Template& rowTemplate, host::Transform* rowParent) {
        prefab.emplace(rowTemplate);
        parent = rowParent;
        while (static_cast<int>(m_Items.size()) < amount) {
            if (AddNewItem() == nullptr) break;
        }
    }

    // One more row, appended and returned; nullptr (logged) before Init or when the
    // template's root has no T.
    T* AddNewItem() {
        if (!prefab) {
            host::Log::Error("MiniPool: AddNewItem before Init");
            return nullptr;
        }
        host::GameObject& row = host::Instantiate(*prefab, parent);
        row.transform().SetLocalScale(host::Vector3::One());
        T* item = row.GetComponent<T>();
        if (item == nullptr) {
            host::Log::Error("MiniPool: template \"" + prefab->name() + "\" makes no row of the expected kind");
            host::Destroy(row);
            return nullptr;
        }
        m_Items.push_back(item);
        return item;
    }

    std::size_t size() const { return m_Items.size(); }
    int Count() const { return static_cast<int>(m_Items.size()); }
    bool empty() const { return m_Items.empty(); }
    T* operator[](std::size_t index) const { return m_Items[index]; }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

    std::optional<host::Template> prefab;  // a copy: the row template cannot dangle
    host::Transform* parent = nullptr;

private:
    std::vector<T*> m_Items;
};

}  // namespace quintet
