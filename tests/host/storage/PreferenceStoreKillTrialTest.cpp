/*
 * Kills a saving process with SIGKILL and checks what a reopened store holds. The parent forks a
 * child that saves numbered batches in a loop and reports its progress through a pipe, then kills
 * it after a random delay. From the records left in the pipe the parent learns the last finished
 * save, and compares it with the file. All trials use the same file, so the save numbers go on
 * from one trial to the next.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "StoreFolder.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/storage/internal/PreferenceStore.h"

namespace host {
namespace {

constexpr int kKeys = 20;

// What the child tells the parent, one record per step: 'B' before save n, 'E' after it.
struct Step {
    char tag;
    int save;
};

// Saves batch after batch (every key of batch n holds n) until it is killed.
[[noreturn]] void SaveUntilKilled(const fs::path& file, int writeEnd) {
    Log::SetConsoleEnabled(false);
    PreferenceStore store = PreferenceStore::OpenFile(file);
    // Goes on from the number the previous trial left, so a later save has a higher number than
    // the ones before it.
    int save = store.GetInt("k0");
    const Step ready{'R', save};
    // _exit rather than exit: the forked child carries a copy of the test runner, whose exit
    // handlers and buffered output must not run here. A record this small goes into the pipe whole
    // or not at all.
    if (::write(writeEnd, &ready, sizeof ready) != sizeof ready) ::_exit(2);
    for (;;) {
        ++save;
        for (int k = 0; k < kKeys; ++k) store.SetInt("k" + std::to_string(k), save);
        store.SetString("text", std::string(4096, static_cast<char>('a' + save % 26)));
        const Step begin{'B', save};
        if (::write(writeEnd, &begin, sizeof begin) != sizeof begin) ::_exit(2);
        if (!store.Save()) ::_exit(3);
        const Step end{'E', save};
        if (::write(writeEnd, &end, sizeof end) != sizeof end) ::_exit(2);
    }
}

class KillTrialTest : public StoreFolder {};

// Kills a process at random moments of a loop of saves: every reopen must find the last save
// whole (none lost, none torn), open without damage and without needing its backup.
TEST_F(KillTrialTest, KillsDuringALoopOfSavesLoseAndTearNothing) {
    constexpr int kTrials = 200;
    std::mt19937 random(9);
    int killsInsideASave = 0, lost = 0, torn = 0, restored = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveUntilKilled(file(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        Step step{};
        // Waits until the child has opened the store, so the delay below is spent in the save loop
        // and not in start-up.
        ASSERT_EQ(::read(pipeEnds[0], &step, sizeof step), static_cast<ssize_t>(sizeof step));
        ASSERT_EQ(step.tag, 'R');
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        int lastSaved = step.save;
        char lastTag = 'E';
        // Ends because the parent has closed its own write end: with the child dead no writer is
        // left, and read returns 0 after the last buffered record.
        while (::read(pipeEnds[0], &step, sizeof step) == static_cast<ssize_t>(sizeof step)) {
            lastTag = step.tag;
            if (step.tag == 'E') lastSaved = step.save;
        }
        ::close(pipeEnds[0]);
        if (lastTag == 'B') ++killsInsideASave;

        LogCapture capture;
        const PreferenceStore store = PreferenceStore::OpenFile(file());
        if (capture.Contains("restored its backup")) ++restored;
        const int found = store.GetInt("k0");
        // Finding more than lastSaved is fine. If the records end with 'E' 41 and 'B' 42, the kill
        // may have come before or after save 42 took hold, so 41 and 42 are both right and 40 is a
        // loss.
        if (found < lastSaved) ++lost;
        for (int k = 1; k < kKeys; ++k) {
            if (store.GetInt("k" + std::to_string(k)) != found) {
                ++torn;
                break;
            }
        }
        // A store without a finished save has no text to compare. For found = 27 the letter is 'a'
        // + 1, so 4096 times 'b' is expected.
        if (found > 0 && store.GetString("text") != std::string(4096, static_cast<char>('a' + found % 26))) ++torn;
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(restored, 0);
    EXPECT_GT(killsInsideASave, kTrials / 2) << "the kills should mostly land inside a save";
    RecordProperty("trials", kTrials);
    RecordProperty("killsInsideASave", killsInsideASave);
    std::printf("kill trial: %d trials, %d kills inside a save, %d lost, %d torn, %d restored\n", kTrials,
                killsInsideASave, lost, torn, restored);
}

}  // namespace
}  // namespace host
