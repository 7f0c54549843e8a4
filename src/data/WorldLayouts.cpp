/*
 * Maps campaign levels to worlds and serves each world's layout through two caches: one for what
 * the resources hold, one for what callers get. A lookup tries the finished worlds, then the
 * world's own asset, and last a renumbered copy of an authored layout. Returned pointers stay
 * valid until Clear.
 */
#include "data/WorldLayouts.h"

#include <string>

#include "host/log/Log.h"
#include "host/resources/Resources.h"

namespace quintet {

namespace {

std::string LayoutPath(int world) {
    return "Levels/World_" + std::to_string(world);
}

}  // namespace

int WorldLayouts::WorldOfLevel(int level) {
    const int n = level < 1 ? 1 : level;
    // With 25 levels per world, level 25 gives 24 / 25 + 1 = 1 and level 26 gives 25 / 25 + 1 = 2.
    return (n - 1) / kLevelsPerWorld + 1;
}

int WorldLayouts::LevelInWorld(int level) {
    const int n = level < 1 ? 1 : level;
    const int inWorld = n % kLevelsPerWorld;
    // The last level of a world has remainder 0: level 50 is level 25 of world 2.
    return inWorld == 0 ? kLevelsPerWorld : inWorld;
}

const std::optional<ConfigWorld>& WorldLayouts::ReadAuthored(int world) const {
    if (auto it = m_Authored.find(world); it != m_Authored.end()) return it->second;
    // The empty entry goes in before reading, so a missing or broken asset is remembered too and
    // is neither read nor logged again until Clear.
    std::optional<ConfigWorld>& slot = m_Authored[world];
    const std::string path = LayoutPath(world);
    const std::optional<std::string> text = host::Resources::LoadText(path);
    if (!text) return slot;
    try {
        slot = ConfigWorld::Parse(*text);
    } catch (const LayoutError& e) {
        host::Log::Error("World layout \"" + path + "\" is not used: " + e.what());
        return slot;
    }
    if (slot->world != world)
        host::Log::Warning("World layout \"" + path + "\" names world " + std::to_string(slot->world));
    // The number in the resource path wins over the one inside the layout.
    slot->world = world;
    return slot;
}

int WorldLayouts::AuthoredWorldCount() const {
    // The count stops at the first gap: with worlds 1, 2 and 4 authored it is 2, though world 4
    // still gets its own layout in GetWorld.
    if (!m_AuthoredCount) {
        int count = 0;
        while (ReadAuthored(count + 1)) ++count;
        m_AuthoredCount = count;
    }
    return *m_AuthoredCount;
}

const ConfigWorld* WorldLayouts::GetWorld(int world) const {
    if (world < 1) return nullptr;
    if (auto it = m_Worlds.find(world); it != m_Worlds.end()) return &it->second;
    if (const auto& own = ReadAuthored(world)) return &m_Worlds.emplace(world, *own).first->second;
    const int authored = AuthoredWorldCount();
    if (authored == 0) {
        if (m_ReportedNoLayout) return nullptr;
        m_ReportedNoLayout = true;
        host::Log::Error("No world layout is authored (\"" + LayoutPath(1) + "\" is missing or broken)");
        return nullptr;
    }
    // With 3 authored worlds, world 5 replays (5 - 1) % 3 + 1 = 2.
    const int source = (world - 1) % authored + 1;
    // A copy, because the new world number must not reach the authored entry.
    ConfigWorld layout = *ReadAuthored(source);
    layout.world = world;
    host::Log::Info("World " + std::to_string(world) + " replays the layout of world " + std::to_string(source));
    return &m_Worlds.emplace(world, std::move(layout)).first->second;
}

const EnemyWaveConfig* WorldLayouts::GetLevelConfig(int campaignLevel) const {
    const ConfigWorld* layout = GetWorld(WorldOfLevel(campaignLevel));
    return layout ? layout->GetLevelConfig(LevelInWorld(campaignLevel)) : nullptr;
}

void WorldLayouts::Clear() {
    m_Authored.clear();
    m_Worlds.clear();
    m_AuthoredCount.reset();
    m_ReportedNoLayout = false;
}

}  // namespace quintet
