#pragma once

#include "data/DataText.h"
#include "data/LanguageInfo.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace quintet {

// The offered languages and the texts of the current one. Every shown text is asked
// for by id; a language change replaces all texts at once.
class LanguageTables {
public:
    // Builds the built-in list of offered languages, in menu order.
    void LoadLanguageInfo();

    // Replaces the texts with that language's table, stores the choice and tells the
    // screens ("UpdateText", then "UpdateShopInfo"). An id that is not offered loads
    // English. A missing or unreadable table keeps the current texts and choice.
    // Returns whether the language was loaded.
    bool LoadGameText(LANGUAGE_ID id);

    static LANGUAGE_ID GetCurrentLanguage();
    static void SetCurrentLanguage(LANGUAGE_ID id);

    // The first offered language whose device language is `language`; nullptr when none.
    const LanguageInfo* GetLanguageInfo(host::SystemLanguage language) const;

    // The current language's text of that id; "" when absent.
    std::string GetGameTextByID(int id) const;

    std::vector<LanguageInfo> m_LanguageInfoList;

    // The containers; callers read them through the lookups above.
    std::unordered_map<int, std::string> m_GameTexts;

private:
    const LanguageInfo* FindLanguage(LANGUAGE_ID id) const;

    DataText m_LanguageText;
};

}  // namespace quintet
