/*
 * Answers which language and culture name the app runs under. Both queries look first at one
 * shared set of overrides, under its mutex, and otherwise read the locale from the environment
 * again on each call and hand that text to a parser. The two parsers share the same splitting step
 * and both treat an empty, C or POSIX locale as US English.
 */
#include "host/app/Device.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>

namespace host {
namespace {

struct Overrides {
    // Guards both optionals below; an empty optional lets the environment answer.
    std::mutex mutex;
    std::optional<SystemLanguage> language;
    std::optional<std::string> culture;
};

Overrides& overrides() {
    static Overrides instance;
    return instance;
}

// The first variable that is set and not empty wins, so LC_ALL beats LANG. With none, the empty
// result later reads as English.
std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

// "fr_FR.UTF-8@euro" -> language "fr", territory "FR".
std::pair<std::string, std::string> Split(const std::string& locale) {
    std::string_view text = locale;
    text = text.substr(0, text.find_first_of(".@"));
    const auto separator = text.find_first_of("_-");
    std::string language(text.substr(0, separator));
    // Without the check, npos + 1 wraps to 0 and "fr" would get the territory "FR".
    std::string territory = separator == std::string_view::npos ? std::string{} : std::string(text.substr(separator + 1));
    // The cast to unsigned char matters: tolower is undefined for a negative char.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return {language, territory};
}

// Expects the lower case that Split produces: "C.UTF-8" arrives as "c".
bool IsPosix(const std::string& language) {
    return language.empty() || language == "c" || language == "posix";
}

}  // namespace

SystemLanguage Device::LanguageFromLocale(const std::string& locale) {
    const auto [language, territory] = Split(locale);
    if (IsPosix(language)) return SystemLanguage::English;
    // Split puts a script where a territory would stand, so "zh-Hant" gives "HANT" and reads as
    // traditional. A bare "zh" stays plain Chinese.
    if (language == "zh") {
        if (territory == "CN" || territory == "SG" || territory == "HANS") return SystemLanguage::ChineseSimplified;
        if (territory == "TW" || territory == "HK" || territory == "MO" || territory == "HANT") {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 19> kLanguages{{
        {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian},    {"es", SystemLanguage::Spanish},    {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
        {"ko", SystemLanguage::Korean},     {"ja", SystemLanguage::Japanese},   {"vi", SystemLanguage::Vietnamese},
        {"th", SystemLanguage::Thai},       {"hi", SystemLanguage::Hindi},      {"ar", SystemLanguage::Arabic},
        {"nl", SystemLanguage::Dutch},      {"pl", SystemLanguage::Polish},     {"tr", SystemLanguage::Turkish},
        {"eng", SystemLanguage::English},
    }};
    for (const auto& [code, value] : kLanguages) {
        if (code == language) return value;
    }
    return SystemLanguage::Unknown;
}

std::string Device::CultureFromLocale(const std::string& locale) {
    const auto [language, territory] = Split(locale);
    if (IsPosix(language)) return "en-US";
    // "pt_BR.UTF-8" becomes "pt-BR"; a bare "pt" stays "pt".
    return territory.empty() ? language : language + "-" + territory;
}

SystemLanguage Device::Language() {
    {
        std::lock_guard lock(overrides().mutex);
        if (overrides().language) return *overrides().language;
    }
    return LanguageFromLocale(EnvironmentLocale());
}

std::string Device::CultureName() {
    {
        std::lock_guard lock(overrides().mutex);
        if (overrides().culture) return *overrides().culture;
    }
    return CultureFromLocale(EnvironmentLocale());
}

// Saves what was set before, so overrides can nest; they must end in reverse order for the right
// values to return.
DeviceOverride::DeviceOverride(SystemLanguage language, std::string cultureName) {
    std::lock_guard lock(overrides().mutex);
    m_PreviousLanguage = std::exchange(overrides().language, language);
    m_PreviousCulture = std::exchange(overrides().culture, std::move(cultureName));
}

DeviceOverride::~DeviceOverride() {
    std::lock_guard lock(overrides().mutex);
    overrides().language = m_PreviousLanguage;
    overrides().culture = m_PreviousCulture;
}

}  // namespace host
