/*
 * Lets the interface be read and operated as text. Run splits a command into words, acts through
 * the UiDriver, and normally answers with Render, which formats a fresh snapshot through Body.
 * Refusals, including a UiDriverError thrown by the driver, come back as a line starting "! ", and
 * RunScript relies on that prefix to find them. The only state kept here is the first refused line
 * of the last script.
 */
#include "host/ui/TextView.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "host/app/Application.h"
#include "host/engine/Engine.h"
#include "host/time/Clock.h"
#include "host/time/internal/FrameTime.h"
#include "host/ui/Button.h"
#include "host/ui/UiDriver.h"
#include "host/ui/UiRules.h"

namespace host {
namespace {

// Floored to whole seconds first, then split at midnight into a date and a time of day; no time
// zone is applied.
std::string ClockText() {
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::Now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{now - day};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02ld:%02ld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return buffer;
}

// A null title shows the top popup's name, or HUD when there is none. Buttons are numbered from 1
// in snapshot order, and Run maps a typed number back through that same order, so the two must
// stay in step.
std::string Body(const UiSnapshot& snapshot, Engine& engine, const char* title) {
    std::string out = "== frame " + std::to_string(engine.time().frameCount()) + "  " + ClockText() + " ==\n";
    if (const UiHooks& hooks = UiHooks::Of(engine); hooks.hudSummary) out += hooks.hudSummary() + "\n";
    out += "-- " + (title != nullptr ? std::string(title) : snapshot.topPopup.value_or("HUD")) + " --\n";
    for (const std::string& text : snapshot.texts) out += text + "\n";
    std::string row;
    for (std::size_t i = 0; i < snapshot.buttons.size(); ++i) {
        const SnapshotButton& button = snapshot.buttons[i];
        if (!row.empty()) row += "  ";
        row += "[" + std::to_string(i + 1) + "] " + (button.clickable ? button.label : "(" + button.label + ")");
    }
    if (!row.empty()) out += row + "\n";
    return out;
}

// The whole text must be a number: "12x" and an empty text are refused, and so is a leading "+",
// which std::from_chars does not accept.
bool ParseNumber(std::string_view text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// "+1h", "+30m", "+10s", "+2d" (the sign optional): seconds, or false.
bool ParseDuration(std::string_view text, double& seconds) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.size() < 2) return false;
    const char unit = text.back();
    // A scale of 0 marks an unknown unit. "+1.5h" becomes 1.5 * 3600 = 5400 seconds; on failure
    // the caller's seconds stay untouched.
    const double scale = unit == 's' ? 1.0 : unit == 'm' ? 60.0 : unit == 'h' ? 3600.0 : unit == 'd' ? 86400.0 : 0.0;
    double amount = 0.0;
    if (scale == 0.0 || !ParseNumber(text.substr(0, text.size() - 1), amount) || amount < 0.0) return false;
    seconds = amount * scale;
    return true;
}

// A visible text or a button's label holds the words.
bool Shows(const UiSnapshot& snapshot, const std::string& words) {
    for (const std::string& text : snapshot.texts) {
        if (text.find(words) != std::string::npos) return true;
    }
    for (const SnapshotButton& button : snapshot.buttons) {
        if (button.label.find(words) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

std::string TextView::Render() const { return Body(m_Driver->Snapshot(), m_Driver->engine(), nullptr); }

// Unlike Render, takes in every canvas, so the button numbers shown here need not match those Run
// accepts.
std::string TextView::Dump() const {
    return Body(UiSnapshot::TakeAll(m_Driver->engine()), m_Driver->engine(), "all");
}

std::string TextView::Run(std::string_view command) {
    std::istringstream words{std::string(command)};
    std::string verb;
    words >> verb;
    std::string a;
    std::string b;
    words >> a >> b;
    try {
        if (verb.empty()) return Render();
        if (double n = 0; ParseNumber(verb, n)) {
            // Taken anew for each command, so the number refers to the screen as it is now, not to
            // one printed earlier.
            const UiSnapshot snapshot = m_Driver->Snapshot();
            const auto index = static_cast<std::size_t>(n);
            // Refuses 0, fractions and numbers past the last button: "2.5" truncates to 2, which
            // no longer equals n.
            if (n < 1 || n != static_cast<double>(index) || index > snapshot.buttons.size()) {
                return "! no button " + verb + "\n";
            }
            const SnapshotButton& button = snapshot.buttons[index - 1];
            if (!button.clickable) return "! button " + verb + " (" + button.label + ") cannot be tapped\n";
            // Taps at the button's point on the screen rather than calling its handler directly.
            m_Driver->Tap(UiRules::ScreenPoint(button.button->gameObject()));
        } else if (verb == "b") {
            m_Driver->Back();
        } else if (verb == "space") {
            m_Driver->Space();
        } else if (verb == "w") {
            double seconds = 0;
            if (!ParseNumber(a, seconds) || seconds < 0) return "! w needs seconds\n";
            m_Driver->Advance(seconds);
        } else if (verb == "tab") {
            const UiHooks& hooks = UiHooks::Of(m_Driver->engine());
            // A game that sets no openTab hook gets the same refusal as an unknown tab name.
            if (!hooks.openTab || !hooks.openTab(a)) return "! no tab \"" + a + "\"\n";
            m_Driver->Frames(1);
        } else if (verb == "drag") {
            if (a.empty() || b.empty()) return "! drag needs two paths\n";
            m_Driver->Drag(a, b);
        } else if (verb == "tap") {
            m_Driver->Tap({static_cast<float>(Application::screenWidth()) * 0.5f,
                           static_cast<float>(Application::screenHeight()) * 0.5f});
        } else if (verb == "expect" || verb == "expect-not") {
            // The text is cut from the raw command, since a and b would hold only its first two
            // words: "expect Gem Fight" looks for "Gem Fight". Leading spaces are dropped and
            // trailing ones kept. The std::min calls turn a missing text, where find_first_not_of
            // returns npos, into an empty one.
            const std::string_view rest = command.substr(std::min(command.size(), command.find(verb) + verb.size()));
            const std::string wanted(rest.substr(std::min(rest.size(), rest.find_first_not_of(' '))));
            if (wanted.empty()) return "! " + verb + " needs a text\n";
            const bool seen = Shows(m_Driver->Snapshot(), wanted);
            // The message states what was found: "shown" when expect-not fails, "not shown" when
            // expect does.
            if (seen != (verb == "expect")) return "! " + std::string(seen ? "shown" : "not shown") + ": \"" + wanted + "\"\n";
            return "ok\n";
        } else if (verb == "dump") {
            return Dump();
        } else if (verb == "clock") {
            double seconds = 0;
            if (!ParseDuration(a, seconds)) return "! clock needs +N with s, m, h or d\n";
            m_Driver->MoveClock(seconds);
        } else {
            return "! unknown command \"" + verb + "\"\n";
        }
    } catch (const UiDriverError& error) {
        return std::string("! ") + error.what() + "\n";
    }
    return Render();
}

std::string TextView::RunScript(std::istream& script) {
    std::string out;
    std::string line;
    m_FirstRefusedLine = 0;
    // Counts skipped lines too, so the number matches the line in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        std::string answer = Run(line);
        // Accepted commands answer with "== " or "ok", so this prefix marks only refusals. The
        // script carries on after one.
        if (answer.rfind("! ", 0) == 0) {
            if (m_FirstRefusedLine == 0) m_FirstRefusedLine = number;
            answer.insert(answer.size() - 1, " (line " + std::to_string(number) + ")");
        }
        out += "> " + line + "\n" + answer;
    }
    return out;
}

}  // namespace host
