#include "profile/offers/BoosterTimeMachine.h"

#include "core/DateText.h"
#include "core/Utilss.h"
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
    if (m_RemainingTime <= 0.0) {
        m_Time = 0.0;
        t = "0";
        m_RemainingTime = 0.0;
    }
}

std::string BoosterTimeMachine::GetTimeRemaining() const {
    return IsActive() ? Utilss::GetTimeStringFromSecond2(m_RemainingTime) : std::string();
}

void to_json(nlohmann::ordered_json& out, const BoosterTimeMachine& booster) {
    out = nlohmann::ordered_json::object();
    out["dt"] = DateText::FormatFixed(booster.dt);
    out["t"] = booster.t;
}

void from_json(const nlohmann::json& in, BoosterTimeMachine& booster) {
    if (const auto it = in.find("dt"); it != in.end() && !it->is_null()) {
        const auto time = DateText::Parse(it->get<std::string>());
        if (!time) throw std::invalid_argument("booster start \"" + it->get<std::string>() + "\" is not a date");
        booster.dt = *time;
    }
    std::optional<std::string> length;
    ReadText(in, "t", length);
    if (length) {
        if (!ParseSeconds(length)) throw std::invalid_argument("booster length \"" + *length + "\" is not a number");
        booster.t = *length;
    }
}

}  // namespace quintet
