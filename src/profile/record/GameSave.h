#pragma once

namespace quintet {

// Where every save starts: the profile's save moments, the shell's pause and quit, and the
// executable's stop signals all call this one function.
namespace GameSave {

// Writes the live profile's text under "SuperFetch" (when a profile lives) and commits the
// preference store: the text lands in one transaction with every key changed since the last
// commit. False when the store could not commit (the changes stay pending).
bool Now();

}  // namespace GameSave

}  // namespace quintet
