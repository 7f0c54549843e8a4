#pragma once

#include <cstddef>
#include <vector>

#include "host/object/GameObject.h"
#include "host/object/Transform.h"

namespace host {

// A walk over hundreds of widgets waits on memory, each child's lines loaded only when the walk
// reaches it. Asking for the children's first lines up front (the object's flags, its transform
// with its object, parent and child list) lets those waits overlap. The object is found from
// its transform by their fixed offset inside it, so nothing is loaded to ask; the address is
// only ever prefetched.
inline void PrefetchChildren(const GameObject& parent) {
    static const std::ptrdiff_t offset =
        reinterpret_cast<const char*>(&parent.transform()) - reinterpret_cast<const char*>(&parent);
    for (const Transform* child : parent.transform().children()) {
        const char* at = reinterpret_cast<const char*>(child);
        __builtin_prefetch(at - offset);
        __builtin_prefetch(at);
    }
}

// Before visiting a child, the walk asks for what the next sibling's visit reads beyond its first
// lines (already asked for): its child list and its rect's lines. Answers the rect it found
// (nullptr for an inactive sibling, which is not asked), for the sibling's own visit.
template <class RectOfObject>
auto PrefetchNextSibling(const Transform& next, RectOfObject rectOf) -> decltype(rectOf(next.gameObject())) {
    const GameObject& object = next.gameObject();
    if (!object.activeInHierarchy()) return nullptr;
    __builtin_prefetch(next.children().data());
    auto* rect = rectOf(object);
    if (rect != nullptr) {
        const char* at = reinterpret_cast<const char*>(rect);
        for (std::size_t line = 0; line < sizeof(*rect); line += 64) __builtin_prefetch(at + line);
    }
    return rect;
}

}  // namespace host
