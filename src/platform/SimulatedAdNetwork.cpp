/*
 * Plays an advertising SDK and its consent service in memory: a request is answered by a closure
 * queued in the shared Core under a due time. In threaded mode RunThread delivers the queue
 * against the steady clock; in manual mode RunPending and Advance step a clock of their own. Ads,
 * banners and consent forms hold Core weakly, so once the network is gone their requests do
 * nothing. Callbacks run with neither the Core lock nor an ad's own lock held, which lets them
 * call back into the network or the ad.
 */
#include "platform/SimulatedAdNetwork.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

#include "host/random/internal/RandomGenerator.h"

namespace quintet::platform {

using Clock = std::chrono::steady_clock;

// One mutex guards the queue, the settings and the log of requests. Post, UnitFor, Fills and
// Consent take it themselves and std::mutex is not recursive, so their callers must not hold it;
// hence the small lock scopes in the methods below.
struct SimulatedAdNetwork::Core {
    // The generator is seeded from the member, since s has already been moved from. This relies on
    // settings being declared before random.
    explicit Core(SimulatedNetworkSettings s) : settings(std::move(s)), random(settings.seed), start(Clock::now()) {}

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    SimulatedNetworkSettings settings;
    host::RandomGenerator random;
    Clock::time_point start;
    double manualNow = 0.0;
    // Due time in simulated seconds; equal times keep the order they were queued in.
    std::multimap<double, std::function<void()>> queue;
    // Events RunThread has taken off the queue and not yet finished. Without it WaitUntilIdle
    // would report idle while a callback is still at work and may queue more.
    int running = 0;
    bool stopping = false;

    std::vector<LoadRecord> loads;
    int initializeCalls = 0;
    RequestConfiguration requestConfiguration;
    std::vector<ConsentRequestParameters> consentUpdates;
    int formsShown = 0;
    std::vector<std::shared_ptr<BannerView>> banners;
    std::vector<std::shared_ptr<FullScreenAd>> fullScreenAds;

    // Under the lock.
    double NowLocked() const {
        if (!settings.threaded) return manualNow;
        const double real = std::chrono::duration<double>(Clock::now() - start).count();
        // Converts real time to simulated: with a timeScale of 0.5, one real second counts as 2
        // simulated ones. A scale of 0 or less is not divided by, and real seconds are used as
        // they are.
        return settings.timeScale > 0.0 ? real / settings.timeScale : real;
    }

    // The delay counts from the moment of the call, and a negative one counts as 0. Once stopping
    // is set the event is discarded, so its callback is never called.
    void Post(double delay, std::function<void()> event) {
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            queue.emplace(NowLocked() + std::max(delay, 0.0), std::move(event));
        }
        changed.notify_all();
    }

    // Returns a copy, so a load in flight keeps the behaviour it started with even if SetUnit or
    // SetFormat replaces the entry meanwhile.
    SimulatedUnit UnitFor(AdFormat format, const std::string& unitId) const {
        std::lock_guard lock(mutex);
        if (const auto it = settings.units.find(unitId); it != settings.units.end()) return it->second;
        if (const auto it = settings.formats.find(format); it != settings.formats.end()) return it->second;
        return SimulatedUnit{};
    }

    // Draws a number just for rates strictly between 0 and 1, so loads with a certain outcome do
    // not shift the seeded sequence for the others. With a rate of 0.25 a draw of 0.10 fills and a
    // draw of 0.25 does not.
    bool Fills(double fillRate) {
        std::lock_guard lock(mutex);
        if (fillRate >= 1.0) return true;
        if (fillRate <= 0.0) return false;
        return random.UnitInclusive() < fillRate;
    }

    SimulatedConsent Consent() const {
        std::lock_guard lock(mutex);
        return settings.consent;
    }
};

namespace {

using CoreRef = std::weak_ptr<SimulatedAdNetwork::Core>;

AdError InvalidUnit() { return AdError{1, "Invalid ad unit id."}; }
AdError NoFill() { return AdError{3, "No fill."}; }

ResponseInfo ResponseOf(const SimulatedUnit& unit) { return ResponseInfo{unit.adapter}; }

// Calls a copy of one handler, taken under the owner's lock, outside it.
template <class Handler, class... Args>
void RaiseCopy(std::mutex& mutex, const Handler& handler, const bool& destroyed, Args&&... args) {
    Handler copy;
    {
        std::lock_guard lock(mutex);
        // The flag and the handler come in by reference so that both are read here, under the
        // lock, as they stand at delivery: a handler set after the event was queued is still used,
        // and a destroyed owner raises nothing.
        if (destroyed) return;
        copy = handler;
    }
    if (copy) copy(std::forward<Args>(args)...);
}

// An ad that can be shown once. Its queued events hold a shared pointer to it, so it lives until
// they have run, and it must be owned by a shared_ptr before Show is called.
class SimulatedFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<SimulatedFullScreenAd> {
public:
    SimulatedFullScreenAd(CoreRef core, AdFormat format, std::string unitId, SimulatedUnit unit)
        : m_Core(std::move(core)), m_Format(format), m_UnitId(std::move(unitId)), m_Unit(std::move(unit)) {}

    AdFormat format() const override { return m_Format; }
    const std::string& unitId() const override { return m_UnitId; }

    void SetEvents(AdEvents events) override {
        std::lock_guard lock(m_Mutex);
        m_Events = std::move(events);
    }

    bool CanShowAd() const override {
        std::lock_guard lock(m_Mutex);
        return !m_Shown && !m_Destroyed;
    }

    // Queues the whole life of the ad at once. Shown at 10.0 with watchSeconds 0.5 in manual mode,
    // it opens, records the impression and is paid at 10.0, then grants the reward and closes at
    // 10.5.
    void Show(std::function<void(Reward)> earned) override {
        const auto core = m_Core.lock();
        if (!core) return;
        {
            std::lock_guard lock(m_Mutex);
            // Test and set share one lock, so of two concurrent calls just one goes on; the other
            // returns without raising an event.
            if (m_Shown || m_Destroyed) return;
            m_Shown = true;
        }
        auto self = shared_from_this();
        if (m_Unit.showFails) {
            core->Post(0.0, [self] {
                RaiseCopy(self->m_Mutex, self->m_Events.failedToShow, self->m_Destroyed,
                          AdError{4, "The ad failed to show."});
            });
            // The ad stays used up: m_Shown is not reset, and no opened or closed event follows.
            return;
        }
        core->Post(0.0, [self] {
            // Each call takes the lock anew, so a handler that destroys the ad on opened silences
            // the two events after it.
            RaiseCopy(self->m_Mutex, self->m_Events.opened, self->m_Destroyed);
            RaiseCopy(self->m_Mutex, self->m_Events.impressionRecorded, self->m_Destroyed);
            RaiseCopy(self->m_Mutex, self->m_Events.paid, self->m_Destroyed,
                      AdValue{self->m_Unit.paidMicros, self->m_Unit.currency});
        });
        // Queued before the closed event with the same delay, so the reward comes first: equal due
        // times keep their order.
        if (m_Format == AdFormat::Rewarded && m_Unit.earnsReward && earned) {
            core->Post(m_Unit.watchSeconds, [self, earned = std::move(earned)] {
                {
                    std::lock_guard lock(self->m_Mutex);
                    // earned is not among m_Events, so Destroy cannot clear it and the flag has to
                    // be checked here. The lock ends before the call, since the callback may use
                    // the ad.
                    if (self->m_Destroyed) return;
                }
                earned(Reward{"coins", 1.0});
            });
        }
        core->Post(m_Unit.watchSeconds, [self] { RaiseCopy(self->m_Mutex, self->m_Events.closed, self->m_Destroyed); });
    }

    std::optional<ResponseInfo> GetResponseInfo() const override { return ResponseOf(m_Unit); }

    void Destroy() override {
        std::lock_guard lock(m_Mutex);
        // Events already queued still run, but the flag makes them raise nothing. Clearing the
        // handlers lets go of whatever they captured.
        m_Destroyed = true;
        m_Events = AdEvents{};
    }

private:
    CoreRef m_Core;
    const AdFormat m_Format;
    const std::string m_UnitId;
    const SimulatedUnit m_Unit;
    mutable std::mutex m_Mutex;
    AdEvents m_Events;
    bool m_Shown = false;
    bool m_Destroyed = false;
};

// Unlike a full-screen ad it can load again and again. m_Hidden holds the caller's wish and
// m_Visible the result, so a Hide before the first fill keeps the later load from showing the
// view.
class SimulatedBannerView final : public BannerView, public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(CoreRef core, std::string unitId, AdSize size, AdPosition position)
        : m_Core(std::move(core)), m_UnitId(std::move(unitId)), m_Size(size), m_Position(position) {}

    const std::string& unitId() const override { return m_UnitId; }
    AdSize size() const override { return m_Size; }
    AdPosition position() const override { return m_Position; }

    void SetEvents(BannerEvents events) override {
        std::lock_guard lock(m_Mutex);
        m_Events = std::move(events);
    }

    void LoadAd(AdRequest request) override {
        const auto core = m_Core.lock();
        if (!core) return;
        {
            std::lock_guard lock(core->mutex);
            core->loads.push_back(LoadRecord{AdFormat::Banner, m_UnitId, request});
        }
        const SimulatedUnit unit = core->UnitFor(AdFormat::Banner, m_UnitId);
        auto self = shared_from_this();
        // The closure sits in Core's own queue, so a strong reference would make Core keep itself
        // alive.
        CoreRef weak = core;
        core->Post(unit.loadLatency, [self, weak, unit] {
            const auto live = weak.lock();
            if (!live) return;
            if (self->m_UnitId.empty() || !live->Fills(unit.fillRate)) {
                RaiseCopy(self->m_Mutex, self->m_Events.loadFailed, self->m_Destroyed,
                          self->m_UnitId.empty() ? InvalidUnit() : NoFill());
                return;
            }
            {
                std::lock_guard lock(self->m_Mutex);
                // State changes before the loaded event, so its handler already sees the new
                // visibility and response. A load that fails leaves the earlier ad in place.
                self->m_Loaded = unit;
                if (!self->m_Hidden && !self->m_Destroyed) self->m_Visible = true;  // a loaded view shows itself
            }
            RaiseCopy(self->m_Mutex, self->m_Events.loaded, self->m_Destroyed);
            RaiseCopy(self->m_Mutex, self->m_Events.paid, self->m_Destroyed, AdValue{unit.paidMicros, unit.currency});
        });
    }

    void Show() override {
        std::lock_guard lock(m_Mutex);
        m_Hidden = false;
        if (!m_Destroyed && m_Loaded) m_Visible = true;
    }
    void Hide() override {
        std::lock_guard lock(m_Mutex);
        m_Hidden = true;
        m_Visible = false;
    }
    bool IsVisible() const override {
        std::lock_guard lock(m_Mutex);
        return m_Visible;
    }

    std::optional<ResponseInfo> GetResponseInfo() const override {
        std::lock_guard lock(m_Mutex);
        if (!m_Loaded) return std::nullopt;
        return ResponseOf(*m_Loaded);
    }

    void Destroy() override {
        std::lock_guard lock(m_Mutex);
        m_Destroyed = true;
        m_Visible = false;
        m_Events = BannerEvents{};
    }
    bool IsDestroyed() const override {
        std::lock_guard lock(m_Mutex);
        return m_Destroyed;
    }

    void Click() {
        const auto core = m_Core.lock();
        if (!core) return;
        auto self = shared_from_this();
        core->Post(0.0, [self] {
            RaiseCopy(self->m_Mutex, self->m_Events.opened, self->m_Destroyed);
            RaiseCopy(self->m_Mutex, self->m_Events.clicked, self->m_Destroyed);
            RaiseCopy(self->m_Mutex, self->m_Events.closed, self->m_Destroyed);
        });
    }

private:
    CoreRef m_Core;
    const std::string m_UnitId;
    const AdSize m_Size;
    const AdPosition m_Position;
    mutable std::mutex m_Mutex;
    BannerEvents m_Events;
    std::optional<SimulatedUnit> m_Loaded;
    bool m_Visible = false;
    bool m_Hidden = false;
    bool m_Destroyed = false;
};

class SimulatedConsentForm final : public ConsentForm {
public:
    explicit SimulatedConsentForm(CoreRef core) : m_Core(std::move(core)) {}

    void Show(FormDone done) override {
        const auto core = m_Core.lock();
        if (!core) return;
        // Read when the form is shown, not when it was loaded, so a SetConsent in between applies.
        const SimulatedConsent consent = core->Consent();
        {
            std::lock_guard lock(core->mutex);
            ++core->formsShown;
        }
        core->Post(consent.latency, [done = std::move(done), error = consent.showFormError] {
            if (!done) return;
            done(error ? std::optional<FormError>(FormError{2, *error}) : std::nullopt);
        });
    }

private:
    CoreRef m_Core;
};

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedNetworkSettings settings)
    : m_Core(std::make_shared<Core>(std::move(settings))) {
    if (m_Core->settings.threaded) m_Thread = std::thread([this] { RunThread(); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    std::multimap<double, std::function<void()>> dropped;  // freed outside the lock
    {
        std::lock_guard lock(m_Core->mutex);
        // No new event gets in from here on, and the join below waits for the one still running.
        // The network must therefore not be destroyed from a callback on its own thread, which
        // would then be joining itself.
        m_Core->stopping = true;
        dropped.swap(m_Core->queue);
    }
    m_Core->changed.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
}

void SimulatedAdNetwork::RunThread() {
    Core& core = *m_Core;
    std::unique_lock lock(core.mutex);
    while (!core.stopping) {
        if (core.queue.empty()) {
            core.changed.wait(lock);
            continue;
        }
        const double due = core.queue.begin()->first;
        const double now = core.NowLocked();
        if (now < due) {
            // Turns simulated seconds back into real ones: due 2.0, now 1.5 and a timeScale of 0.5
            // give a wait of 0.25 seconds. An earlier event queued meanwhile signals changed, and
            // the loop then looks at the head of the queue again.
            const auto wait = std::chrono::duration<double>((due - now) * std::max(core.settings.timeScale, 0.0));
            core.changed.wait_for(lock, wait);
            continue;
        }
        auto event = std::move(core.queue.begin()->second);
        core.queue.erase(core.queue.begin());
        ++core.running;
        lock.unlock();
        event();
        // Frees the captures while the lock is off, as their destructors may call into the
        // network, and before running drops, so that idle means they are gone.
        event = nullptr;
        lock.lock();
        --core.running;
        core.changed.notify_all();
    }
}

// The clock jumps to each event in turn. With events at 0.1 and 0.3, the first queuing another
// 0.05 later, the order is 0.1, 0.15, 0.3. An event that keeps queuing another would keep this
// from returning.
void SimulatedAdNetwork::RunPending() {
    for (;;) {
        std::function<void()> event;
        {
            std::lock_guard lock(m_Core->mutex);
            if (m_Core->queue.empty()) return;
            m_Core->manualNow = std::max(m_Core->manualNow, m_Core->queue.begin()->first);
            event = std::move(m_Core->queue.begin()->second);
            m_Core->queue.erase(m_Core->queue.begin());
        }
        event();
    }
}

void SimulatedAdNetwork::Advance(double seconds) {
    double target = 0.0;
    {
        std::lock_guard lock(m_Core->mutex);
        target = m_Core->manualNow + std::max(seconds, 0.0);
    }
    for (;;) {
        std::function<void()> event;
        {
            std::lock_guard lock(m_Core->mutex);
            // The target is fixed before the loop. Advance(0.5) at 1.0 delivers events due up to
            // and including 1.5; one they queue for 1.7 waits, and the clock ends at 1.5 even if
            // nothing was due.
            if (m_Core->queue.empty() || m_Core->queue.begin()->first > target) {
                m_Core->manualNow = target;
                return;
            }
            m_Core->manualNow = std::max(m_Core->manualNow, m_Core->queue.begin()->first);
            event = std::move(m_Core->queue.begin()->second);
            m_Core->queue.erase(m_Core->queue.begin());
        }
        event();
    }
}

std::size_t SimulatedAdNetwork::Pending() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->queue.size();
}

// A callback must not wait here on the network's thread: its own event counts as running, so the
// call can only time out. In manual mode the wait itself delivers nothing.
bool SimulatedAdNetwork::WaitUntilIdle(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_Core->mutex);
    return m_Core->changed.wait_for(lock, timeout, [this] { return m_Core->queue.empty() && m_Core->running == 0; });
}

void SimulatedAdNetwork::SetRequestConfiguration(RequestConfiguration configuration) {
    std::lock_guard lock(m_Core->mutex);
    m_Core->requestConfiguration = std::move(configuration);
}

void SimulatedAdNetwork::Initialize(std::function<void(std::optional<InitializationStatus>)> done) {
    double latency = 0.0;
    bool fails = false;
    InitializationStatus status;
    {
        std::lock_guard lock(m_Core->mutex);
        ++m_Core->initializeCalls;
        latency = m_Core->settings.initLatency;
        fails = m_Core->settings.initializationFails;
        status.adapters = m_Core->settings.adapters;
    }
    m_Core->Post(latency, [done = std::move(done), fails, status = std::move(status)] {
        if (!done) return;
        done(fails ? std::nullopt : std::optional<InitializationStatus>(status));
    });
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& unitId, AdRequest request, FullScreenLoaded done) {
    {
        std::lock_guard lock(m_Core->mutex);
        m_Core->loads.push_back(LoadRecord{format, unitId, std::move(request)});
    }
    const SimulatedUnit unit = m_Core->UnitFor(format, unitId);
    CoreRef weak = m_Core;
    m_Core->Post(unit.loadLatency, [weak, format, unitId, unit, done = std::move(done)] {
        const auto core = weak.lock();
        // Without a callback the load ends here, drawing no random number and keeping no ad.
        if (!core || !done) return;
        if (unitId.empty()) {
            done(nullptr, InvalidUnit());
        } else if (!core->Fills(unit.fillRate)) {
            done(nullptr, NoFill());
        } else {
            auto ad = std::make_shared<SimulatedFullScreenAd>(weak, format, unitId, unit);
            {
                std::lock_guard lock(core->mutex);
                // Recorded before done runs, so the callback already finds the ad in
                // FullScreenAds.
                core->fullScreenAds.push_back(ad);
            }
            done(std::move(ad), std::nullopt);
        }
    });
}

void SimulatedAdNetwork::LoadInterstitial(const std::string& unitId, AdRequest request, FullScreenLoaded done) {
    Load(AdFormat::Interstitial, unitId, std::move(request), std::move(done));
}
void SimulatedAdNetwork::LoadRewarded(const std::string& unitId, AdRequest request, FullScreenLoaded done) {
    Load(AdFormat::Rewarded, unitId, std::move(request), std::move(done));
}
void SimulatedAdNetwork::LoadAppOpen(const std::string& unitId, AdRequest request, FullScreenLoaded done) {
    Load(AdFormat::AppOpen, unitId, std::move(request), std::move(done));
}

std::shared_ptr<BannerView> SimulatedAdNetwork::CreateBannerView(const std::string& unitId, AdSize size,
                                                                 AdPosition position) {
    auto view = std::make_shared<SimulatedBannerView>(m_Core, unitId, size, position);
    std::lock_guard lock(m_Core->mutex);
    // The network keeps a reference to each view, destroyed or not, until it goes itself.
    m_Core->banners.push_back(view);
    return view;
}

void SimulatedAdNetwork::ClickBanner(const std::shared_ptr<BannerView>& view) {
    // A null view or one of another class gives a null cast and is ignored.
    if (auto* simulated = dynamic_cast<SimulatedBannerView*>(view.get())) simulated->Click();
}

void SimulatedAdNetwork::Update(ConsentRequestParameters parameters, FormDone done) {
    const SimulatedConsent consent = m_Core->Consent();
    {
        std::lock_guard lock(m_Core->mutex);
        m_Core->consentUpdates.push_back(std::move(parameters));
    }
    m_Core->Post(consent.latency, [done = std::move(done), error = consent.updateError] {
        if (!done) return;
        done(error ? std::optional<FormError>(FormError{1, *error}) : std::nullopt);
    });
}

void SimulatedAdNetwork::LoadAndShowConsentFormIfRequired(FormDone done) {
    const SimulatedConsent consent = m_Core->Consent();
    {
        std::lock_guard lock(m_Core->mutex);
        // Counted at the call, even when formError makes the form fail.
        ++m_Core->formsShown;
    }
    m_Core->Post(consent.latency, [done = std::move(done), error = consent.formError] {
        if (!done) return;
        done(error ? std::optional<FormError>(FormError{2, *error}) : std::nullopt);
    });
}

bool SimulatedAdNetwork::CanRequestAds() const { return m_Core->Consent().canRequestAds; }

void SimulatedAdNetwork::LoadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
    const SimulatedConsent consent = m_Core->Consent();
    CoreRef weak = m_Core;
    m_Core->Post(consent.latency, [weak, done = std::move(done), error = consent.loadFormError] {
        if (!done) return;
        if (error) {
            done(nullptr, FormError{3, *error});
            return;
        }
        // Loading is not counted as showing; the form's own Show does that.
        done(std::make_shared<SimulatedConsentForm>(weak), std::nullopt);
    });
}

void SimulatedAdNetwork::SetFormat(AdFormat format, SimulatedUnit unit) {
    std::lock_guard lock(m_Core->mutex);
    m_Core->settings.formats[format] = std::move(unit);
}
void SimulatedAdNetwork::SetUnit(const std::string& unitId, SimulatedUnit unit) {
    std::lock_guard lock(m_Core->mutex);
    // Replaces the whole entry: fields left unset take SimulatedUnit's defaults, not those set for
    // the format.
    m_Core->settings.units[unitId] = std::move(unit);
}
void SimulatedAdNetwork::SetConsent(SimulatedConsent consent) {
    std::lock_guard lock(m_Core->mutex);
    m_Core->settings.consent = std::move(consent);
}
void SimulatedAdNetwork::SetInitializationFails(bool fails) {
    std::lock_guard lock(m_Core->mutex);
    m_Core->settings.initializationFails = fails;
}

// Returns a copy, so the caller can go through it while the network's thread adds more.
std::vector<LoadRecord> SimulatedAdNetwork::Loads() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->loads;
}
int SimulatedAdNetwork::InitializeCalls() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->initializeCalls;
}
RequestConfiguration SimulatedAdNetwork::requestConfiguration() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->requestConfiguration;
}
std::vector<ConsentRequestParameters> SimulatedAdNetwork::ConsentUpdates() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->consentUpdates;
}
int SimulatedAdNetwork::ConsentFormsShown() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->formsShown;
}
std::vector<std::shared_ptr<BannerView>> SimulatedAdNetwork::BannerViews() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->banners;
}

std::vector<std::shared_ptr<FullScreenAd>> SimulatedAdNetwork::FullScreenAds() const {
    std::lock_guard lock(m_Core->mutex);
    return m_Core->fullScreenAds;
}

}  // namespace quintet::platform
