#pragma once

namespace host {
class Engine;
class GameObject;
}  // namespace host

namespace quintet {

// The main scene's interface: the main canvas from its template (with the HUD's shell, the
// event system and the loading overlay), the screen manager beside it, and the host's view of
// the screens (the snapshot's and the text view's hooks).
class GameMainCanvas {
public:
    static constexpr const char* kTemplate = "Scenes/MainCanvas";
    static constexpr const char* kName = "MainCanvas";

    // The canvas; nullptr (logged) when its template is missing.
    static host::GameObject* Build();
    static void FillUiHooks(host::Engine& engine);
};

}  // namespace quintet
