/*
 * Checks the order in which ResolveDataFolder looks for its folder: the path passed in, then
 * QUINTET_DATA, then XDG_DATA_HOME, then HOME. The test takes away one source after another and
 * expects the next to be used.
 */
#include "host/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace host {
namespace {

// Sets or clears environment variables for one test and puts them back after it.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        Remember(name);
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (auto& [name, value] : m_Saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    void Remember(const char* name) {
        const char* old = std::getenv(name);
        // nullopt marks a variable that did not exist, which is not the same as one holding an
        // empty string.
        m_Saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

TEST(DataFolderTest, CommandLineThenEnvironmentThenPerUserDefault) {
    ScopedEnvironment env;
    env.Set("QUINTET_DATA", "/data/q");
    env.Set("XDG_DATA_HOME", "/home/p/.xdg");
    env.Set("HOME", "/home/p");
    EXPECT_EQ(ResolveDataFolder(std::filesystem::path("/cli")), "/cli");
    EXPECT_EQ(ResolveDataFolder(), "/data/q");
    // Empty counts as not set, so the search moves on. The per-user folders get "quintet"
    // appended, while the two earlier sources are used as given.
    env.Set("QUINTET_DATA", "");
    EXPECT_EQ(ResolveDataFolder(), "/home/p/.xdg/quintet");
    env.Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ResolveDataFolder(), "/home/p/.local/share/quintet");
}

}  // namespace
}  // namespace host
