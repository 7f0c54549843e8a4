#include "core/Yielders.h"

#include <cmath>
#include <unordered_map>

#include "core/EngineScoped.h"

namespace quintet {

namespace {

// Node-based, so references handed out stay put as the cache grows.
using WaitCache = std::unordered_map<float, host::WaitForSeconds>;

EngineScoped<WaitCache>& Cache() {
    static EngineScoped<WaitCache> cache;
    return cache;
}

}  // namespace

const host::WaitForSeconds& Yielders::Get(float seconds) {
    // NaN never equals itself and would add an entry per call, and a NaN wait never ends.
    if (std::isnan(seconds)) seconds = 0.0f;
    WaitCache& cache = Cache().Get();
    auto it = cache.find(seconds);
    if (it == cache.end()) it = cache.emplace(seconds, host::WaitForSeconds{seconds}).first;
    return it->second;
}

int Yielders::Count() {
    const WaitCache* cache = Cache().Find();
    return cache ? static_cast<int>(cache->size()) : 0;
}

}  // namespace quintet
