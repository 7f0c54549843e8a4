/*
 * Answers HEAD requests from a table keyed by address and records each address asked. The mutex
 * guards both the settings and the record.
 */
#include "platform/SettingHttpHead.h"

#include <utility>

#include "host/engine/MainThread.h"

namespace quintet::platform {

bool SettingHttpHead::NetworkReachable() const {
    std::lock_guard lock(m_Mutex);
    return m_Settings.networkReachable;
}

// The address must match a set answer exactly. The timeout and the networkReachable setting play
// no part in the answer.
void SettingHttpHead::Head(const std::string& url, std::chrono::milliseconds /*timeout*/,
                           std::function<void(HttpHeadResult)> done) {
    HttpHeadResult answer;
    {
        std::lock_guard lock(m_Mutex);
        // Recorded even when done is empty.
        m_Requests.push_back(url);
        const auto it = m_Settings.answers.find(url);
        answer = it == m_Settings.answers.end() ? m_Settings.defaultAnswer : it->second;
    }
    // The answer was copied under the lock, so a later SetAnswer does not alter one already
    // posted.
    if (done) host::MainThread::Post([done = std::move(done), answer] { done(answer); });
}

void SettingHttpHead::SetAnswer(const std::string& url, HttpHeadResult answer) {
    std::lock_guard lock(m_Mutex);
    m_Settings.answers[url] = answer;
}

void SettingHttpHead::SetNetworkReachable(bool reachable) {
    std::lock_guard lock(m_Mutex);
    m_Settings.networkReachable = reachable;
}

// Returns a copy, which later requests don't change.
std::vector<std::string> SettingHttpHead::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

}  // namespace quintet::platform
