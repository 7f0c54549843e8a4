/*
 * Keeps the game's shell running: it sets up app-wide settings on creation, starts notifications
 * and the battle in Start, and saves the profile when the app is paused or quits. AwakeSingleton
 * registers the instance as the sound shell, which answers from stored preferences and the main
 * camera. Calls that need the profile or the battle director check first that it exists.
 */
#include "battle/flow/GameManager.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "battle/flow/IngameManager.h"
#include "battle/flow/SceneNames.h"
#include "core/Static.h"
#include "data/Keys.h"
#include "host/app/Application.h"
#include "host/log/Log.h"
#include "host/scene/SceneManager.h"
#include "host/tween/Tweens.h"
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

void GameManager::AwakeSingleton() {
    // The registration is kept in a member so that it lasts as long as this object holds it.
    m_SoundShell = host::Seam<SoundShell>::Register(*this);
    host::Application::SetScreenNeverSleeps(true);
    host::Tweens::SetCapacity(1000, 100);
    LoadInstallTime();
}

void GameManager::LoadInstallTime() {
    const std::string text = host::PlayerPrefs::GetString(key_played_time);
    if (!text.empty()) {
        try {
            m_InstallTime = Static::StringToDateTime(text);
            return;
        } catch (const std::invalid_argument& fault) {
            host::Log::Error(std::string("The install time \"") + key_played_time + "\" is not a date (" + fault.what() +
                             "); it starts again now");
        }
    }
    // Reached both with no stored text and with text that does not parse. The current time is
    // written back, so the next start reads a valid date and keeps it.
    m_InstallTime = host::Clock::Now();
    host::PlayerPrefs::SetString(key_played_time, Static::DateTimeToString(m_InstallTime));
}

void GameManager::Restart() { host::SceneManager::LoadScene(SceneNames::kMainScene); }

std::optional<host::Vector3> GameManager::MainCameraPosition() const {
    const host::Camera* camera = m_MainCamera.Get();
    // Callers get no position, rather than a made-up one, while no camera is set or once it is
    // gone.
    if (camera == nullptr) return std::nullopt;
    return camera->transform().position();
}

namespace {

// Reuses the component already on the object, so repeated calls from Start and from quitting do
// not stack up managers.
PushNotificationManager& Notifications(host::GameObject& owner) {
    if (auto* manager = owner.GetComponent<PushNotificationManager>()) return *manager;
    return owner.AddComponent<PushNotificationManager>();
}

}  // namespace

void GameManager::Start() {
    host::Time::SetTargetFrameRate(60);
    PushNotificationManager& notifications = Notifications(gameObject());
    // Channels are registered before anything is scheduled, since Android delivers a notification
    // only through an existing channel.
    notifications.RegisterChannels();
    notifications.ScheduleDailyPush();
    if (IngameManager* director = IngameManager::Instance()) director->StartGame();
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
    // Runs even without a profile, because the daily push does not depend on a save.
    Notifications(gameObject()).ScheduleDailyPush();
}

}  // namespace quintet
