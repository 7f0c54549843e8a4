#pragma once

#include <memory>
#include <string>

#include "core/faces/SoundShell.h"
#include "host/coroutine/Coroutine.h"
#include "host/time/Clock.h"
#include "host/engine/Seam.h"
#include "host/math/Vector.h"
#include "host/media/Camera.h"
#include "host/media/Sprite.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/object/Singleton.h"

namespace host {
class Transform;
}

namespace quintet {

class Buff;
class ItemPackage;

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

    // Reward icons burst from startPos and fly to the target; each arriving icon raises the
    // message named trigger (an empty name reaches no one). amount gives 1 to 10 icons.
    void BlowReward(host::Sprite sprite, int amount, host::Vector3 startPos, host::Vector3 endPos,
                    std::string trigger);
    void BlowReward(host::Sprite sprite, int amount, host::Vector3 startPos, host::Transform& endPos,
                    std::string trigger);
    // Picks the icon and the HUD counter by the reward's kind: gold always flies ten icons to
    // the gold counter, gems to the gem counter, anything else to endPos (the gold counter when
    // none is given).
    void BlowReward(const ItemPackage& itemPgk, int amount, host::Vector3 startPos, host::Transform* endPos,
                    std::string trigger);

    // The carrier's own copy of a buff template, from the units' buff factory.
    static std::shared_ptr<Buff> GetNewBuff(const Buff& buff, bool isBoss);
    // Loads "MainScene" anew, and with it the battle.
    void Restart();
    bool IsPauseGame() const { return false; }

protected:
    void AwakeSingleton() override;

private:
    host::Coroutine Blow(host::Sprite sprite, int count, host::Vector3 startPos, host::Vector3 endPoint,
                         host::Ref<host::GameObject> endObject, std::string trigger);
    // The install time: written once, at the first start; a text that is no date counts as none.
    void LoadInstallTime();

    host::Seam<SoundShell>::Registration m_SoundShell;
};

}  // namespace quintet
