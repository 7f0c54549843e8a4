#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/coroutine/Coroutine.h"
#include "host/engine/Engine.h"
#include "host/object/Component.h"
#include "host/time/Time.h"

namespace host::testing {

// Lines in the order the steps ran, e.g. "a.Awake", "b.Update@3" (the frame).
struct StepLog {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A component that writes each of its steps to a StepLog and can run a hook at any step.
class StepRecorder : public Component {
public:
    using Hook = std::function<void(StepRecorder&)>;

    StepRecorder(StepLog& log, std::string id) : m_Log(&log), m_Id(std::move(id)) {}

    void Awake() override { Step("Awake", onAwake); }
    void OnEnable() override { Step("OnEnable", onEnable); }
    void Start() override { Step("Start", onStart); }
    void Update() override { Step("Update@" + std::to_string(Time::frameCount()), onUpdate); }
    void LateUpdate() override { Step("LateUpdate", onLateUpdate); }
    void OnDisable() override { Step("OnDisable", onDisable); }
    void OnDestroy() override { Step("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Step(paused ? "Pause" : "Resume", {}); }
    void OnApplicationQuit() override { Step("Quit", {}); }

    const std::string& id() const { return m_Id; }
    StepLog& log() const { return *m_Log; }

    Hook onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    int value = 0;  // a field a template sets

private:
    void Step(const std::string& step, const Hook& hook) {
        m_Log->Add(m_Id + "." + step);
        if (hook) hook(*this);
    }

    StepLog* m_Log;
    std::string m_Id;
};

// Also logs its coroutines' resumes, to place steps 6 and 9 of the frame.
class WaitingRecorder : public StepRecorder {
public:
    using StepRecorder::StepRecorder;
    Coroutine NextFrames() {
        co_await NextFrame{};
        log().Add(id() + ".coroutine");
    }
    Coroutine EndOfFrames() {
        co_await WaitForEndOfFrame{};
        log().Add(id() + ".endOfFrame");
    }
};

// An engine and the log its recorders write to.
class RecorderTest : public ::testing::Test {
protected:
    StepLog log;  // outlives the engine, whose teardown still logs steps
    Engine engine;
};

}  // namespace host::testing
