/*
 * Shared fixture and byte helpers for tests that look at the store's files directly. SetUp makes
 * an empty "data" folder, and a test can then read or write raw bytes, compare snapshots of the
 * folder or make a path unwritable. Paths made unwritable are remembered, because TearDown has to
 * undo that before it can delete the folder.
 */
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "host/storage/internal/PreferenceStore.h"
#include "host/storage/internal/StoreChecksum.h"

namespace host {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, and the temporary stream closes within the statement, so a read that
// follows sees the new bytes.
inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh folder per test for the store's files ("data/preferences.db"), removed afterwards.
class StoreFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        // Parameterized tests have slashes in their names, which would turn into nested folders:
        // "Disk/Save" with "Full/0" becomes "Disk-Save-Full-0".
        for (char& c : name) c = (c == '/') ? '-' : c;
        m_Folder = fs::temp_directory_path() / ("quintet-prefs-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder / "data");
    }
    void TearDown() override {
        MakeWritableAgain();
        fs::remove_all(m_Folder);
    }

    void MakeWritableAgain() {
        // The immutable flag goes first, since permissions of an immutable file cannot be changed
        // while it is set. For a path that never had the flag the result does not matter and is
        // ignored.
        for (const auto& path : m_Unwritable) SetImmutable(path, false);
        for (const auto& path : m_Unwritable) fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
        m_Unwritable.clear();
    }

    fs::path folder() const { return m_Folder / "data"; }
    fs::path file() const { return folder() / PreferenceStore::kFileName; }
    fs::path backup() const { return PreferenceStore::BackupPath(file()); }

    // Every file in the data folder: its size and a hash of its bytes (short to print).
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        // Directory order is unspecified, but the map sorts by name, so two snapshots are equal
        // when names, sizes and hashes agree.
        for (const auto& entry : fs::directory_iterator(folder())) {
            const std::string bytes = ReadBytes(entry.path());
            files[entry.path().filename().string()] =
                std::to_string(bytes.size()) + " bytes, hash " + std::to_string(Hash64(bytes));
        }
        return files;
    }

    // Makes the file or folder one the system refuses to let us write: read-only for a user, and
    // immutable for root, whom permissions do not stop. False when neither can be made here.
    bool MakeUnwritable(const fs::path& path) {
        // Noted before the attempt, so the cleanup covers it even if the attempt fails.
        m_Unwritable.push_back(path);
        if (::geteuid() != 0) {
            // These permissions replace the old ones. A folder keeps read and execute, so its
            // files can still be listed and opened, but none can be created, renamed or removed in
            // it.
            fs::permissions(path, fs::is_directory(path) ? fs::perms::owner_read | fs::perms::owner_exec
                                                         : fs::perms::owner_read | fs::perms::group_read |
                                                               fs::perms::others_read);
            return true;
        }
        return SetImmutable(path, true);
    }

    fs::path m_Folder;

private:
    static bool SetImmutable(const fs::path& path, bool on) {
        // Read-only is enough for the flag calls, and an immutable file could not be opened for
        // writing to clear it again.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Changes one bit of the flags just read, so the file's other attributes survive. The
            // calls fail on file systems without such flags or without the needed privilege, which
            // gives false.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::vector<fs::path> m_Unwritable;
};

}  // namespace host
