#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AdsSdk.h"
#include "platform/ConsentService.h"

namespace quintet::platform {

// How one format or one unit id behaves on the simulated network.
struct SimulatedUnit {
    double loadLatency = 0.2;  // seconds from a load to its answer
    double fillRate = 1.0;     // chance that a load gets an ad
    bool showFails = false;    // a show fails to present instead of opening
    bool earnsReward = true;   // a rewarded viewer watches to the end
    double watchSeconds = 0.5; // from opening to closing
    std::int64_t paidMicros = 1000;
    std::string currency = "USD";
    AdapterResponseInfo adapter{"0000000000000000001", "Simulated Network", "Simulated:instance-1"};
};

struct SimulatedConsent {
    std::optional<std::string> updateError;
    std::optional<std::string> formError;      // of the load-and-show-if-required form
    std::optional<std::string> loadFormError;  // of a form loaded on demand
    std::optional<std::string> showFormError;
    bool canRequestAds = true;
    double latency = 0.05;
};

struct SimulatedNetworkSettings {
    // Threaded: events come on the network's own thread in real time (timeScale real seconds
    // per simulated second). Manual: nothing happens until RunPending or Advance.
    bool threaded = true;
    double timeScale = 1.0;
    std::uint64_t seed = 1;
    double initLatency = 0.1;
    bool initializationFails = false;
    std::map<std::string, AdapterStatus> adapters{{"Simulated Network", {AdapterStatus::State::Ready, "Ready"}}};
    SimulatedConsent consent;
    std::map<AdFormat, SimulatedUnit> formats;  // unset formats behave as SimulatedUnit{}
    std::map<std::string, SimulatedUnit> units; // a unit id's own behaviour wins over its format's
};

struct LoadRecord {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    AdRequest request;
};

// The advertising SDK and its consent service as a simulated network: load latency, fill
// rate, failures and show outcomes per format and per unit, drawn from a seeded generator.
// A load of an empty unit id always fails. Destroying the network stops its thread and drops
// every event not yet delivered.
class SimulatedAdNetwork final : public AdsSdk, public ConsentService {
public:
    explicit SimulatedAdNetwork(SimulatedNetworkSettings settings = {});
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    void SetRequestConfiguration(RequestConfiguration configuration) override;
    void Initialize(std::function<void(std::optional<InitializationStatus>)> done) override;
    void LoadInterstitial(const std::string& unitId, AdRequest request, FullScreenLoaded done) override;
    void LoadRewarded(const std::string& unitId, AdRequest request, FullScreenLoaded done) override;
    void LoadAppOpen(const std::string& unitId, AdRequest request, FullScreenLoaded done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;

    void Update(ConsentRequestParameters parameters, FormDone done) override;
    void LoadAndShowConsentFormIfRequired(FormDone done) override;
    bool CanRequestAds() const override;
    void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) override;

    // Settings may change at any time; they apply to what is asked afterwards.
    void SetFormat(AdFormat format, SimulatedUnit unit);
    void SetUnit(const std::string& unitId, SimulatedUnit unit);
    void SetConsent(SimulatedConsent consent);
    void SetInitializationFails(bool fails);

    // Manual mode: deliver every queued event in time order, including those they queue.
    void RunPending();
    // Manual mode: deliver the events due within the next seconds of simulated time.
    void Advance(double seconds);
    // Events queued and not yet delivered.
    std::size_t Pending() const;
    // Threaded mode: waits until nothing is queued or running; false on timeout.
    bool WaitUntilIdle(std::chrono::milliseconds timeout) const;
    // Raises a banner view's opened, clicked and closed events, as a viewer's tap would.
    void ClickBanner(const std::shared_ptr<BannerView>& view);

    // What was asked of the network.
    std::vector<LoadRecord> Loads() const;
    int InitializeCalls() const;
    RequestConfiguration requestConfiguration() const;
    std::vector<ConsentRequestParameters> ConsentUpdates() const;
    int ConsentFormsShown() const;
    std::vector<std::shared_ptr<BannerView>> BannerViews() const;
    // Every interstitial, rewarded and app-open ad that loaded, in order (kept for inspection).
    std::vector<std::shared_ptr<FullScreenAd>> FullScreenAds() const;

    struct Core;

private:
    void Load(AdFormat format, const std::string& unitId, AdRequest request, FullScreenLoaded done);
    void RunThread();

    std::shared_ptr<Core> m_Core;
    std::thread m_Thread;
};

}  // namespace quintet::platform
