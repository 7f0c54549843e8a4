/*
 * Survives scene loads and, when no ads service is set yet, installs a seeded simulated network
 * and advances it each frame.
 */
#include "game/GameServices.h"

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/time/Time.h"
#include "services/common/PlatformServices.h"

namespace quintet {

void GameServices::AwakeSingleton() {
    host::DontDestroyOnLoad(gameObject());
    PlatformServices& services = PlatformServices::Current();
    // Returning here leaves m_Network empty, which turns Update into a no-op.
    if (services.HasAds()) return;
    platform::SimulatedNetworkSettings settings;
    settings.threaded = false;
    settings.seed = host::Engine::Current().options().seed;
    m_Network = std::make_shared<platform::SimulatedAdNetwork>(std::move(settings));
    // One object fills both roles.
    services.SetAds(m_Network, m_Network);
}

void GameServices::Update() {
    if (m_Network) m_Network->Advance(host::Time::unscaledDeltaTime());
}

}  // namespace quintet
