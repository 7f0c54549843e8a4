#pragma once

namespace quintet {

// Writes the profile to the preference store, for the records whose changes are saved at once.
class ProfileSaver {
public:
    virtual ~ProfileSaver() = default;
    // With `useCooldown` a save within the cooldown of the last one is skipped.
    virtual void SaveDataToLocal(bool useCooldown) = 0;
};

}  // namespace quintet
