/*
 * Computes a 64-bit checksum by mixing eight-byte words into a running hash and scrambling the
 * result at the end. A row's checksum chains two such hashes, the key's seeding the value's.
 * Changing a constant, a rotation or the byte order changes the results, so checksums already
 * stored would no longer match.
 */
#include "host/storage/internal/StoreChecksum.h"

#include <bit>

namespace host {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;

// Little-endian whatever the machine, so a file reads the same everywhere.
std::uint64_t Load(const unsigned char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) word |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return word;
}

std::uint64_t Round(std::uint64_t hash, std::uint64_t word) {
    hash ^= std::rotl(word * kPrime2, 31) * kPrime1;
    return std::rotl(hash, 27) * kPrime1 + kPrime3;
}

// Every input bit reaches every output bit.
std::uint64_t Avalanche(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    return hash ^ (hash >> 33);
}

}  // namespace

std::uint64_t Hash64(std::string_view bytes, std::uint64_t seed) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::uint64_t hash = seed ^ (static_cast<std::uint64_t>(size) * kPrime1);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) hash = Round(hash, Load(data + i, 8));
    // The tail has 1 to 7 bytes, so the top byte is free for the 0xFF mark: 11 bytes make one full
    // word and a marked tail of 3.
    if (i < size) hash = Round(hash, Load(data + i, size - i) ^ (0xFFULL << 56));
    return Avalanche(hash);
}

std::uint64_t StoreChecksum(std::string_view key, int kind, std::string_view valueBytes) {
    // The kind enters through the seed, so equal bytes stored under another kind get a different
    // starting point.
    const std::uint64_t keyHash = Hash64(key, static_cast<std::uint64_t>(kind) + kPrime3);
    return Hash64(valueBytes, keyHash);
}

}  // namespace host
