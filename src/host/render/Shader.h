#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace host {

// A shader by name. Nothing is drawn, so any name is found; an empty name is "none".
class Shader {
public:
    Shader() = default;
    static Shader Find(std::string_view name) { return Shader(std::string(name)); }
    const std::string& name() const { return m_Name; }
    bool IsNone() const { return m_Name.empty(); }
    friend bool operator==(const Shader&, const Shader&) = default;

private:
    explicit Shader(std::string name) : m_Name(std::move(name)) {}
    std::string m_Name;
};

}  // namespace host
