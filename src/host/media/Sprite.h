#pragma once

#include <string>
#include <utility>

namespace host {

// A picture by its asset name. Cheap to copy; a default-made sprite is "none".
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : m_Name(std::move(name)) {}

    const std::string& name() const { return m_Name; }
    bool IsNone() const { return m_Name.empty(); }
    explicit operator bool() const { return !m_Name.empty(); }

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    std::string m_Name;
};

}  // namespace host
