#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// File steps of the preference store that SQLite does not do for it.

// Writes the bytes to "<path>.tmp", syncs it and renames it over the path: the path holds the old
// bytes or the new ones, never a mix. With syncFolder the rename itself is synced too (else a power
// cut may leave the old file). Throws std::system_error (ENOSPC when simulateFullDisk) on failure,
// and leaves the path as it was.
void WriteFileDurably(const std::filesystem::path& path, std::string_view bytes, bool simulateFullDisk = false,
                      bool syncFolder = true);

// The file's whole content; throws std::system_error when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Renames the file (and its "-wal" and "-shm" companions) to "<path>.damaged-YYYYmmdd-HHMMSS" in
// UTC, with "-2", "-3"... when that name is taken: nothing is deleted or overwritten. Returns the
// new name; throws std::system_error when the rename fails.
std::filesystem::path MoveAside(const std::filesystem::path& path);

// "2026-12-27 16:40:12 UTC": when the file was last written.
std::string ModifiedTimeText(const std::filesystem::path& path);

}  // namespace host
