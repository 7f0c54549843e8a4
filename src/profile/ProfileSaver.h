#pragma once

namespace quintet {

// Writes the profile to the preference store. With `useCooldown` a save within the
// cooldown of the last one is skipped.
class ProfileSaver {
public:
    virtual ~ProfileSaver() = default;
    virtual void SaveDataToLocal(bool useCooldown) = 0;
};

}  // namespace quintet
