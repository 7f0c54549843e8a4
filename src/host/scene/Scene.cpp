/*
 * Finds a scene's root objects by scanning its whole list on each call, passing over destroyed
 * ones still held there.
 */
#include "host/scene/Scene.h"

#include "host/object/GameObject.h"

namespace host {

Scene::Scene(std::string name) : m_Name(std::move(name)) {}
// Defined here because deleting the owned objects needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : m_Objects) {
        if (!object->IsDestroyed() && object->transform().parent() == nullptr) roots.push_back(object.get());
    }
    return roots;
}

std::size_t Scene::rootCount() const {
    std::size_t count = 0;
    for (const auto& object : m_Objects) {
        if (!object->IsDestroyed() && object->transform().parent() == nullptr) ++count;
    }
    return count;
}

}  // namespace host
