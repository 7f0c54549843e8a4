#include "battle/flow/GameManager.h"

#include <optional>

#include "data/Keys.h"
#include "host/object/Transform.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/record/GameSave.h"
#include "services/notifications/PushNotificationManager.h"

namespace quintet {

int GameManager::GetSoundState() { return host::PlayerPrefs::GetInt(Keys::key_sound, 1); }

int GameManager::GetMusicState() { return host::PlayerPrefs::GetInt(Keys::key_music, 1); }

void GameManager::AwakeSingleton() { m_SoundShell = host::Seam<SoundShell>::Register(*this); }

std::optional<host::Vector3> GameManager::MainCameraPosition() const {
    const host::Camera* camera = m_MainCamera.Get();
    if (camera == nullptr) return std::nullopt;
    return camera->transform().position();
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
        GameSave::Now();
    } else {
        profile->LoadMine();
    }
}

void GameManager::OnApplicationQuit() {
    if (ProfileManager::MyProfile() != nullptr) GameSave::Now();
    Notifications(gameObject()).ScheduleDailyPush();
}

}  // namespace quintet
