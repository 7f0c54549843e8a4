/*
 * Turns the scene's template lists into maps by name, then spawns through SimplePool using those
 * names. InitPrefab has to run before the lookups by name, which find nothing in empty maps. The
 * spawn methods differ only in the map they search; all of them end in SpawnFromPool, which makes
 * a pool the first time a name is asked for.
 */
#include "core/PrefabManager.h"

#include "core/SimplePool.h"
#include "host/log/Log.h"

namespace quintet {

namespace {

// Which template wins when two in one list share a name.
enum class Repeat { KeepFirst, KeepLast };

// Clears the map first, so running InitPrefab again leaves no entries from an earlier list.
void Fill(std::map<std::string, const host::Template*, std::less<>>& map,
          const std::vector<const host::Template*>& list, Repeat repeat) {
    map.clear();
    for (const host::Template* prefab : list) {
        if (prefab == nullptr) continue;
        if (repeat == Repeat::KeepFirst) {
            map.try_emplace(prefab->name(), prefab);
        } else {
            map.insert_or_assign(prefab->name(), prefab);
        }
    }
}

}  // namespace

void PrefabManager::AwakeSingleton() { host::DontDestroyOnLoad(gameObject()); }

void PrefabManager::InitPrefab() {
    Fill(m_IngameObjectPrefabDic, m_IngameObjectPrefabs, Repeat::KeepFirst);
    // Hero models alone let a later template replace an earlier one of the same name.
    Fill(m_SubCharacterPrefabDic, m_SubCharacterPrefabs, Repeat::KeepLast);
    Fill(m_EnemyPrefabDic, m_EnemyPrefabs, Repeat::KeepFirst);
    Fill(m_BulletPrefabDic, m_BulletPrefabs, Repeat::KeepFirst);

    // The preloads look their templates up in the maps filled above, so they must come after them.
    // A name without a template gives nullptr, and Preload then makes no pool.
    SimplePool::Preload(GetBulletPrefabByName("Bullet_1"), 20, "Bullet_1");
    SimplePool::Preload(GetBulletPrefabByName("Bullet_StarFall"), 5, "Bullet_StarFall");
    SimplePool::Preload(GetBulletPrefabByName("Bullet_Slash"), 20, "Bullet_Slash");
    // The pool's name differs from the template's here. Spawning "EffectSpark" works because
    // SpawnFromPool looks for a pool before it needs a template.
    SimplePool::Preload(GetPrefabByName("Effect_Impact"), 20, "EffectSpark");
    SimplePool::Preload(GetPrefabByName("Effect_Summon"), 20, "Effect_Summon");
}

// The map's transparent comparison lets find take the view directly, without building a string.
const host::Template* PrefabManager::Lookup(const TemplateMap& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

const host::Template* PrefabManager::GetPrefabByName(std::string_view name) const {
    return Lookup(m_IngameObjectPrefabDic, name);
}

const host::Template* PrefabManager::GetEnemyPrefabByName(std::string_view name) const {
    return Lookup(m_EnemyPrefabDic, name);
}

const host::Template* PrefabManager::GetBulletPrefabByName(std::string_view name) const {
    return Lookup(m_BulletPrefabDic, name);
}

const host::Template* PrefabManager::GetHeroPrefabByID(std::string_view name) const {
    return Lookup(m_SubCharacterPrefabDic, name);
}

host::GameObject* PrefabManager::SpawnFromPool(std::string_view name, const host::Template* prefab,
                                               host::Vector3 position) {
    if (!SimplePool::IsHasPool(name)) {
        if (prefab == nullptr) {
            // emplace reports an insertion only the first time, which keeps a name that is asked
            // for every frame from flooding the log.
            if (m_ReportedMissing.emplace(name).second)
                host::Log::Error("No template \"" + std::string(name) + "\" to spawn; it is skipped");
            return nullptr;
        }
        // Preload makes one copy and parks it, and the Spawn below takes that same copy out again.
        SimplePool::Preload(prefab, 1, std::string(name));
    }
    return SimplePool::Spawn(name, position, {});
}

// The pool is keyed by the template's name, so two templates with one name share the pool of
// whichever came first.
host::GameObject* PrefabManager::SpawnPool(const host::Template* prefab, host::Vector3 position) {
    if (prefab == nullptr) return nullptr;
    return SpawnFromPool(prefab->name(), prefab, position);
}

host::GameObject* PrefabManager::SpawnPool(std::string_view name) { return SpawnPool(name, {}); }

host::GameObject* PrefabManager::SpawnPool(std::string_view name, host::Vector3 position) {
    return SpawnFromPool(name, GetPrefabByName(name), position);
}

host::GameObject* PrefabManager::SpawnEnemyPool(std::string_view name, host::Vector3 position) {
    return SpawnFromPool(name, GetEnemyPrefabByName(name), position);
}

host::GameObject* PrefabManager::SpawnBulletPool(std::string_view name) {
    return SpawnFromPool(name, GetBulletPrefabByName(name), {});
}

void PrefabManager::DespawnPool(host::GameObject& object) { SimplePool::Despawn(object); }

const host::Template* PrefabManager::GetWorldConfig(int world) {
    auto find = [](int n) { return host::Templates::Find("Levels/World_" + std::to_string(n)); };
    if (world < 1) return nullptr;
    // A world's own layout is tried before the count, so one authored beyond a gap is still used.
    if (const host::Template* own = find(world)) return own;
    // Past the authored worlds the layouts replay in turn, as the campaign's layouts do.
    int authored = 0;
    while (find(authored + 1) != nullptr) ++authored;
    // With worlds 1 to 3 authored, world 5 gives (5 - 1) % 3 + 1 = 2, and world 4 gives 1. The
    // count stops at the first gap, so only the unbroken run from world 1 is replayed.
    return authored == 0 ? nullptr : find((world - 1) % authored + 1);
}

}  // namespace quintet
