#pragma once

#include <string>
#include <vector>

#include "host/coroutine/Coroutine.h"
#include "host/object/Singleton.h"

namespace quintet {

// Probes whether the internet can be reached, every 30 seconds once started. Nothing in the
// game starts it.
class InternetChecker : public host::Singleton<InternetChecker> {
public:
    static InternetChecker* Instance_() { return Instance(); }

    bool IsInternetAvailable = false;
    bool IsChecking = false;
    bool IsActive = false;
    std::vector<std::string> testUrls = DefaultTestUrls();

    static std::vector<std::string> DefaultTestUrls();

    void StartCheckInternet();
    void CheckInternet();
    void StopCheckInternet();

protected:
    void AwakeSingleton() override;

private:
    host::Coroutine CheckRoutine();
    // One probe pass: starts it; m_ProbeRunning is cleared when it has ended.
    void StartProbePass();
    void ProbeNext(std::size_t index);

    host::CoroutineHandle m_Routine;
    bool m_ProbeRunning = false;
    int m_ProbeGeneration = 0;
};

}  // namespace quintet
