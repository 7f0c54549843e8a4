/*
 * Calls component methods by name. Id turns a name into an index, m_Entries holds the
 * registrations made under that index, and Invoke walks an object's components, asks Match which
 * registration fits each one and calls it. HasReceiver asks the same of a live object without
 * calling, while TypeAnswers works from a type alone, through the bases it was told of.
 */
#include "host/anim/NamedMethods.h"

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"

namespace host {

NamedMethods& NamedMethods::Current() { return Engine::Current().Local<NamedMethods>(); }

int NamedMethods::Id(std::string_view method) {
    if (const int found = FindId(method); found >= 0) return found;
    // The size before the push becomes the id, so m_Names and m_Entries must grow together: the
    // third new name gets 2 and uses place 2 in both.
    const int id = static_cast<int>(m_Names.size());
    m_Names.emplace_back(method);
    m_Ids.emplace(std::string(method), id);
    m_Entries.emplace_back();
    return id;
}

int NamedMethods::FindId(std::string_view method) const {
    const auto found = m_Ids.find(std::string(method));
    return found == m_Ids.end() ? -1 : found->second;
}

const NamedMethods::Entry* NamedMethods::Match(Component& component, int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= m_Entries.size()) return nullptr;
    const auto& entries = m_Entries[static_cast<std::size_t>(id)];
    // Walked from the back so that the latest fitting registration wins. A base's registration
    // fits derived components too, so one made after the derived type's own is chosen over it.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->accepts(component)) return &*it;
    }
    return nullptr;
}

int NamedMethods::Invoke(GameObject& object, int id, const MethodArgument& argument) {
    // Id can hand out a number before anything is registered under it, so an empty list is a
    // normal case.
    if (id < 0 || static_cast<std::size_t>(id) >= m_Entries.size() || m_Entries[static_cast<std::size_t>(id)].empty()) {
        return 0;
    }
    const auto life = object.life();
    const std::uint32_t generation = life->generation;
    int answered = 0;
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (component.IsDestroyed()) continue;
        const Entry* entry = Match(component, id);
        if (entry == nullptr) continue;
        // The entry may be dropped if the call registers more methods: copy what is called.
        auto call = entry->call;
        call(component, argument);
        ++answered;
        // The life record is tested first, so the object itself is not asked once the record has
        // lost it or moved to another generation.
        if (life->object == nullptr || life->generation != generation || object.IsDestroyed()) break;
    }
    return answered;
}

int NamedMethods::Invoke(GameObject& object, std::string_view method, const MethodArgument& argument) {
    const int id = FindId(method);
    return id < 0 ? 0 : Invoke(object, id, argument);
}

bool NamedMethods::TypeAnswers(std::type_index type, int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= m_Entries.size()) return false;
    for (const Entry& entry : m_Entries[static_cast<std::size_t>(id)])
        if (entry.type == type) return true;
    // A base told of may have bases of its own; the chains are short and acyclic.
    const auto bases = m_Bases.find(type);
    if (bases == m_Bases.end()) return false;
    for (const std::type_index& base : bases->second)
        if (TypeAnswers(base, id)) return true;
    return false;
}

bool NamedMethods::HasReceiver(const GameObject& object, int id) const {
    for (const auto& component : object.components()) {
        if (Match(*component, id) != nullptr) return true;
    }
    return false;
}

}  // namespace host
