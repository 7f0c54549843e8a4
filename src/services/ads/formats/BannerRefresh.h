#pragma once

#include <memory>

#include "host/coroutine/Coroutine.h"

namespace quintet::SDK {

class UnitAdManager;

// The refresh loop of a banner that stays on screen, written once for the banner and the
// collapsible banner: while the banner shows, every period (real time, in whole milliseconds,
// read afresh each round) it is destroyed and requested again. The loop runs as a coroutine of
// its banner's manager and ends with it.
class BannerRefresh {
public:
    // Starts the loop; a running one is stopped first. `periodSeconds` lives as long as `banner`.
    void Start(UnitAdManager& banner, const float& periodSeconds);
    void Stop(UnitAdManager& banner);
    bool IsRunning() const { return m_Loop.IsRunning(); }

private:
    static host::Coroutine Loop(UnitAdManager& banner, std::shared_ptr<bool> cancelled, const float* periodSeconds);

    // Cancels the running loop even between its stop and its next resumption.
    std::shared_ptr<bool> m_Cancelled;
    host::CoroutineHandle m_Loop;
};

}  // namespace quintet::SDK
