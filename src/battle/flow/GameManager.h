#pragma once

#include "core/faces/SoundShell.h"
#include "host/time/Clock.h"
#include "host/engine/Seam.h"
#include "host/media/Camera.h"
#include "host/object/Ref.h"
#include "host/object/Singleton.h"

namespace quintet {

// The game shell's single instance. It keeps the player's sound and music
// switches (preference integers), the install time and the main camera, starts the battle,
// and is the sound manager's shell from its creation.
class GameManager : public host::Singleton<GameManager, host::SingletonRule::KeepLatest>, public SoundShell {
public:
    // The preference integer "sound" (default 1); 1 means effects on. No side effect.
    static int GetSoundState();
    // The preference integer "music" (default 1); 1 means music on. No side effect.
    static int GetMusicState();

    static constexpr const char* key_played_time = "played_time";

    host::Ref<host::Camera> m_MainCamera;
    host::DateTime m_InstallTime{};

    // After every creation of the main scene: the frame rate, the notifications, the battle.
    void Start() override;
    // The background and the quit save the profile; a return from the background lets the
    // mines catch up with the time away.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    int SoundState() const override { return GetSoundState(); }
    int MusicState() const override { return GetMusicState(); }
    std::optional<host::Vector3> MainCameraPosition() const override;

    // Loads "MainScene" anew, and with it the battle.
    void Restart();
    bool IsPauseGame() const { return false; }

protected:
    void AwakeSingleton() override;

private:
    // The install time: written once, at the first start; a text that is no date counts as none.
    void LoadInstallTime();

    host::Seam<SoundShell>::Registration m_SoundShell;
};

}  // namespace quintet
