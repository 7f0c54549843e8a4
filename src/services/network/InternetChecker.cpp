/*
 * Runs a coroutine that repeats probe passes while IsActive holds. A pass asks the test URLs one
 * after another and ends at the first success or at the end of the list. The coroutine and the
 * HTTP callbacks meet through m_ProbeRunning, and m_ProbeGeneration ties each callback to its
 * pass.
 */
#include "services/network/InternetChecker.h"

#include <chrono>

#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "services/common/PlatformServices.h"
#include "services/ads/Yields.h"

namespace quintet {

std::vector<std::string> InternetChecker::DefaultTestUrls() {
    return {
        "https://www.gstatic.com/generate_204",
        "https://captive.apple.com/hotspot-detect.html",
        "https://www.cloudflare.com/cdn-cgi/trace",
        "https://www.google.com",
        "https://www.microsoft.com",
        "https://www.amazon.com",
        "https://www.wikipedia.org",
    };
}

void InternetChecker::AwakeSingleton() { host::DontDestroyOnLoad(gameObject()); }

void InternetChecker::StartCheckInternet() {
    // Must come before CheckInternet, since the routine's loop runs only while this is set.
    IsActive = true;
    CheckInternet();
}

void InternetChecker::CheckInternet() {
    StopCoroutine(m_Routine);
    IsChecking = true;
    m_Routine = StartCoroutine(CheckRoutine());
}

void InternetChecker::StopCheckInternet() {
    IsChecking = false;
    IsActive = false;
    StopCoroutine(m_Routine);
}

host::Coroutine InternetChecker::CheckRoutine() {
    while (IsActive) {
        StartProbePass();
        co_await host::WaitUntil([this] { return !m_ProbeRunning; });
        IsChecking = false;
        // The pause starts when a pass ends, so a 4 second pass puts 34 seconds between two
        // starts.
        co_await Yields::Get(30.0f);
    }
}

void InternetChecker::StartProbePass() {
    ++m_ProbeGeneration;  // answers of an older pass are ignored
    IsInternetAvailable = false;
    if (!PlatformServices::Current().http().NetworkReachable()) {
        m_ProbeRunning = false;
        return;
    }
    // Set before the first probe because an empty URL list clears it again inside ProbeNext.
    m_ProbeRunning = true;
    ProbeNext(0);
}

void InternetChecker::ProbeNext(std::size_t index) {
    if (index >= testUrls.size()) {
        m_ProbeRunning = false;
        return;
    }
    const int generation = m_ProbeGeneration;
    PlatformServices::Current().http().Head(
        testUrls[index], std::chrono::seconds(5),
        [self = host::Ref<InternetChecker>(*this), generation, index](platform::HttpHeadResult result) {
            InternetChecker* live = self.Get();
            // Without the generation test, a late failure from pass 1 would advance the list
            // during pass 2 and run two chains at once.
            if (live == nullptr || generation != live->m_ProbeGeneration) return;
            if (result.IsSuccess()) {
                live->IsInternetAvailable = true;
                live->m_ProbeRunning = false;
                return;
            }
            live->ProbeNext(index + 1);
        });
}

}  // namespace quintet
