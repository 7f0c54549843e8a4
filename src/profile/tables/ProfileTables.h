#pragma once

namespace quintet {

class GameData;

// The loaded tables. The profile is only made once they are read, so a missing instance is a
// start-up order fault, reported as such rather than read as empty tables.
const GameData& ProfileTables();

}  // namespace quintet
