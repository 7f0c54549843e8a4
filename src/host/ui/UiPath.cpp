/*
 * Translates between interface objects and text paths. Find takes a path segment by segment: First
 * searches the loaded scenes for the opening name, then Step moves from each object to the next.
 * Of goes the other way, climbing the parents and using Step to check that each name leads back to
 * the same object. Both directions share the same rules for names and active objects, so a change
 * to Step affects the paths that Of writes.
 */
#include "host/ui/UiPath.h"

#include <charconv>
#include <vector>

#include "host/object/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/ObjectFields.h"

namespace host {
namespace {

bool Live(const GameObject& object) { return object.activeInHierarchy() && !object.IsDestroyed(); }

// A template's copy keeps the template's resource name ("UI/PopupShop"): a path names it by
// its last part, as segments cannot hold a '/'.
std::string_view PathName(const GameObject& object) {
    // The view points into the object's own name, so it must not outlive that name.
    const std::string_view name = object.name();
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// Depth first: a match deep under the first child wins over a direct match on the second. An
// inactive or destroyed child is skipped with its whole subtree.
GameObject* Descendant(Transform& at, std::string_view name) {
    for (Transform* child : at.children()) {
        GameObject& object = child->gameObject();
        if (!Live(object)) continue;
        if (PathName(object) == name) return &object;
        if (GameObject* deeper = Descendant(*child, name)) return deeper;
    }
    return nullptr;
}

GameObject* Step(GameObject& from, std::string_view segment) {
    if (!segment.empty() && segment.front() == '#') {
        int index = -1;
        const auto [end, ec] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
        // The number must fill the rest of the segment: "#", "#2x" and "#-1" find nothing.
        if (ec != std::errc{} || end != segment.data() + segment.size() || index < 0) return nullptr;
        for (Transform* child : from.transform().children()) {
            if (!Live(child->gameObject())) continue;
            // With children A (hidden), B and C, "#1" passes B as 0 and returns C.
            if (index-- == 0) return &child->gameObject();
        }
        return nullptr;
    }
    // Declared fields come first, so a field hides a child of the same name. A field whose object
    // is not live falls through to the children.
    for (ObjectFields* fields : from.GetComponents<ObjectFields>()) {
        if (GameObject* found = fields->Field(segment); found != nullptr && Live(*found)) return found;
    }
    // Direct children are tried before the deep search, which could otherwise return a nested
    // object ahead of a later direct child.
    for (Transform* child : from.transform().children()) {
        if (Live(child->gameObject()) && PathName(child->gameObject()) == segment) return &child->gameObject();
    }
    return Descendant(from.transform(), segment);
}

// Scenes are searched in index order, and each root's subtree is finished before the next root is
// tried.
GameObject* First(std::string_view name) {
    for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            if (!Live(*root)) continue;
            if (PathName(*root) == name) return root;
            if (GameObject* found = Descendant(root->transform(), name)) return found;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* UiPath::Find(std::string_view path, std::string* why) {
    GameObject* at = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // A null here only means the first segment, as a failed step returns at once.
        at = at == nullptr ? First(segment) : Step(*at, segment);
        if (at == nullptr) {
            if (why != nullptr) *why = "no \"" + std::string(segment) + "\" in \"" + std::string(path) + "\"";
            return nullptr;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return at;
}

std::string UiPath::Of(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        // Only a canvas at the top of the hierarchy is left out; a nested canvas stays in the
        // path.
        if (at->gameObject().GetComponent<Canvas>() != nullptr && at->parent() == nullptr) break;
        chain.push_back(&at->gameObject());
    }
    std::string path;
    const GameObject* parent = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject& at = **it;
        if (!path.empty()) path += '/';
        // A name that finds another object (a pooled row's siblings share theirs) is given as
        // its place among the active children, as Find counts them.
        if (parent != nullptr && Live(at) && Step(const_cast<GameObject&>(*parent), PathName(at)) != &at) {
            // Of three rows named Row with the first hidden, the last becomes "#1": one active row
            // stands before it.
            int index = 0;
            for (const Transform* child : parent->transform().children()) {
                if (&child->gameObject() == &at) break;
                if (Live(child->gameObject())) ++index;
            }
            path += '#' + std::to_string(index);
        } else {
            path += PathName(at);
        }
        parent = &at;
    }
    return path;
}

}  // namespace host
