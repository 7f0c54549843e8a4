#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace host {

class UiDriver;

// The host's display as text: the snapshot rendered as
//   == frame 120  2024-01-01 09:00:02 ==
//   <the game's HUD summary>
//   -- PopupReward --            (the top popup; "-- HUD --" without one)
//   <its visible texts, one a line>
//   [1] Claim  [2] (Close)       (buttons numbered; one a player cannot tap in parentheses)
// and the commands a player types: N clicks button N; b back; w SECONDS waits; tab NAME opens
// a tab (names from the game's hook); drag A B (paths); tap (the screen centre); space; dump
// (every canvas); clock +1h (also +30m, +10s, +2d); expect TEXT and expect-not TEXT (a visible
// text or button label holds it, or none does; "ok"). Each command answers with the new screen,
// or with a line starting "! " saying why it was refused (in a script, with its line number).
class TextView {
public:
    explicit TextView(UiDriver& driver) : m_Driver(&driver) {}

    std::string Render() const;
    std::string Dump() const;
    std::string Run(std::string_view command);
    // Every line of the script (blank lines and "#" comments skipped), the answers joined.
    std::string RunScript(std::istream& script);
    // The first line the last script had refused; 0 when none was.
    int firstRefusedLine() const { return m_FirstRefusedLine; }

private:
    UiDriver* m_Driver;
    int m_FirstRefusedLine = 0;
};

}  // namespace host
