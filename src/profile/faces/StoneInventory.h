#pragma once

namespace quintet {

// The player's stone stacks as the socket operations move stones in and out of them.
class StoneInventory {
public:
    virtual ~StoneInventory() = default;
    virtual void AddStoneToInventory(int stoneID, int amount) = 0;
    virtual void ConsumeStoneFromInventory(int stoneID, int amount) = 0;
    // 0 when there is no stack of that id.
    virtual int GetStoneAmount(int stoneID) const = 0;
};

}  // namespace quintet
