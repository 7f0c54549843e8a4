/*
 * Sets up what the profile tests share: an engine on a simulated clock, captured log output, the
 * event manager, the game tables and a component that records messages. A test calls StartGame
 * before it uses Profile or m_Manager, then moves time with Advance. What happened is read back
 * through the message counter, the log capture and the saved text.
 */
#pragma once

#include <memory>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/time/Clock.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet::test {

// Counts the messages a test listens for.
struct MessageCounter final : host::Component {
    std::vector<std::string> heard;
    void Listen(std::initializer_list<std::string_view> names) {
        // The callback keeps a view, not a copy, so the characters behind each name must outlive
        // the component; heard gets its own string.
        for (std::string_view name : names)
            EventManager::StartListening(name, *this, [this, name] { heard.emplace_back(name); });
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }
};

// The game's own tables on a simulated clock; the profile manager made by StartGame, as the
// loading scene makes it.
class PlayerProfileTest : public ::testing::Test {
protected:
    explicit PlayerProfileTest(host::DateTime start = host::MakeDateTime(2025, 5, 10, 10, 0, 0)) {
        host::EngineOptions options;
        options.clockStart = start;
        m_Engine = std::make_unique<host::Engine>(options);
        host::Log::SetConsoleEnabled(false);
        m_Capture = std::make_unique<host::LogCapture>();
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("GameData").AddComponent<GameData>();
        m_Messages = &host::GameObject::Create("Messages").AddComponent<MessageCounter>();
    }
    ~PlayerProfileTest() override { host::Log::SetConsoleEnabled(true); }

    ProfileManager& StartGame() {
        m_Manager = &host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        m_Engine->RunFrame();
        return *m_Manager;
    }
    PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }
    std::string SavedText() const { return host::PlayerPrefs::GetString(PlayerProfile::kSaveKey, ""); }
    void Advance(double seconds) {
        // A jump of any length is followed by a single frame: Advance(86400) gives the components
        // one look at the next day, not a day of frames.
        host::Clock::Advance(seconds);
        m_Engine->RunFrame();
    }
    bool Logged(const std::string& part) const {
        for (const auto& entry : m_Capture->Entries())
            if (entry.text.find(part) != std::string::npos) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the capture goes before the engine.
    std::unique_ptr<host::Engine> m_Engine;
    std::unique_ptr<host::LogCapture> m_Capture;
    MessageCounter* m_Messages = nullptr;
    ProfileManager* m_Manager = nullptr;
};

}  // namespace quintet::test
