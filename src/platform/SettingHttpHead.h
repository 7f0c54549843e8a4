#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/HttpHead.h"

namespace quintet::platform {

// Answers HEAD requests from its settings, never from the network: a set answer per address,
// else the default answer (a connection error unless set otherwise).
class SettingHttpHead final : public HttpHead {
public:
    struct Settings {
        bool networkReachable = true;
        HttpHeadResult defaultAnswer{true, 0};
        std::map<std::string, HttpHeadResult> answers;
    };

    SettingHttpHead() = default;
    explicit SettingHttpHead(Settings settings) : m_Settings(std::move(settings)) {}

    bool NetworkReachable() const override;
    void Head(const std::string& url, std::chrono::milliseconds timeout,
              std::function<void(HttpHeadResult)> done) override;

    void SetAnswer(const std::string& url, HttpHeadResult answer);
    void SetNetworkReachable(bool reachable);
    // The addresses asked, in order.
    std::vector<std::string> Requests() const;

private:
    mutable std::mutex m_Mutex;
    Settings m_Settings;
    std::vector<std::string> m_Requests;
};

}  // namespace quintet::platform
