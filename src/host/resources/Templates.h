#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/math/Quaternion.h"
#include "host/math/Vector.h"

namespace host {

class GameObject;
class Transform;

// A named builder of an object tree: it adds the children and components of the root it is
// given and sets their values. It may mark the root inactive (stored inactive).
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder builder) : m_Name(std::move(name)), m_Builder(std::move(builder)) {}
    const std::string& name() const { return m_Name; }
    void Build(GameObject& root) const { m_Builder(root); }

private:
    std::string m_Name;
    Builder m_Builder;
};

// Templates of the live Engine by name; resource paths ("UI/PopupX", "Levels/World_3") are names.
class Templates {
public:
    // A name registered again is replaced (with a warning).
    static void Register(std::string name, Template::Builder builder);
    static const Template* Find(std::string_view name);
};

// The engine's registry behind the Templates facade.
class TemplateRegistry {
public:
    void Register(std::string name, Template::Builder builder);
    const Template* Find(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<Template>, std::less<>> m_Templates;
};

// A copy of the template named like it, under the parent at the local position (the world
// position when there is no parent). The creation steps (Awake, then OnEnable, of every
// component of the tree) run before it returns. A builder that throws leaves nothing behind.
GameObject& Instantiate(const Template& original, Transform* parent = nullptr, Vector3 position = {});
// The same at a world position and rotation (under the parent when one is given); the creation
// steps already see them.
GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace host
