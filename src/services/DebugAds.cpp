/*
 * Passes log text to the live captures and drops it when there are none. A capture joins the
 * shared list in its constructor and leaves it in its destructor, both under one gate, and Write
 * holds the same gate while it delivers. Each capture guards its own lines with a second mutex.
 */
#include "services/DebugAds.h"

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

// Locks the gate first and a capture's mutex inside Record. The gate is not recursive, so Record
// must not log.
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

DebugAdsCapture::DebugAdsCapture() {
    std::lock_guard lock(CaptureGate());
    Captures().push_back(this);
}

// Waits for a Write in progress, so no text is delivered to a capture that has left the list.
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
    // Copies the text, since the view may point at a temporary of the caller.
    m_Lines.emplace_back(text);
}

}  // namespace quintet
