#pragma once

#include <functional>

#include "game/HeadlessPlayer.h"

namespace quintet {

// The executable's door to the game: everything else it uses is the host's.
namespace Game {

// Registers the game's scenes with the live Engine and loads the first.
void Start();
// The same with the headless player's hands in the battle: it stops every power roll and taps
// while fights run; each level's end is handed to onLevelEnded before the next roll.
void StartPlaying(std::function<void(const LevelResult&)> onLevelEnded);

// The developer's tools (the HUD's debug keys and its developer panel) in the live Engine's run;
// off unless set.
void SetDeveloperTools(bool enabled);

// Ends the run as a quit does (the shell's quit handler runs once), then saves through the one
// save call (GameSave::Now). The executable's end and its SIGINT and SIGTERM come here. False
// when the preference store could not commit.
bool Quit();

}  // namespace Game

}  // namespace quintet
