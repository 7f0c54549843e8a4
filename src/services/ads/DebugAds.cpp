/*
 * Passes log text to the live captures and drops it when there are none. Captures register and
 * leave under one gate, which Write also holds while delivering, and each guards its lines with
 * its own mutex. Formatted messages are composed from numbered holes first, and just when a
 * capture is there to receive them.
 */
#include "services/ads/DebugAds.h"

#include <algorithm>

namespace quintet {

namespace {

std::mutex& CaptureGate() {
    static std::mutex gate;
    return gate;
}

// The live captures; empty in the game.
std::vector<DebugAdsCapture*>& Captures() {
    static std::vector<DebugAdsCapture*> captures;
    return captures;
}

bool HasCapture() {
    std::lock_guard lock(CaptureGate());
    return !Captures().empty();
}

// Takes the gate, then each capture's mutex through Record. Record must not log, because the gate
// cannot be locked twice by one thread.
void Write(std::string_view text) {
    std::lock_guard lock(CaptureGate());
    for (DebugAdsCapture* capture : Captures()) capture->Record(text);
}

}  // namespace

void DebugAds::Log(std::string_view text) { Write(text); }
void DebugAds::LogWarning(std::string_view text) { Write(text); }
void DebugAds::LogError(std::string_view text) { Write(text); }
void DebugAds::LogException(std::string_view text) { Write(text); }
void DebugAds::LogException(const std::exception& error) { Write(error.what()); }
void DebugAds::LogException(std::string_view text, const std::exception& error) {
    Write(std::string(text) + error.what());
}

std::string DebugAds::Format(std::string_view format, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are handled before holes. With the argument 5, "{{{0}}}" gives "{", then
        // the hole, then "}", so the result is "{5}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i);
            std::size_t index = 0;
            // An empty hole "{}" fails here because its closing brace follows at once, and is
            // written out as it stands.
            bool digits = close != std::string_view::npos && close > i + 1;
            for (std::size_t j = i + 1; digits && j < close; ++j) {
                // The size test stops a long number before it can overflow: with 2 arguments,
                // "{999}" is refused at its second digit, as the index is already 9.
                if (format[j] < '0' || format[j] > '9' || index > arguments.size()) digits = false;
                else index = index * 10 + static_cast<std::size_t>(format[j] - '0');
            }
            // A hole without its argument stays as written: a log line never throws.
            if (digits && index < arguments.size()) {
                text += arguments[index];
                // Lands on the closing brace; the loop's own step moves past it.
                i = close;
                continue;
            }
        }
        text.push_back(c);
    }
    return text;
}

void DebugAds::LogFormatted(std::string_view format, const std::vector<std::string>& arguments) {
    // Saves composing a message nobody receives. HasCapture has released the gate by the time
    // Write locks it again.
    if (!HasCapture()) return;
    Write(Format(format, arguments));
}

DebugAdsCapture::DebugAdsCapture() {
    std::lock_guard lock(CaptureGate());
    Captures().push_back(this);
}

// Leaves the list under the gate, so a running Write finishes with this capture before its members
// are destroyed.
DebugAdsCapture::~DebugAdsCapture() {
    std::lock_guard lock(CaptureGate());
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> DebugAdsCapture::Lines() const {
    std::lock_guard lock(m_Mutex);
    return m_Lines;
}

bool DebugAdsCapture::Contains(std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void DebugAdsCapture::Record(std::string_view text) {
    std::lock_guard lock(m_Mutex);
    m_Lines.emplace_back(text);
}

}  // namespace quintet
