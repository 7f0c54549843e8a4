#pragma once

namespace quintet {

class HeroProfileData;
class StoneInventory;

// Moving stones between the stacks and a hero's sockets (slots count from 0). A stone leaves
// the stacks only when one is held, and a socketed stone always goes back to them.
// False when nothing moved.
bool SocketStone(StoneInventory& stones, HeroProfileData& hero, int stoneID, int slotID);
bool UnsocketStone(StoneInventory& stones, HeroProfileData& hero, int slotID);

}  // namespace quintet
