#pragma once

#include <string>
#include <utility>

namespace host {

// A sound by its asset name. Cheap to copy; a default-made clip is "none".
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : m_Name(std::move(name)) {}

    const std::string& name() const { return m_Name; }
    bool IsNone() const { return m_Name.empty(); }
    explicit operator bool() const { return !m_Name.empty(); }

    friend bool operator==(const AudioClip&, const AudioClip&) = default;

private:
    std::string m_Name;
};

}  // namespace host
