#pragma once

#include <string>

#include "host/object/Component.h"

namespace host {
class InputField;
class Slider;
}  // namespace host

namespace quintet {

// The developer panel under the HUD (only with the developer's tools): heroes, level, gold,
// gems and the time scale at hand.
class PanelEditor : public host::Component {
public:
    void UnlockAllHero();
    // A whole number from 1 to the highest level the authored worlds hold; anything else shows
    // a message and changes nothing.
    void ChangeLevel();
    void HackGold();
    void HackGem();
    void OnTimeScaleChange();
    // The highest campaign level with a layout of its own.
    static int HighestLevel();

    host::Slider* m_TimeScaleSlider = nullptr;
    host::InputField* m_InputLevel = nullptr;

private:
    static void Refuse(const std::string& input, int highest);
};

}  // namespace quintet
