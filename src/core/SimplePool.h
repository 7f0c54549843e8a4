#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/resources/Templates.h"

namespace quintet {

// Named pools of inactive copies of object templates, so that objects that come
// and go many times a second cost no creation during fights. Stack discipline:
// the copy returned last is handed out next. Game thread only. The pools belong
// to the live Engine and go with it.
class SimplePool {
public:
    class Pool {
    public:
        int nextId = 1;  // numbers the copies this pool makes: "name (1)", "name (2)", ...
        std::vector<host::Ref<host::GameObject>> inactive;
        host::Template prefab;  // a copy, so a template registered again cannot dangle here

        explicit Pool(const host::Template& original) : prefab(original) {}
    };

    // On every copy a pool makes; it marks the copy as pooled.
    class PoolMember : public host::Component {
    public:
        std::weak_ptr<Pool> myPool;
        bool m_InPool = false;  // on its pool's stack
    };

    // Creates the pool `name` from the template when there is none, then takes qty
    // copies from it and returns them all to it, so it holds at least qty inactive
    // copies afterwards. Returns those copies. Without a template and without such
    // a pool nothing happens.
    static std::vector<host::GameObject*> Preload(const host::Template* prefab, int qty, const std::string& name);

    // An active copy from the pool `name`, at the world position with the rotation
    // (Euler degrees); a new generation, so older handles to it read it as gone.
    // nullptr (and an error logged) when there is no such pool.
    static host::GameObject* Spawn(std::string_view name, host::Vector3 position, host::Vector3 rotation);
    // The same from the pool named like the template, made with two copies on first use.
    static host::GameObject* Spawn(const host::Template& prefab, host::Vector3 position, host::Vector3 rotation);

    // Back to its pool, inactive, under the pool root. An object no pool made is
    // destroyed; one already back in its pool is left alone.
    static void Despawn(host::GameObject& object);

    static bool IsHasPool(std::string_view name);

    // Each pool by name: the copies it ever made and those resting in it now (the rest are
    // out, or were destroyed while out). For checks that pools stop growing.
    struct PoolSize {
        std::string name;
        int made = 0;
        int inactive = 0;
        bool operator==(const PoolSize&) const = default;
    };
    static std::vector<PoolSize> Sizes();

    // The root "PoolingRoot" under which inactive copies are parked; made when first
    // needed, and again when the scene that held it is gone.
    static host::GameObject& Root();
};

}  // namespace quintet
