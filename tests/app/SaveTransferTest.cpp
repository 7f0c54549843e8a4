/*
 * Drives the built executable's --export-save and --import-save commands against a real data
 * folder and checks exit status, messages and stored bytes. SetUp builds the starting state in
 * order: a run that saves a player, an edit that damages the save, and a run that sets the damaged
 * text aside. The tests then export that text, mend it, import it and play on, or feed in bad
 * input and compare the folder before and after. Test and game share only files, so the test
 * closes its writable store before the next run.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/storage/internal/PreferenceStore.h"

namespace quintet::test {
namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string output;  // stdout and stderr
};

// Runs a shell command line (the executable named by its path) in `folder`.
Ran Shell(const std::string& line, const fs::path& folder) {
    // The cd makes relative names such as old-save.json resolve inside the folder, and && keeps
    // the line from running elsewhere if it fails. The 2>&1 covers the command that ends the line.
    const std::string command = "cd '" + folder.string() + "' && " + line + " 2>&1";
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return ran;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) ran.output.append(buffer, n);
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

std::string Quintet() { return std::string(QUINTET_BUILD_DIR) + "/quintet"; }

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy every byte, white space included. A file that cannot be opened
    // reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the bytes are written before a
    // child process reads the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The best level of the last progress line.
int LastLevel(const std::string& output) {
    // The search text is 8 characters long, so for ", level 12" atoi starts on the "12" and stops
    // at the first character that is not a digit. -1 stands for output without a progress line.
    const std::size_t at = output.rfind(", level ");
    return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + 8);
}

// Every file of the folder and its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    // Directory order is unspecified; the map sorts by name, so two snapshots are equal exactly
    // when names and bytes match.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = ReadText(entry.path());
    return files;
}

// A player who has played half a day, whose save was then damaged (a wave of -1, out of range):
// the next run keeps it aside as "SuperFetch.corrupt.1" and a new player starts.
class SaveTransferTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, so the tests can rely on a played
    // level, a damaged text and a kept corrupt save.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quintet-transfer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
        fs::create_directories(data());

        const Ran first = Run("--hours 1 --clock 2025-01-01T08:00");
        ASSERT_EQ(first.status, 0) << first.output;
        m_PlayedLevel = LastLevel(first.output);
        ASSERT_GT(m_PlayedLevel, 3);
        {
            // The inner scope closes the store before the next run opens the same file.
            host::PreferenceStore store = host::PreferenceStore::OpenFile(data() / host::PreferenceStore::kFileName);
            auto save = nlohmann::ordered_json::parse(store.GetString("SuperFetch"));
            save["wv"] = -1;
            m_DamagedText = save.dump();
            store.SetString("SuperFetch", m_DamagedText);
            ASSERT_TRUE(store.Save());
        }
        const Ran damaged = Run("--hours 1 --clock 2025-01-01T21:00");
        ASSERT_EQ(damaged.status, 0) << damaged.output;
        ASSERT_NE(damaged.output.find("under \"SuperFetch.corrupt.1\"; a new player starts"), std::string::npos)
            << damaged.output;
        // A new player: it starts over from the first level.
        ASSERT_NE(damaged.output.find("\nlevel 1: "), std::string::npos) << damaged.output;
    }
    // Runs even after SetUp failed, and the error_code overload keeps a failed removal from
    // throwing.
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_Root, ignored);
    }

    fs::path data() const { return m_Root / "data"; }
    Ran Run(const std::string& arguments) const {
        return Shell("'" + Quintet() + "' --data '" + data().string() + "' " + arguments, m_Root);
    }
    // The kept text with its wave mended.
    static std::string Mended(const std::string& text) {
        auto save = nlohmann::ordered_json::parse(text);
        // Only the wave changes, and the same input gives the same text, so the tests can compare
        // stored saves with Mended(m_DamagedText) byte for byte.
        save["wv"] = 1;
        return save.dump();
    }

    fs::path m_Root;
    int m_PlayedLevel = 0;
    std::string m_DamagedText;
};

TEST_F(SaveTransferTest, AKeptSaveExportedMendedAndImportedIsPlayedAtTheNextRun) {
    const Ran exported = Run("--export-save SuperFetch.corrupt.1 old-save.json");
    ASSERT_EQ(exported.status, 0) << exported.output;
    ASSERT_EQ(ReadText(m_Root / "old-save.json"), m_DamagedText);

    // Still corrupt: refused with the reason the start gave, the store as it was.
    const auto before = Files(data());
    const Ran refused = Run("--import-save old-save.json");
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("old-save.json would be a corrupt save: \"wv\" is out of range: -1; nothing was changed"),
              std::string::npos)
        << refused.output;
    // The snapshot covers every file in the folder, so a new backup or side file would fail this
    // too.
    EXPECT_EQ(Files(data()), before);

    WriteText(m_Root / "old-save.json", Mended(m_DamagedText));
    const Ran imported = Run("--import-save old-save.json");
    ASSERT_EQ(imported.status, 0) << imported.output;
    EXPECT_NE(imported.output.find("the save it replaces is kept under \"SuperFetch.replaced.1\""), std::string::npos)
        << imported.output;
    {
        // The new player's save kept aside, the mended text the save; the backup (opened as a
        // copy, so that it stays as it is) holds the same.
        fs::create_directories(m_Root / "backup");
        fs::copy_file(data() / "preferences.db.bak", m_Root / "backup" / "preferences.db");
        for (const fs::path& file : {data() / "preferences.db", m_Root / "backup" / "preferences.db"}) {
            const host::PreferenceStore store = host::PreferenceStore::OpenFile(file);
            EXPECT_EQ(store.GetString("SuperFetch"), Mended(m_DamagedText)) << file;
            EXPECT_TRUE(store.HasKey("SuperFetch.replaced.1")) << file;
            EXPECT_TRUE(store.HasKey("SuperFetch.replaced.1.found")) << file;
            EXPECT_EQ(store.GetString("SuperFetch.corrupt.1"), m_DamagedText) << file;
        }
    }

    const Ran next = Run("--hours 1 --clock 2025-01-01T23:00");
    ASSERT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(next.output.find("Corrupt save"), std::string::npos) << next.output;
    EXPECT_EQ(next.output.find("is damaged"), std::string::npos) << next.output;
    EXPECT_GE(LastLevel(next.output), m_PlayedLevel) << "the old player plays on";
}

TEST_F(SaveTransferTest, BadInputIsRefusedWithItsReasonAndChangesNothing) {
    fs::create_directories(m_Root / "a-folder");
    fs::create_directories(m_Root / "nobody");
    WriteText(m_Root / "taken.json", "keep me");
    WriteText(m_Root / "empty.json", "");
    // The brackets balance, so this is well-formed JSON and only its depth, 30000 against a limit
    // of 64, is at fault.
    WriteText(m_Root / "deep.json", std::string(30000, '[') + std::string(30000, ']'));
    const std::string other = "'" + Quintet() + "' --data '" + (m_Root / "nobody").string() + "' ";
    struct Case {
        std::string line, message;
    };
    // Messages are matched as substrings. taken.json serves twice: as an export target that must
    // not be overwritten, and as an import whose text is not JSON.
    const std::vector<Case> cases = {
        {"--export-save SuperFetch.corrupt.9 out.json",
         "no key \"SuperFetch.corrupt.9\" in " + (data() / "preferences.db").string() +
             " (save texts kept there: SuperFetch.corrupt.1); nothing was written"},
        {"--export-save SuperFetch.corrupt.1 taken.json", "taken.json already exists; it was left as it is"},
        {"--export-save SuperFetch.corrupt.1 no-such-folder/out.json", "no-such-folder/out.json cannot be written"},
        {"--import-save missing.json", "missing.json cannot be read: there is no such file; nothing was changed"},
        {"--import-save a-folder", "a-folder cannot be read: it is a folder; nothing was changed"},
        {"--import-save empty.json", "empty.json is empty, not a save; nothing was changed"},
        {"--import-save taken.json", "taken.json would be a corrupt save: the text does not parse"},
        {"--import-save deep.json", "deep.json would be a corrupt save: the text nests deeper than 64 levels"},
    };
    const auto before = Files(data());
    for (const Case& c : cases) {
        const Ran ran = Run(c.line);
        EXPECT_EQ(ran.status, 1) << c.line << "\n" << ran.output;
        EXPECT_NE(ran.output.find(c.message), std::string::npos) << c.line << "\n" << ran.output;
        // One newline means one line of output: the reason and nothing else.
        EXPECT_EQ(std::count(ran.output.begin(), ran.output.end(), '\n'), 1) << c.line << "\n" << ran.output;
        EXPECT_EQ(Files(data()), before) << c.line;
    }
    EXPECT_EQ(ReadText(m_Root / "taken.json"), "keep me");
    EXPECT_FALSE(fs::exists(m_Root / "out.json"));
    // A folder that holds no player's data stays as it was, empty.
    for (const std::string& line : {std::string("--export-save SuperFetch.corrupt.1 out.json"),
                                    std::string("--import-save taken.json")}) {
        const Ran ran = Shell(other + line, m_Root);
        EXPECT_EQ(ran.status, 1) << ran.output;
        EXPECT_NE(ran.output.find("nobody holds no player's data (no preferences.db)"), std::string::npos) << ran.output;
        EXPECT_TRUE(fs::is_empty(m_Root / "nobody"));
    }
}

// The recovery commands of the README's "Getting a corrupt save back", run as written but on
// this test's folder (the README names the default one) and with the mend made in between.
TEST_F(SaveTransferTest, TheReadmeCommandsRunAsWritten) {
    const std::string readme = ReadText(fs::path(QUINTET_TEST_DIR).parent_path() / "README.md");
    const std::size_t section = readme.find("## Getting a corrupt save back");
    ASSERT_NE(section, std::string::npos);
    // When this is the last section, end is npos and end - section is still larger than what
    // remains, so substr runs to the end of the text.
    const std::size_t end = readme.find("\n## ", section + 1);
    std::istringstream lines(readme.substr(section, end - section));
    std::vector<std::string> commands;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("    build/quintet ", 0) == 0) commands.push_back(line.substr(4));
    // The count is exact, so a command added to that section fails here until this test runs it
    // too.
    ASSERT_EQ(commands.size(), 2u);
    ASSERT_NE(commands[0].find("--export-save"), std::string::npos);
    ASSERT_NE(commands[1].find("--import-save"), std::string::npos);

    fs::create_directories(m_Root / "build");
    // The README calls build/quintet by a relative path, which this link provides under the folder
    // Shell changes to.
    fs::create_symlink(Quintet(), m_Root / "build" / "quintet");
    const auto onThisFolder = [this](std::string command) {
        const std::string folder = "~/.local/share/quintet";
        // Each search starts from the front again, so the loop ends only because the test's own
        // path does not contain the default one.
        for (std::size_t at; (at = command.find(folder)) != std::string::npos;)
            command.replace(at, folder.size(), "'" + data().string() + "'");
        return command;
    };
    const Ran exported = Shell(onThisFolder(commands[0]), m_Root);
    ASSERT_EQ(exported.status, 0) << commands[0] << "\n" << exported.output;
    WriteText(m_Root / "old-save.json", Mended(ReadText(m_Root / "old-save.json")));
    const Ran imported = Shell(onThisFolder(commands[1]), m_Root);
    ASSERT_EQ(imported.status, 0) << commands[1] << "\n" << imported.output;
    // The exit status is not looked at here; a run without a progress line gives -1 and fails the
    // comparison.
    EXPECT_GE(LastLevel(Run("--hours 1 --clock 2025-01-01T23:00").output), m_PlayedLevel);
}

}  // namespace
}  // namespace quintet::test
