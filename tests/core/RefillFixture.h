#pragma once

#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/time/Clock.h"

namespace quintet::testing {

// The refill counters' world: an engine with a message bus and the clock at a fixed now;
// `raised` counts the messages listened for with `Count`, by name.
class RefillFixture : public ::testing::Test {
protected:
    class Listener : public host::Component {};

    void SetUp() override {
        host::GameObject::Create("bus").AddComponent<EventManager>();
        m_Listener = &host::GameObject::Create("listener").AddComponent<Listener>();
        host::Clock::Set(kNow);
    }

    void Count(std::string_view name) {
        EventManager::StartListening(name, *m_Listener, [this, name] { ++raised[std::string(name)]; });
    }

    static inline const host::DateTime kNow = host::MakeDateTime(2026, 12, 18, 14, 0, 0);
    host::Engine engine;
    std::map<std::string, int> raised;

private:
    Listener* m_Listener = nullptr;
};

}  // namespace quintet::testing
