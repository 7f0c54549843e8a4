#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "host/math/Quaternion.h"
#include "host/math/Vector.h"

namespace host {

class GameObject;
class Transform;
class TemplateRegistry;

// A named builder of an object tree: it adds the children and components of the root it is
// given and sets their values. It may mark the root inactive (stored inactive).
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder builder) : m_Name(std::move(name)), m_Builder(std::move(builder)) {}
    const std::string& name() const { return m_Name; }
    void Build(GameObject& root) const {
        if (m_Builder) m_Builder(root);
    }

    // What the template carries besides its objects (a world layout read from the same file);
    // nullptr when it carries none of that type.
    template <class T>
    const T* Data() const {
        return m_DataType == std::type_index(typeid(T)) ? static_cast<const T*>(m_Data.get()) : nullptr;
    }
    template <class T>
    void SetData(std::shared_ptr<const T> data) {
        m_DataType = typeid(T);
        m_Data = std::move(data);
    }

private:
    std::string m_Name;
    Builder m_Builder;
    std::shared_ptr<const void> m_Data;
    std::type_index m_DataType = typeid(void);
};

// Templates of the live Engine by name; resource paths ("UI/PopupX", "Levels/World_3") are names.
class Templates {
public:
    // A name registered again is replaced (with a warning).
    static void Register(std::string name, Template::Builder builder);
    static TemplateRegistry& Registry();
    static const Template* Find(std::string_view name);
    // A template that carries data of its own (and builds the objects of `builder`, if any).
    template <class T>
    static void RegisterData(std::string name, std::shared_ptr<const T> data, Template::Builder builder = {});
};

// The engine's registry behind the Templates facade.
class TemplateRegistry {
public:
    void Register(std::string name, Template::Builder builder);
    const Template* Find(std::string_view name) const;
    Template* FindMutable(std::string_view name);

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

template <class T>
void Templates::RegisterData(std::string name, std::shared_ptr<const T> data, Template::Builder builder) {
    if (!builder) builder = [](GameObject&) {};
    Register(name, std::move(builder));
    if (Template* stored = Registry().FindMutable(name)) stored->SetData(std::move(data));
}

}  // namespace host
