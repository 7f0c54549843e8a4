/*
 * Connects the remote values and the ad request list to the layers that read them, from an object
 * that survives scene loads.
 */
#include "game/GameFaces.h"

#include <string>
#include <vector>

#include "game/GameServices.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/ui/UiHooks.h"
#include "platform/AdsSdk.h"

namespace quintet {

namespace {

const char* FormatName(platform::AdFormat format) {
    switch (format) {
        case platform::AdFormat::Banner: return "banner";
        case platform::AdFormat::Interstitial: return "interstitial";
        case platform::AdFormat::Rewarded: return "rewarded";
        case platform::AdFormat::AppOpen: return "app-open";
    }
    return "unknown";
}

// "rewarded <unit id>", oldest first; none when the game does not step its own network.
std::vector<std::string> AdRequests() {
    std::vector<std::string> requests;
    const GameServices* services = GameServices::Instance();
    // Also the way out when a network was set before GameServices awoke, since it then holds none
    // of its own.
    if (services == nullptr || services->network() == nullptr) return requests;
    for (const platform::LoadRecord& load : services->network()->Loads()) {
        requests.push_back(std::string(FormatName(load.format)) + " " + load.unitId);
    }
    return requests;
}

}  // namespace

void GameFaces::AwakeSingleton() {
    host::DontDestroyOnLoad(gameObject());
    // The registration is kept in a member declared after m_RemoteValues, so it is destroyed first
    // and the seam does not outlive the values.
    m_RemoteValuesSeam = host::Seam<RemoteValues>::Register(m_RemoteValues);
    host::UiHooks::Of(host::Engine::Current()).adRequests = AdRequests;
}

}  // namespace quintet
