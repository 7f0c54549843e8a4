#pragma once

#include <string>
#include <utility>

namespace host {

// A texture by its asset name; a default-made one is "none".
class Texture {
public:
    Texture() = default;
    explicit Texture(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }
    bool IsNone() const { return m_Name.empty(); }
    friend bool operator==(const Texture&, const Texture&) = default;

private:
    std::string m_Name;
};

}  // namespace host
