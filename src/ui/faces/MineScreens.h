#pragma once

namespace quintet {

// The mine popups of the tabs layer that the HUD shows for the battle flow; reached through
// host::Seam<MineScreens>. With none registered the HUD opens the popup without its setup.
class MineScreens {
public:
    virtual ~MineScreens() = default;
    // The won challenge's result: set up with the floor (its unlock rewards granted) and shown,
    // closing the current popup.
    virtual void ShowEndChallengeMine(int mineID) = 0;
};

}  // namespace quintet
