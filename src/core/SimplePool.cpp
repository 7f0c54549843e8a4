/*
 * Keeps a stack of resting copies for each pool name and hands them out again instead of creating
 * new ones. Spawn pops a copy or makes one when the stack has none left; Despawn finds the way
 * back through the PoolMember on the copy and pushes it. Copies that are out are not listed
 * anywhere, so a pool knows them only by its running number.
 */
#include "core/SimplePool.h"

#include <functional>
#include <map>

#include "core/EngineScoped.h"
#include "host/log/Log.h"

namespace quintet {

namespace {

// The map is the pools' lasting owner. Each copy holds just a weak pointer, so copies that outlive
// the map do not keep their pool alive.
struct PoolState {
    std::map<std::string, std::shared_ptr<SimplePool::Pool>, std::less<>> pools;
    host::Ref<host::GameObject> root;
};

EngineScoped<PoolState>& State() {
    static EngineScoped<PoolState> state;
    return state;
}

// Having no state yet counts as having no pool, so asking for a name creates nothing.
std::shared_ptr<SimplePool::Pool> FindPool(std::string_view name) {
    PoolState* state = State().Find();
    if (state == nullptr) return nullptr;
    auto it = state->pools.find(name);
    return it == state->pools.end() ? nullptr : it->second;
}

// An object can still be reachable while already marked as destroyed, so both checks are needed.
bool IsUsable(const host::Ref<host::GameObject>& ref) { return ref.IsAlive() && !ref->IsDestroyed(); }

}  // namespace

host::GameObject& SimplePool::Root() {
    PoolState& state = State().Get();
    if (!IsUsable(state.root)) state.root = host::Ref<host::GameObject>(host::GameObject::Create("PoolingRoot"));
    return *state.root;
}

bool SimplePool::IsHasPool(std::string_view name) { return FindPool(name) != nullptr; }

std::vector<SimplePool::PoolSize> SimplePool::Sizes() {
    std::vector<PoolSize> sizes;
    PoolState* state = State().Find();
    if (state == nullptr) return sizes;
    // nextId is the number the next copy will get, so a pool at 4 has made 3.
    for (const auto& [name, pool] : state->pools)
        sizes.push_back({name, pool->nextId - 1, static_cast<int>(pool->inactive.size())});
    return sizes;
}

// When the pool exists, its own template is used and prefab is ignored. With 3 copies resting and
// qty 5, the loop takes those 3 and makes 2 more.
std::vector<host::GameObject*> SimplePool::Preload(const host::Template* prefab, int qty, const std::string& name) {
    std::shared_ptr<Pool> pool = FindPool(name);
    if (!pool) {
        if (prefab == nullptr) return {};
        pool = std::make_shared<Pool>(*prefab);
        if (qty > 0) pool->inactive.reserve(static_cast<size_t>(qty));
        State().Get().pools.emplace(name, pool);
    }
    std::vector<host::GameObject*> copies;
    for (int i = 0; i < qty; ++i) {
        if (host::GameObject* copy = Spawn(name, {}, {})) copies.push_back(copy);
    }
    // Returned only after all are taken out. Returning each one inside the first loop would hand
    // the same copy out again every time, and the pool would end up with a single copy.
    for (host::GameObject* copy : copies) Despawn(*copy);
    return copies;
}

host::GameObject* SimplePool::Spawn(std::string_view name, host::Vector3 position, host::Vector3 rotation) {
    std::shared_ptr<Pool> pool = FindPool(name);
    if (!pool) {
        host::Log::Error("SimplePool: no pool named \"" + std::string(name) + "\"");
        return nullptr;
    }

    host::GameObject* copy = nullptr;
    while (copy == nullptr && !pool->inactive.empty()) {
        host::Ref<host::GameObject> top = pool->inactive.back();
        pool->inactive.pop_back();
        if (IsUsable(top)) copy = top.Get();  // a copy destroyed while parked is skipped
    }

    if (copy != nullptr) {
        // Cleared before activation, so a copy that despawns itself while waking is accepted back.
        copy->GetComponent<PoolMember>()->m_InPool = false;
        copy->transform().SetPosition(position);
        copy->transform().SetEulerAngles(rotation);
        // Before activation, so what the copy registers as it wakes belongs to this use.
        copy->NewGeneration();
        copy->SetActive(true);
        return copy;
    }

    // The stack had no usable copy, so the pool grows by one. There is no upper limit.
    host::GameObject& made = host::Instantiate(pool->prefab, nullptr, position);
    made.SetName(pool->prefab.name() + " (" + std::to_string(pool->nextId++) + ")");
    // Without this component Despawn could not find the pool and would destroy the copy.
    made.AddComponent<PoolMember>().myPool = pool;
    made.transform().SetEulerAngles(rotation);
    made.SetActive(true);
    return &made;
}

host::GameObject* SimplePool::Spawn(const host::Template& prefab, host::Vector3 position, host::Vector3 rotation) {
    if (!IsHasPool(prefab.name())) Preload(&prefab, 2, prefab.name());
    return Spawn(prefab.name(), position, rotation);
}

void SimplePool::Despawn(host::GameObject& object) {
    if (object.IsDestroyed()) return;
    PoolMember* member = object.GetComponent<PoolMember>();
    // lock gives null once the pool is gone, and the copy is then destroyed like an object that
    // never had a pool.
    std::shared_ptr<Pool> pool = member ? member->myPool.lock() : nullptr;
    if (!pool) {
        host::Destroy(object);
        return;
    }
    if (member->m_InPool) return;
    // Marked first: a despawn from the copy's own OnDisable must not push it twice.
    member->m_InPool = true;
    pool->inactive.emplace_back(object);
    object.SetActive(false);
    object.transform().SetParent(&Root().transform());
}

}  // namespace quintet
