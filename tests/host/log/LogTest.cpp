/*
 * Checks where log lines end up: in the captures alive at that moment, and in a file between
 * OpenFile and CloseFile. Captures keep the text exactly, whereas the file gets a level prefix and
 * a newline.
 */
#include "host/log/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace host {
namespace {

TEST(LogTest, CaptureRecordsLevelsAndExactTexts) {
    LogCapture capture;
    Log::Info("Erro  bad row");
    Log::Warning("careful");
    Log::Error("broken");
    EXPECT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[0], (LogEntry{LogLevel::Info, "Erro  bad row"}));
    EXPECT_TRUE(capture.Contains("careful", LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("careful", LogLevel::Error));
    // Count counts entries, not occurrences: the letter appears five times in all, but in three
    // entries.
    EXPECT_EQ(capture.Count("r"), 3u);
    capture.Clear();
    EXPECT_FALSE(capture.Contains("broken"));
    {
        // A nested capture does not take lines away from the outer one; both record them.
        LogCapture inner;
        Log::Info("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    EXPECT_TRUE(capture.Contains("both"));
}

TEST(LogTest, FileSinkAppendsLines) {
    // The process id keeps parallel runs apart. A leftover file is removed first because the sink
    // appends, and old lines would spoil the exact comparison.
    const auto path = std::filesystem::temp_directory_path() / ("quintet-log-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(path);
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Warning("to the file");
    Log::CloseFile();
    Log::Info("not in the file");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[warning] to the file\n");
    std::filesystem::remove(path);

    LogCapture capture;
    EXPECT_FALSE(Log::OpenFile("/nonexistent-folder/x/log.txt"));
    EXPECT_TRUE(capture.Contains("cannot open the log file", LogLevel::Error));
}

TEST(LogTest, LinesFromManyThreadsAreAllRecorded) {
    LogCapture capture;
    const bool console = Log::consoleEnabled();
    // Keeps 4 x 250 = 1000 lines off the console; the earlier setting is put back because it
    // outlives this test.
    Log::SetConsoleEnabled(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) Log::Info("line");
        });
    }
    for (auto& thread : threads) thread.join();
    Log::SetConsoleEnabled(console);
    EXPECT_EQ(capture.Count("line"), 1000u);
}

}  // namespace
}  // namespace host
