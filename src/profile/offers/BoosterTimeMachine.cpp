/*
 * Keeps a timed bonus as a start moment and a length, and finds the time left by taking the time
 * since the start from the length. m_Time and its text t change together, since only the text is
 * saved. After a read from JSON, Load must run before the remaining time is right.
 */
#include "profile/offers/BoosterTimeMachine.h"

#include "core/DateText.h"
#include "core/Utilss.h"
#include "data/SaveKeys.h"
#include "profile/save/SaveFields.h"

#include <stdexcept>

namespace quintet {

void BoosterTimeMachine::Load() {
    m_Time = ParseSeconds(t).value_or(0.0);
    if (m_Time < 0.0) m_Time = 0.0;
    Recompute();
}

void BoosterTimeMachine::Active(double seconds) {
    if (IsActive()) {
        // Only the length grows: a run of 600 seconds with 100 left, extended by 300, is 900 long
        // and has 400 left.
        m_Time += seconds;
        t = SecondsText(m_Time, 3);
        Recompute();
        return;
    }
    ActiveNew(seconds);
}

void BoosterTimeMachine::ActiveNew(double seconds) {
    dt = host::Clock::Now();
    m_Time = seconds;
    t = SecondsText(m_Time, 3);
    Recompute();
}

void BoosterTimeMachine::Update() {
    if (m_Time > 0.0) Recompute();
}

void BoosterTimeMachine::Recompute() {
    // A clock set back before the start counts as no time passed.
    m_RemainingTime = m_Time - SecondsSince(dt);
    // Clearing the length at the end makes Update stop reading the clock.
    if (m_RemainingTime <= 0.0) {
        m_Time = 0.0;
        t = "0";
        m_RemainingTime = 0.0;
    }
}

std::string BoosterTimeMachine::GetTimeRemaining() const {
    return IsActive() ? Utilss::GetTimeStringFromSecond2(m_RemainingTime) : std::string();
}

namespace {

constexpr SaveKey<BoosterTimeMachine> kBoosterKeys[] = {
    Key<&BoosterTimeMachine::dt>("dt", SaveKind::Date),
    Key<&BoosterTimeMachine::t>("t", SaveKind::Text),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const BoosterTimeMachine& booster) {
    out = WriteKeys(booster, SaveKeys<BoosterTimeMachine>(kBoosterKeys));
}

void from_json(const nlohmann::json& in, BoosterTimeMachine& booster) {
    // Reading into a copy leaves the booster unchanged if a key or the length text fails.
    BoosterTimeMachine read = booster;
    ReadKeys(in, read, SaveKeys<BoosterTimeMachine>(kBoosterKeys));
    if (!ParseSeconds(read.t)) throw std::invalid_argument("booster length \"" + read.t + "\" is not a number");
    booster.dt = read.dt;
    booster.t = read.t;
}

}  // namespace quintet
