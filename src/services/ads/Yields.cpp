/*
 * Hands out shared wait objects from a cache that belongs to the current Engine, creating a timed
 * wait when its duration is first asked for.
 */
#include "services/ads/Yields.h"

#include <cmath>
#include <unordered_map>

#include "host/engine/Engine.h"

namespace quintet {

namespace {

struct WaitCache {
    WaitCache() { waits.reserve(100); }
    std::unordered_map<float, host::WaitForSeconds> waits;  // node-based: references stay put
    host::WaitForEndOfFrame endOfFrame;
};

WaitCache& Cache() { return host::Engine::Current().Local<WaitCache>(); }

}  // namespace

const host::WaitForSeconds& Yields::Get(float seconds) {
    if (std::isnan(seconds)) seconds = 0.0f;  // NaN would never match and never end
    auto& waits = Cache().waits;
    auto it = waits.find(seconds);
    if (it == waits.end()) it = waits.emplace(seconds, host::WaitForSeconds{seconds}).first;
    // The reference points into the current Engine's cache, so it must not be kept beyond that
    // Engine. Entries are not removed here; durations that vary freely would make the cache grow.
    return it->second;
}

const host::WaitForEndOfFrame& Yields::EndOfFrame() { return Cache().endOfFrame; }

// Looks the cache up with FindLocal and tests for null, so counting works without an Engine or
// before the first wait.
int Yields::Count() {
    if (!host::Engine::HasCurrent()) return 0;
    const WaitCache* cache = host::Engine::Current().FindLocal<WaitCache>();
    return cache ? static_cast<int>(cache->waits.size()) : 0;
}

}  // namespace quintet
