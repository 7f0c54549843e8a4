/*
 * Owns the objects of one scene and gives access to its roots and counts, while World, a friend,
 * can reach the list itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

class GameObject;

// A loaded scene: it owns its objects, in creation order.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_Name; }
    bool isLoaded() const { return m_Loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const;
    // Counts children too, and destroyed objects still in the list.
    std::size_t objectCount() const { return m_Objects.size(); }

private:
    friend class World;
    std::string m_Name;
    bool m_Loaded = true;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
};

}  // namespace host
