#pragma once

#include <memory>

#include "host/object/Singleton.h"
#include "platform/SimulatedAdNetwork.h"

namespace quintet {

// The outside services the game runs on, chosen here: the local stand-ins, the simulated ad
// network stepped by the game's own frames (no thread of its own), so that a run with one seed
// is the same every time. A service set before the loading scene (a test's) stays.
class GameServices : public host::Singleton<GameServices> {
public:
    // The network this object made and steps; nullptr when one was set before it.
    platform::SimulatedAdNetwork* network() const { return m_Network.get(); }

    // The network's time moves with the game's unscaled time.
    void Update() override;

protected:
    void AwakeSingleton() override;

private:
    std::shared_ptr<platform::SimulatedAdNetwork> m_Network;
};

}  // namespace quintet
