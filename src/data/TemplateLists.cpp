/*
 * Turns the names in the registry resource into template pointers, one list of the PrefabManager
 * per JSON key. Names are looked up during the call, so the templates must be registered before it
 * runs. The lists only point at templates.
 */
#include "data/TemplateLists.h"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PrefabManager.h"
#include "host/log/Log.h"
#include "host/resources/Resources.h"
#include "host/resources/Templates.h"
#include "host/text/JsonDepth.h"

namespace quintet {

int TemplateLists::Fill(PrefabManager& prefabs) {
    const std::string path(kResourcePath);
    const std::optional<std::string> text = host::Resources::LoadText(path);
    // With exceptions off, malformed JSON gives a discarded value. That, a missing text and one
    // nested too deep all fail the object test below.
    const nlohmann::json registry =
        text && !host::JsonNestsDeeper(*text) ? nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false)
                                              : nlohmann::json();
    if (!registry.is_object()) {
        host::Log::Error("Template registry \"" + path + "\" is missing, not a JSON object or nested deeper than " +
                         std::to_string(host::kJsonDepthLimit) + " levels");
        // Returning here leaves the four lists as they were, because clearing starts only once the
        // registry is usable.
        return 0;
    }
    const std::pair<const char*, std::vector<const host::Template*>*> lists[] = {
        {"m_IngameObjectPrefabs", &prefabs.m_IngameObjectPrefabs},
        {"m_SubCharacterPrefabs", &prefabs.m_SubCharacterPrefabs},
        {"m_EnemyPrefabs", &prefabs.m_EnemyPrefabs},
        {"m_BulletPrefabs", &prefabs.m_BulletPrefabs},
    };
    int found = 0;
    for (const auto& [key, list] : lists) {
        // Cleared before the key is checked, so a missing key leaves an empty list and a second
        // call adds no duplicates.
        list->clear();
        const auto names = registry.find(key);
        if (names == registry.end() || !names->is_array()) {
            host::Log::Error("Template registry \"" + path + "\" has no list " + key);
            continue;
        }
        for (const auto& name : *names) {
            // The type test comes first because get<std::string>() throws on a value that is no
            // string.
            const host::Template* prefab = name.is_string() ? host::Templates::Find(name.get<std::string>()) : nullptr;
            if (prefab == nullptr) {
                host::Log::Error("Template registry list " + std::string(key) + " names " + name.dump() +
                                 ", which no template has");
                continue;
            }
            list->push_back(prefab);
            ++found;
        }
    }
    return found;
}

}  // namespace quintet
