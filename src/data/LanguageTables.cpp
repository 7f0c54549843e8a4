/*
 * Offers a fixed list of languages and holds the texts of one of them, looked up by id. The list
 * must be built before a language is loaded, since loading finds the table name in it. A load
 * fills a separate map first, and only success swaps the texts, stores the choice and notifies the
 * screens.
 */
#include "data/LanguageTables.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/Keys.h"
#include "data/TableLoader.h"
#include "host/log/Log.h"
#include "host/storage/PlayerPrefs.h"

namespace quintet {

void LanguageTables::LoadLanguageInfo() {
    using host::SystemLanguage;
    // Assigning replaces the whole list, so LanguageInfo pointers handed out earlier do not
    // survive a second call. Both searches take the first match, which makes the order count if
    // two entries ever share a device language.
    m_LanguageInfoList = {
        {LANGUAGE_ID::EN, "English", "EN", SystemLanguage::English},
        {LANGUAGE_ID::FR, "Français", "FR", SystemLanguage::French},
        {LANGUAGE_ID::DE, "Deutsche", "DE", SystemLanguage::German},
        {LANGUAGE_ID::IT, "Italiano", "IT", SystemLanguage::Italian},
        {LANGUAGE_ID::ES, "Español", "ES", SystemLanguage::Spanish},
        {LANGUAGE_ID::PT, "Português", "PT", SystemLanguage::Portuguese},
        {LANGUAGE_ID::RU, "русский", "RU", SystemLanguage::Russian},
        {LANGUAGE_ID::ID, "Bahasa Indonesia", "ID", SystemLanguage::Indonesian},
        {LANGUAGE_ID::CN, "中国简体", "CN", SystemLanguage::Chinese},
        {LANGUAGE_ID::KR, "한국어", "KR", SystemLanguage::Korean},
        {LANGUAGE_ID::JP, "日本語", "JP", SystemLanguage::Japanese},
        {LANGUAGE_ID::VI, "Tiếng Việt", "VI", SystemLanguage::Vietnamese},
        {LANGUAGE_ID::TH, "ภาษาไทย", "TH", SystemLanguage::Thai},
        // The last entry catches devices whose language the platform does not know.
        {LANGUAGE_ID::HI, "भाषा", "HI", SystemLanguage::Unknown},
    };
}

const LanguageInfo* LanguageTables::FindLanguage(LANGUAGE_ID id) const {
    for (const auto& info : m_LanguageInfoList) {
        if (info.languageID == id) {
            return &info;
        }
    }
    return nullptr;
}

bool LanguageTables::LoadGameText(LANGUAGE_ID id) {
    const LanguageInfo* info = FindLanguage(id);
    if (info == nullptr) {
        host::Log::Warning("Language " + std::to_string(static_cast<int>(id)) + " is not offered; loading EN");
        // From here on the English entry stands in for the request, so its id is also what gets
        // stored: asking for CNT (8) saves 0.
        info = FindLanguage(LANGUAGE_ID::EN);
        if (info == nullptr) {
            host::Log::Error("No languages are offered; texts are unchanged");
            return false;
        }
    }
    host::Log::Info(info->fileName);

    // Read into a new table so that a broken one leaves the current texts in place.
    std::unordered_map<int, std::string> texts;
    const bool loaded = ForEachRow(info->fileName, m_LanguageText.ShareLanguage(info->fileName), kRowError,
                                   host::LogLevel::Error, [&texts](const TableRow& row) {
                                       const int textId = row.Int("ID");
                                       std::string text = row.Text("Text");
                                       // emplace does not overwrite, so a second row with the same
                                       // id shows up as a failed insert rather than silently
                                       // replacing the first text.
                                       if (!texts.emplace(textId, std::move(text)).second) {
                                           throw TableError("text id " + std::to_string(textId) + " repeats");
                                       }
                                   });
    if (!loaded) {
        host::Log::Error("Language \"" + info->fileName + "\" could not be loaded; the current texts stay");
        return false;
    }
    // Texts and stored choice change before the events go out, so a listener that asks for its
    // texts again already gets the new language.
    m_GameTexts = std::move(texts);
    SetCurrentLanguage(info->languageID);
    EventManager::TriggerEvent(Messages::UpdateText);
    EventManager::TriggerEvent(Messages::UpdateShopInfo);
    return true;
}

LANGUAGE_ID LanguageTables::GetCurrentLanguage() {
    // With nothing stored the default 0 is EN. The number is cast unchecked; an id outside the
    // list is caught later, when LoadGameText falls back to English.
    return static_cast<LANGUAGE_ID>(host::PlayerPrefs::GetInt(Keys::key_language, 0));
}

void LanguageTables::SetCurrentLanguage(LANGUAGE_ID id) {
    // Stores the choice only; the texts in memory change through LoadGameText.
    host::PlayerPrefs::SetInt(Keys::key_language, static_cast<int>(id));
}

// Searches by device language, not by stored id. SystemLanguage::Unknown finds the Hindi entry,
// while a known language without an entry gives nullptr.
const LanguageInfo* LanguageTables::GetLanguageInfo(host::SystemLanguage language) const {
    for (const auto& info : m_LanguageInfoList) {
        if (info.systemLanguage == language) {
            return &info;
        }
    }
    return nullptr;
}

std::string LanguageTables::GetGameTextByID(int id) const {
    const auto it = m_GameTexts.find(id);
    // Returns a copy, so the caller's string outlives a later language change that replaces the
    // map.
    return it != m_GameTexts.end() ? it->second : std::string{};
}

}  // namespace quintet
