#pragma once

#include <cstdint>
#include <string_view>

namespace host {

// A fast 64-bit hash of bytes: catches damage, not tampering.
std::uint64_t Hash64(std::string_view bytes, std::uint64_t seed = 0);

// The checksum a preference row carries: of its key, its kind and the bytes of its value.
std::uint64_t StoreChecksum(std::string_view key, int kind, std::string_view valueBytes);

}  // namespace host
