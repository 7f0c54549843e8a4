#include "battle/flow/GameManager.h"

#include <optional>

#include "core/SoundManager.h"
#include "data/Keys.h"
#include "host/object/Transform.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/notifications/PushNotificationManager.h"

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

namespace {

PushNotificationManager& Notifications(host::GameObject& owner) {
    if (auto* manager = owner.GetComponent<PushNotificationManager>()) return *manager;
    return owner.AddComponent<PushNotificationManager>();
}

}  // namespace

void GameManager::Start() {
    host::Time::SetTargetFrameRate(60);
    PushNotificationManager& notifications = Notifications(gameObject());
    notifications.RegisterChannels();
    notifications.ScheduleDailyPush();
}

void GameManager::OnApplicationPause(bool paused) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    if (paused) {
        profile->SaveDataToLocal(false);
    } else {
        profile->LoadMine();
    }
}

void GameManager::OnApplicationQuit() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->SaveDataToLocal(false);
    Notifications(gameObject()).ScheduleDailyPush();
}

}  // namespace quintet
