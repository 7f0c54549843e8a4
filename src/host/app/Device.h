#pragma once

#include <optional>
#include <string>

namespace host {

// The device's system languages, as the platform reports them. Unknown stands for a
// language the platform does not recognise.
enum class SystemLanguage {
    Unknown,
    English,
    French,
    German,
    Italian,
    Spanish,
    Portuguese,
    Russian,
    Indonesian,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Japanese,
    Vietnamese,
    Thai,
    Hindi,
    Arabic,
    Dutch,
    Polish,
    Turkish,
};

// The device's language and user-interface culture name ("en-US"). By default read from
// the environment (LANG); tests set them through DeviceOverride.
class Device {
public:
    static SystemLanguage Language();
    static std::string CultureName();

    // The reading of a locale text such as "fr_FR.UTF-8" (exposed for tests).
    static SystemLanguage LanguageFromLocale(const std::string& locale);
    static std::string CultureFromLocale(const std::string& locale);
};

// While alive, Device answers with these values instead of the environment's; the
// previous values come back when it ends.
class DeviceOverride {
public:
    DeviceOverride(SystemLanguage language, std::string cultureName);
    ~DeviceOverride();
    DeviceOverride(const DeviceOverride&) = delete;
    DeviceOverride& operator=(const DeviceOverride&) = delete;

private:
    std::optional<SystemLanguage> m_PreviousLanguage;
    std::optional<std::string> m_PreviousCulture;
};

}  // namespace host
