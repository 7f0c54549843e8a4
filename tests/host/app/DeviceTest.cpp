/*
 * Checks how locale names become a language and a culture name, and how scoped overrides replace
 * the device's own answers.
 */
#include "host/app/Device.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(DeviceTest, LocaleTexts) {
    struct Case {
        const char* locale;
        SystemLanguage language;
        const char* culture;
    };
    // The encoding or modifier after "." or "@" is dropped and "_" becomes "-". The region matters
    // for Chinese, where CN and TW give different languages and no region gives the general one.
    // An unknown language still keeps its culture text, as "xx_YY" shows.
    const Case cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French, "fr-FR"},
        {"en_US.UTF-8", SystemLanguage::English, "en-US"},
        {"pt_BR", SystemLanguage::Portuguese, "pt-BR"},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh-CN"},
        {"zh_TW", SystemLanguage::ChineseTraditional, "zh-TW"},
        {"zh", SystemLanguage::Chinese, "zh"},
        {"de_DE@euro", SystemLanguage::German, "de-DE"},
        {"C.UTF-8", SystemLanguage::English, "en-US"},
        {"POSIX", SystemLanguage::English, "en-US"},
        {"", SystemLanguage::English, "en-US"},
        {"xx_YY", SystemLanguage::Unknown, "xx-YY"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(Device::CultureFromLocale(c.locale), c.culture) << c.locale;
    }
}

TEST(DeviceTest, OverridesNestAndEnd) {
    // The real language depends on the machine, so it is read beforehand rather than assumed.
    const SystemLanguage before = Device::Language();
    const std::string beforeCulture = Device::CultureName();
    {
        DeviceOverride outer(SystemLanguage::Thai, "th-TH");
        EXPECT_EQ(Device::Language(), SystemLanguage::Thai);
        {
            DeviceOverride inner(SystemLanguage::Unknown, "xx");
            EXPECT_EQ(Device::Language(), SystemLanguage::Unknown);
            EXPECT_EQ(Device::CultureName(), "xx");
        }
        EXPECT_EQ(Device::CultureName(), "th-TH");
    }
    EXPECT_EQ(Device::Language(), before);
    EXPECT_EQ(Device::CultureName(), beforeCulture);
}

}  // namespace
}  // namespace host
