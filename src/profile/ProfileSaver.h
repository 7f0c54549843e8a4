#pragma once

namespace quintet {

// The profile's save, for the records whose changes are saved at once.
class ProfileSaver {
public:
    virtual ~ProfileSaver() = default;
    // With `checkCooldown` a save within the cooldown of the last one is skipped.
    virtual void SaveDataToLocal(bool checkCooldown) = 0;
};

}  // namespace quintet
