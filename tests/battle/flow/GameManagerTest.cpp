/*
 * Checks the shell component against the services around it: the stored preferences, the sound
 * manager, the host clock and the log. Each test creates its own engine first, then the objects it
 * needs, and reads results back through the static accessors, the recorded sounds or the stored
 * strings. The shell acts as soon as it is added to an object, so any preference or clock change a
 * test wants it to see has to come before AddComponent.
 */
#include "battle/flow/GameManager.h"

#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "host/engine/Engine.h"
#include "host/media/AudioSource.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "core/Static.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/time/Clock.h"

using namespace quintet;

namespace {

TEST(GameManagerTest, SwitchesReadThePreferencesWithOnAsDefault) {
    host::Engine engine;
    EXPECT_EQ(GameManager::GetSoundState(), 1);
    EXPECT_EQ(GameManager::GetMusicState(), 1);
    host::PlayerPrefs::SetInt("sound", 0);
    host::PlayerPrefs::SetInt("music", 0);
    EXPECT_EQ(GameManager::GetSoundState(), 0);
    EXPECT_EQ(GameManager::GetMusicState(), 0);
}

TEST(GameManagerTest, HandsSwitchesAndCameraToTheSoundManager) {
    host::Engine engine;
    SoundManager& sound = host::GameObject::Create("SoundManager").AddComponent<SoundManager>();
    sound.m_ButtonClick = host::AudioClip("click");
    GameManager& shell = host::GameObject::Create("GameManager").AddComponent<GameManager>();

    sound.PlayButtonClick();  // no main camera yet
    EXPECT_TRUE(host::AudioSource::playedAtPoint().empty());

    host::GameObject& camera = host::GameObject::Create("Main Camera");
    camera.transform().SetPosition({0, 2, -10});
    // The camera is given to the shell and not to the sound manager, so the position recorded
    // below shows that the click finds its place through the shell.
    shell.m_MainCamera = &camera.AddComponent<host::Camera>();
    sound.PlayButtonClick();
    ASSERT_EQ(host::AudioSource::playedAtPoint().size(), 1u);
    EXPECT_EQ(host::AudioSource::playedAtPoint()[0].position, (host::Vector3{0, 2, -10}));

    // Only one switch is written, which shows that sound and music are read from separate keys.
    host::PlayerPrefs::SetInt("sound", 0);
    EXPECT_FALSE(sound.IsSoundOn());
    EXPECT_TRUE(sound.IsMusicOn());
}

}  // namespace

namespace {

TEST(GameManagerTest, ALaterShellBecomesTheInstance) {
    host::Engine engine;
    GameManager& first = host::GameObject::Create("GameManager").AddComponent<GameManager>();
    GameManager& second = host::GameObject::Create("GameManager").AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), &second);
    // The older shell is destroyed after the newer one took over; its teardown must leave the
    // instance alone.
    host::Destroy(first.gameObject());
    engine.RunFrame();
    EXPECT_EQ(GameManager::Instance(), &second);
}

}  // namespace

namespace {

TEST(GameManagerTest, TheInstallTimeIsWrittenOnceAndABrokenOneStartsAgain) {
    host::Engine engine;
    host::LogCapture log;
    host::Log::SetConsoleEnabled(false);
    host::GameObject::Create("GameManager").AddComponent<GameManager>();
    const std::string first = host::PlayerPrefs::GetString("played_time");
    ASSERT_FALSE(first.empty());
    // One hour on, a time written again would differ from the first string.
    host::Clock::Set(host::AddSeconds(host::Clock::Now(), 3600.0));
    GameManager& later = host::GameObject::Create("GameManager").AddComponent<GameManager>();
    EXPECT_EQ(host::PlayerPrefs::GetString("played_time"), first);
    EXPECT_EQ(quintet::Static::DateTimeToString(later.m_InstallTime), first);
    EXPECT_FALSE(log.Contains("", host::LogLevel::Error));

    host::PlayerPrefs::SetString("played_time", "not a date");
    GameManager& repaired = host::GameObject::Create("GameManager").AddComponent<GameManager>();
    EXPECT_EQ(host::PlayerPrefs::GetString("played_time"), quintet::Static::DateTimeToString(host::Clock::Now()));
    // No frame runs after the shell is added, so the clock still reads the moment it stored.
    EXPECT_EQ(repaired.m_InstallTime, host::Clock::Now());
    EXPECT_TRUE(log.Contains("played_time", host::LogLevel::Error));
    host::Log::SetConsoleEnabled(true);
}

}  // namespace
