#include "battle/flow/GameManager.h"

#include <optional>

#include "core/SoundManager.h"
#include "data/Keys.h"
#include "host/object/Transform.h"
#include "host/storage/PlayerPrefs.h"

namespace quintet {

int GameManager::GetSoundState() { return host::PlayerPrefs::GetInt(Keys::key_sound, 1); }

int GameManager::GetMusicState() { return host::PlayerPrefs::GetInt(Keys::key_music, 1); }

void GameManager::AwakeSingleton() {
    // The hooks look the shell up when they run, so they never outlive what they read.
    SoundManager::SetShellHooks({
        &GameManager::GetSoundState,
        &GameManager::GetMusicState,
        []() -> std::optional<host::Vector3> {
            GameManager* shell = Instance();
            host::Camera* camera = shell ? shell->m_MainCamera.Get() : nullptr;
            if (camera == nullptr) return std::nullopt;
            return camera->transform().position();
        },
    });
}

}  // namespace quintet
