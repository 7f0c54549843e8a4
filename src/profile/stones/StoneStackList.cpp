/*
 * Keeps the stacks in a plain vector searched by id, which adding and consuming grow and shrink.
 * Reading from JSON does not filter, so Load has to follow it to drop unusable stacks.
 */
#include "profile/stones/StoneStackList.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/SaveKeys.h"

#include <algorithm>

namespace quintet {

void StoneStackList::Load() {
    std::erase_if(sd, [](const StoneData& stack) { return stack.i == 0 || stack.a <= 0; });
}

void StoneStackList::AddStoneToInventory(int stoneID, int amount) {
    auto it = std::find_if(sd.begin(), sd.end(), [stoneID](const StoneData& s) { return s.i == stoneID; });
    // insert may move the whole vector, so its returned iterator replaces the old one. The stack
    // starts at 0 and gets its stones below, like an existing one.
    if (it == sd.end()) it = sd.insert(sd.end(), StoneData(stoneID, 0));
    it->AddStone(amount);
    EventManager::TriggerEvent(Messages::UpdateInventory);
}

void StoneStackList::ConsumeStoneFromInventory(int stoneID, int amount) {
    const auto it = std::find_if(sd.begin(), sd.end(), [stoneID](const StoneData& s) { return s.i == stoneID; });
    if (it == sd.end()) return;
    it->Consume(amount);
    // Consuming 5 from a stack of 2 just removes it, with no report; callers check GetStoneAmount
    // first, as SocketStone does.
    if (it->a <= 0) sd.erase(it);
}

int StoneStackList::GetStoneAmount(int stoneID) const {
    const StoneData* stack = GetStoneDataFromInventory(stoneID);
    return stack != nullptr ? stack->a : 0;
}

const StoneData* StoneStackList::GetStoneDataFromInventory(int stoneID) const {
    const auto it = std::find_if(sd.begin(), sd.end(), [stoneID](const StoneData& s) { return s.i == stoneID; });
    return it != sd.end() ? &*it : nullptr;
}

void to_json(nlohmann::ordered_json& out, const StoneStackList& stones) { out = save::Write(stones.sd); }

void from_json(const nlohmann::json& in, StoneStackList& stones) { save::Read(in, stones.sd); }

}  // namespace quintet
