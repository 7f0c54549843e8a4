#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quintet::platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    int width = 0;
    int height = 0;
    bool adaptive = false;

    static AdSize Banner() { return {320, 50, false}; }
    static AdSize MediumRectangle() { return {300, 250, false}; }
    // Anchored adaptive: the full screen width (0 here: the SDK measures it).
    static AdSize AnchoredAdaptiveFullWidth() { return {0, 0, true}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

struct AdError {
    int code = 0;
    std::string message;
};

// A paid event's value.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// The adapter that served an ad. Its instance id may be unreadable (nullopt).
struct AdapterResponseInfo {
    std::string adSourceId;
    std::string adSourceName;
    std::optional<std::string> adSourceInstanceId;
};

struct ResponseInfo {
    std::optional<AdapterResponseInfo> loadedAdapter;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

struct AdapterStatus {
    enum class State { NotReady = 0, Ready = 1 };
    State state = State::NotReady;
    std::string description;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

// The event handlers of one ad. They run on the SDK's own thread; set them before showing.
struct AdEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(AdError)> failedToShow;
    std::function<void(AdValue)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
};

// A loaded interstitial, rewarded or app-open ad.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    virtual const std::string& unitId() const = 0;
    virtual void SetEvents(AdEvents events) = 0;
    virtual bool CanShowAd() const = 0;
    // A rewarded ad calls earned once the reward is earned; other formats ignore it.
    virtual void Show(std::function<void(Reward)> earned = nullptr) = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
    virtual void Destroy() = 0;
};

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(AdError)> loadFailed;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> clicked;
    std::function<void(AdValue)> paid;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual const std::string& unitId() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;
    virtual void SetEvents(BannerEvents events) = 0;
    virtual void LoadAd(AdRequest request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // On screen: loaded and not hidden (a loaded view shows itself unless hidden).
    virtual bool IsVisible() const = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
    virtual void Destroy() = 0;
    virtual bool IsDestroyed() const = 0;
};

using FullScreenLoaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

// The mobile advertising SDK. Every answer and event comes on the SDK's thread, never
// inside the call that asked for it.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual void SetRequestConfiguration(RequestConfiguration configuration) = 0;
    // done gets no status when the initialisation failed.
    virtual void Initialize(std::function<void(std::optional<InitializationStatus>)> done) = 0;
    virtual void LoadInterstitial(const std::string& unitId, AdRequest request, FullScreenLoaded done) = 0;
    virtual void LoadRewarded(const std::string& unitId, AdRequest request, FullScreenLoaded done) = 0;
    virtual void LoadAppOpen(const std::string& unitId, AdRequest request, FullScreenLoaded done) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
};

}  // namespace quintet::platform
