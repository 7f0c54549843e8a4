#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Vector.h"
#include "host/object/GameObject.h"
#include "host/object/Singleton.h"
#include "host/resources/Templates.h"

namespace quintet {

// The registry of the object templates the scenes supply (in-game objects, hero
// models, enemies, bullets), by template name, and the usual way to spawn from a
// pool that is made on first use. The lists hold templates of the Engine's
// registry (non-owning; nullptr entries are skipped). A later registry replaces
// an earlier one as the instance.
class PrefabManager : public host::Singleton<PrefabManager, host::SingletonRule::KeepLatest> {
public:
    // Once per game start: builds the name maps and preloads the busiest pools.
    void InitPrefab();

    const host::Template* GetPrefabByName(std::string_view name) const;
    const host::Template* GetEnemyPrefabByName(std::string_view name) const;
    const host::Template* GetBulletPrefabByName(std::string_view name) const;
    const host::Template* GetHeroPrefabByID(std::string_view name) const;

    // nullptr when there is no template; the pool is made with one copy on first use.
    host::GameObject* SpawnPool(const host::Template* prefab, host::Vector3 position);
    host::GameObject* SpawnPool(std::string_view name);
    host::GameObject* SpawnPool(std::string_view name, host::Vector3 position);
    host::GameObject* SpawnEnemyPool(std::string_view name, host::Vector3 position);
    host::GameObject* SpawnBulletPool(std::string_view name);
    void DespawnPool(host::GameObject& object);

    // The layout template of a campaign world, "Levels/World_" + world, looked up anew on
    // every call; a world past the authored ones gets the one it replays (world N+1 the first).
    // nullptr below world 1 or when none is authored.
    static const host::Template* GetWorldConfig(int world);

    // Scene data.
    std::vector<const host::Template*> m_IngameObjectPrefabs;
    std::vector<const host::Template*> m_SubCharacterPrefabs;
    std::vector<const host::Template*> m_EnemyPrefabs;
    std::vector<const host::Template*> m_BulletPrefabs;

protected:
    void AwakeSingleton() override;

private:
    using TemplateMap = std::map<std::string, const host::Template*, std::less<>>;

    static const host::Template* Lookup(const TemplateMap& map, std::string_view name);
    // A name without a template is logged once and spawns nothing.
    host::GameObject* SpawnFromPool(std::string_view name, const host::Template* prefab, host::Vector3 position);

    TemplateMap m_IngameObjectPrefabDic;
    TemplateMap m_SubCharacterPrefabDic;
    TemplateMap m_EnemyPrefabDic;
    TemplateMap m_BulletPrefabDic;
    std::set<std::string, std::less<>> m_ReportedMissing;
};

}  // namespace quintet
