#pragma once

#include "host/app/Device.h"

#include <string>

namespace quintet {

// Language ids as stored under "key_language". CNT has no table and is never offered.
enum class LANGUAGE_ID {
    EN = 0,
    FR = 1,
    DE = 2,
    IT = 3,
    ES = 4,
    PT = 5,
    RU = 6,
    CN = 7,
    CNT = 8,
    JP = 9,
    VI = 10,
    ID = 11,
    KR = 12,
    TH = 13,
    HI = 14,
};

// One language the settings menu offers.
struct LanguageInfo {
    LANGUAGE_ID languageID = LANGUAGE_ID::EN;
    std::string name;     // as shown in the menu
    std::string fileName; // the language's text asset
    host::SystemLanguage systemLanguage = host::SystemLanguage::English; // picks it for a new player
};

}  // namespace quintet
