/*
 * Replaces, reads and sets aside whole files through POSIX calls and streams, turning failed steps
 * into std::system_error with the errno value. A durable write runs in a fixed order: temporary
 * file, fsync, close, rename, folder sync. Renaming before the fsync could leave the final name
 * pointing at bytes that never reached the disk. Setting a file aside first looks for a
 * UTC-stamped name that is free, then renames the main file and after it the companions.
 */
#include "host/storage/internal/PreferenceStoreFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

namespace host {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowErrno(int code, const std::string& what) {
    throw std::system_error(code, std::generic_category(), what);
}

// Closes the descriptor on every path out.
class FileDescriptor {
public:
    // Takes ownership of the descriptor. A failed open's -1 is accepted too, so callers test get()
    // afterwards.
    explicit FileDescriptor(int fd) : m_Fd(fd) {}
    ~FileDescriptor() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_Fd; }
    // Returns the close's errno, 0 on success.
    int Close() {
        const int result = ::close(m_Fd);
        // Cleared even when the close failed, so the destructor cannot close a number the system
        // may have handed out again.
        m_Fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_Fd;
};

void SyncFolder(const fs::path& folder) {
    // parent_path() of a bare file name is empty, so the current directory stands in for it.
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) ThrowErrno(errno, "cannot sync the folder " + folder.string());
}

std::string UtcText(std::time_t time, const char* format) {
    std::tm parts{};
    ::gmtime_r(&time, &parts);
    char text[64];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

// Renames without replacing: false when the target exists.
bool RenameIfFree(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    // These two codes mean the flag or the call is unsupported, and lead to the fallback below;
    // other errors are real failures.
    if (errno != EINVAL && errno != ENOSYS) ThrowErrno(errno, "cannot rename " + from.string());
    // A file system without the no-replace rename: check first (one player, no race to lose).
    std::error_code error;
    // A check that fails counts as taken, so nothing is renamed over a target whose absence was
    // not confirmed.
    if (fs::exists(to, error) || error) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno(errno, "cannot rename " + from.string());
    return true;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // The link itself is examined, not what it points to, so a dangling link still occupies its
    // name.
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

void WriteFileDurably(const fs::path& path, std::string_view bytes, bool simulateFullDisk, bool syncFolder) {
    // Sits in the target's own folder, because a rename replaces a file atomically only within one
    // file system.
    const fs::path temporary = path.string() + ".tmp";
    {
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) ThrowErrno(errno, "cannot create " + temporary.string());
        std::size_t written = 0;
        while (written < bytes.size()) {
            // The simulated failure sets errno and yields -1, so it takes the same path as a real
            // full disk.
            const ssize_t step =
                simulateFullDisk ? (errno = ENOSPC, -1) : ::write(fd.get(), bytes.data() + written, bytes.size() - written);
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) {
                // Saved before the close and unlink can change errno. A write that returns 0 sets
                // no errno, so EIO stands in.
                const int code = step < 0 ? errno : EIO;
                fd.Close();
                ::unlink(temporary.c_str());
                ThrowErrno(code, "cannot write " + temporary.string());
            }
            // A write may take only part: if 6 of 10 bytes went out, the next turn writes 4 from
            // offset 6.
            written += static_cast<std::size_t>(step);
        }
        int code = ::fsync(fd.get()) == 0 ? 0 : errno;
        const int closeCode = fd.Close();
        // The fsync error wins as the earlier one; a close error still counts as a failed write.
        if (code == 0) code = closeCode;
        if (code != 0) {
            ::unlink(temporary.c_str());
            ThrowErrno(code, "cannot write " + temporary.string());
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        ThrowErrno(code, "cannot rename " + temporary.string());
    }
    if (syncFolder) SyncFolder(path.parent_path());
}

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) ThrowErrno(errno != 0 ? errno : EIO, "cannot read " + path.string());
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) ThrowErrno(EIO, "cannot read " + path.string());
    return bytes;
}

fs::path MoveAside(const fs::path& path) {
    // Stamped once, so later tries differ only in the counter: the bare stem, then "-2", then
    // "-3".
    const std::string stem = path.string() + ".damaged-" + UtcText(std::time(nullptr), "%Y%m%d-%H%M%S");
    for (int counter = 1;; ++counter) {
        const fs::path target = counter == 1 ? fs::path(stem) : fs::path(stem + "-" + std::to_string(counter));
        // The companions take the same name, so the moved file still opens with its log.
        if (Exists(target.string() + "-wal") || Exists(target.string() + "-shm")) continue;
        // A missing main file does not stop the move, as its companions may still be there. A name
        // found taken leads to the next counter.
        if (Exists(path) && !RenameIfFree(path, target)) continue;
        for (const char* suffix : {"-wal", "-shm"}) {
            const fs::path companion = path.string() + suffix;
            if (Exists(companion)) RenameIfFree(companion, target.string() + suffix);
        }
        return target;
    }
}

std::string ModifiedTimeText(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return "an unknown time";
    return UtcText(info.st_mtime, "%Y-%m-%d %H:%M:%S UTC");
}

}  // namespace host
