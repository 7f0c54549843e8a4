#pragma once

namespace quintet {

// The executable's door to the game: everything else it uses is the host's.
namespace Game {

// Registers the game's scenes with the live Engine and loads the first.
void Start();

// Ends the run as a quit does (the shell's quit handler runs once), then saves through the one
// save call (GameSave::Now). The executable's end and its SIGINT and SIGTERM come here. False
// when the preference store could not commit.
bool Quit();

}  // namespace Game

}  // namespace quintet
