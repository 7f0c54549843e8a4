#pragma once

#include <type_traits>

namespace host {

// A type's identity for component lookups: the address of a tag made once per type at compile
// time, so comparing two is one pointer compare and no registry is needed.
using ComponentTypeId = const void*;

namespace detail {
template <class T>
inline constexpr char kComponentTypeTag = 0;
}  // namespace detail

template <class T>
constexpr ComponentTypeId ComponentTypeIdOf() {
    return &detail::kComponentTypeTag<std::remove_cv_t<T>>;
}

}  // namespace host
