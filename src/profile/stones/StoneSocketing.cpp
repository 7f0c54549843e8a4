/*
 * Moves single stones between the inventory and a hero's sockets, checking everything before the
 * first change so that a refusal leaves both sides untouched. Listeners are told after the move is
 * complete.
 */
#include "profile/stones/StoneSocketing.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/faces/StoneInventory.h"

namespace quintet {

namespace {
// A slot must lie below both limits: with 5 entries in sd and rk at 3, only slots 0 to 2 pass.
bool IsOpenSocket(const HeroProfileData& hero, int slotID) {
    return slotID >= 0 && slotID < static_cast<int>(hero.sd.size()) && slotID < hero.rk;
}
}  // namespace

bool SocketStone(StoneInventory& stones, HeroProfileData& hero, int stoneID, int slotID) {
    if (stoneID <= 0 || !IsOpenSocket(hero, slotID) || stones.GetStoneAmount(stoneID) <= 0) return false;
    // Read before AddStone overwrites the slot, or the stone already there could not be handed
    // back.
    const int previous = hero.sd[static_cast<std::size_t>(slotID)];
    if (previous == stoneID) return false;
    if (previous > 0) stones.AddStoneToInventory(previous, 1);
    hero.AddStone(stoneID, slotID);
    stones.ConsumeStoneFromInventory(stoneID, 1);
    EventManager::TriggerEvent(Messages::UpdateHero);
    return true;
}

bool UnsocketStone(StoneInventory& stones, HeroProfileData& hero, int slotID) {
    // Does not ask for rk, so a stone in a slot beyond it can still be taken out.
    if (slotID < 0 || slotID >= static_cast<int>(hero.sd.size())) return false;
    const int stoneID = hero.sd[static_cast<std::size_t>(slotID)];
    if (stoneID <= 0) return false;
    stones.AddStoneToInventory(stoneID, 1);
    hero.RemoveStone(slotID);
    EventManager::TriggerEvent(Messages::UpdateHero);
    EventManager::TriggerEvent(Messages::UpdateStoneInventory);
    return true;
}

}  // namespace quintet
