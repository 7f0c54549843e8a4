/*
 * Drives a SoundManager through its public calls and checks which clips its audio sources played,
 * how loud they are and whether they still run. The fixture builds the object tree, hands the
 * manager its sources and clips, and registers a shell that reads the fixture's own switch
 * variables. A test flips a switch, raises the matching event where the manager must react at
 * once, and then reads the sources. The last two tests build their own engine instead, because
 * they look at what happens between instances and between engines.
 */
#include "core/SoundManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/EventManager.h"
#include "core/faces/SoundShell.h"
#include "core/Messages.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/media/AudioSource.h"
#include "host/object/GameObject.h"

using namespace quintet;

namespace {

// A shell whose answers the test sets.
struct TestShell final : SoundShell {
    // The answers are copied in, so they stay fixed unless a test writes to the fields.
    TestShell(int sound, int music, std::optional<host::Vector3> camera) : sound(sound), music(music), camera(camera) {}
    int SoundState() const override { return sound; }
    int MusicState() const override { return music; }
    std::optional<host::Vector3> MainCameraPosition() const override { return camera; }
    int sound;
    int music;
    std::optional<host::Vector3> camera;
};

// A shell reading switches the test flips.
struct SwitchShell final : SoundShell {
    // The shell keeps references, not copies, so a later change to the caller's variables shows in
    // the next answer. The arguments must therefore outlive the shell; a temporary, such as one
    // converted from a plain Vector3, would leave a dangling reference.
    SwitchShell(const int& sound, const int& music, const std::optional<host::Vector3>& camera)
        : sound(sound), music(music), camera(camera) {}
    int SoundState() const override { return sound; }
    int MusicState() const override { return music; }
    std::optional<host::Vector3> MainCameraPosition() const override { return camera; }
    const int& sound;
    const int& music;
    const std::optional<host::Vector3>& camera;
};

// A sound manager wired as the scene wires it, with switches the test flips.
class SoundManagerTest : public ::testing::Test {
protected:
    // All members, including the engine, are initialised before this body runs, so objects can be
    // created here. The clips and sources are assigned by hand, and the shell is registered last.
    SoundManagerTest() {
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject& root = host::GameObject::Create("SoundManager");
        sound = &root.AddComponent<SoundManager>();
        campaign = &host::GameObject::Create("BG", &root.transform()).AddComponent<host::AudioSource>();
        boss = &host::GameObject::Create("BossBG", &root.transform()).AddComponent<host::AudioSource>();
        fx = &host::GameObject::Create("Fx", &root.transform()).AddComponent<host::AudioSource>();
        campaign->clip = host::AudioClip("bg_campaign");
        boss->clip = host::AudioClip("bg_boss");
        sound->m_IngameBG = campaign;
        sound->m_IngameBossBG = boss;
        sound->m_IngameShootingFx = fx;
        sound->m_AttackFxes = {host::AudioClip("attack_1"), host::AudioClip("attack_2")};
        sound->m_LevelUpFx = host::AudioClip("level_up");
        sound->m_EnemyDieFx = host::AudioClip("enemy_die");
        sound->m_WinSoundFx = host::AudioClip("win");
        sound->m_WaveStartFxes = {host::AudioClip("wave_1"), host::AudioClip("wave_2")};
        sound->m_ButtonClick = host::AudioClip("click");
        shellRegistration = host::Seam<SoundShell>::Register(shell);
    }

    // The value changes before the event is raised, so a listener that asks the shell during the
    // event already reads the new state.
    void SetMusic(int state) {
        musicState = state;
        EventManager::TriggerEvent(Messages::MusicChange);
    }

    // Makes six calls. With sound on, five land on the effects source in this order and the button
    // click is played at a point in the world, so tests check two separate records. The 7 is
    // larger than the list of two attack clips.
    void PlayEveryEffect() {
        sound->PlayAttackSound(7);
        sound->PlayLevelUpFx();
        sound->PlayEnemyDieFx();
        sound->PlayWinSoundFx();
        sound->PlayWaveStartFx();
        sound->PlayButtonClick();
    }

    // Declaration order matters from here on: the engine comes first so that it outlives the other
    // members, and the switches come before the shell that refers to them. The registration is
    // last, so it is destroyed before the shell it points to.
    host::Engine engine;
    SoundManager* sound = nullptr;
    host::AudioSource* campaign = nullptr;
    host::AudioSource* boss = nullptr;
    host::AudioSource* fx = nullptr;
    int soundState = 1;
    int musicState = 1;
    std::optional<host::Vector3> cameraAt = host::Vector3{0, 1, -10};
    SwitchShell shell{soundState, musicState, cameraAt};
    host::Seam<SoundShell>::Registration shellRegistration;
};

// With music off the campaign track still starts, but at volume 0. Switching music on raises the
// volume to 0.75, and the play count staying at 1 shows that the running track was not started
// again.
TEST_F(SoundManagerTest, MusicOffThenOnBringsTheCampaignTrackUpWithoutRestarting) {
    musicState = 0;
    sound->PlayIngameBG();
    EXPECT_TRUE(campaign->isPlaying());
    EXPECT_FLOAT_EQ(campaign->volume, 0.0f);

    SetMusic(1);
    EXPECT_FLOAT_EQ(campaign->volume, 0.75f);
    EXPECT_EQ(campaign->played().size(), 1u);
    SetMusic(2);  // anything but 1 is off
    EXPECT_FLOAT_EQ(campaign->volume, 0.0f);
    EXPECT_TRUE(campaign->isPlaying());
}

TEST_F(SoundManagerTest, BossTrackReplacesTheCampaignOnlyWithMusicOn) {
    sound->PlayIngameBG();
    sound->PlayBossFightIngameBG();
    EXPECT_FALSE(campaign->isPlaying());
    EXPECT_TRUE(boss->isPlaying());

    sound->PlayIngameBG();  // the next campaign level
    EXPECT_TRUE(campaign->isPlaying());
    EXPECT_FALSE(boss->isPlaying());

    // With music off, the boss request neither starts the boss track nor stops the campaign track.
    musicState = 0;
    sound->PlayBossFightIngameBG();
    EXPECT_TRUE(campaign->isPlaying());
    EXPECT_FALSE(boss->isPlaying());
}

TEST_F(SoundManagerTest, EachBossFightStartsItsTrackAnew) {
    sound->PlayBossFightIngameBG();
    sound->PlayBossFightIngameBG();
    EXPECT_EQ(boss->played().size(), 2u);
    SetMusic(1);  // already playing: the switch does not restart it
    EXPECT_EQ(boss->played().size(), 2u);
}

// The boss request made while music is off is remembered: switching music on starts the boss track
// and stops the campaign. Switching off again stops the boss track outright, whereas the campaign
// track keeps running at volume 0.
TEST_F(SoundManagerTest, MusicSwitchDuringABossFightMovesTheBossTrack) {
    musicState = 0;
    sound->PlayIngameBG();
    sound->PlayBossFightIngameBG();
    SetMusic(1);
    EXPECT_TRUE(boss->isPlaying());
    EXPECT_FALSE(campaign->isPlaying());
    SetMusic(0);
    EXPECT_FALSE(boss->isPlaying());
}

TEST_F(SoundManagerTest, EffectsPlayAtTheirVolumesWhileSoundIsOn) {
    PlayEveryEffect();
    const std::vector<host::AudioPlay>& played = fx->played();
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played[0].clip.name(), "attack_1");  // whoever attacks
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    // The attack clip at index 0 has its own volume of 0.5, so the loop starts at 1.
    for (size_t i = 1; i < played.size(); ++i) EXPECT_FLOAT_EQ(played[i].volume, 0.35f);
    EXPECT_TRUE(played[4].clip.name() == "wave_1" || played[4].clip.name() == "wave_2");

    // The size is asserted first because the next line indexes the list, which would be out of
    // range if no click was played.
    ASSERT_EQ(host::AudioSource::playedAtPoint().size(), 1u);
    const host::AudioPlay& click = host::AudioSource::playedAtPoint()[0];
    EXPECT_EQ(click.clip.name(), "click");
    EXPECT_EQ(click.position, (host::Vector3{0, 1, -10}));
    EXPECT_FLOAT_EQ(click.volume, 0.35f);
}

TEST_F(SoundManagerTest, SoundOffSilencesEffectsAndLeavesTracksAlone) {
    sound->PlayIngameBG();
    soundState = 0;
    // Music stays on, so the campaign must keep its 0.75 while the effects fall silent.
    EventManager::TriggerEvent(Messages::SoundChange);
    PlayEveryEffect();
    EXPECT_TRUE(fx->played().empty());
    EXPECT_TRUE(host::AudioSource::playedAtPoint().empty());
    EXPECT_TRUE(campaign->isPlaying());
    EXPECT_FLOAT_EQ(campaign->volume, 0.75f);
}

// The choice between the clips varies, so one call proves nothing. If both were equally likely on
// independent picks, 64 calls would miss one of them with a chance of 2 in 2^64.
TEST_F(SoundManagerTest, WaveStartPicksEveryClipOverManyWaves) {
    bool heard[2] = {false, false};
    for (int i = 0; i < 64; ++i) sound->PlayWaveStartFx();
    // The comparison serves as the index: false marks slot 0 for wave_1 and true marks slot 1 for
    // wave_2.
    for (const host::AudioPlay& play : fx->played()) heard[play.clip.name() == "wave_2"] = true;
    EXPECT_TRUE(heard[0] && heard[1]);
}

TEST_F(SoundManagerTest, EmptyListsAndNoCameraPlayNothing) {
    sound->m_WaveStartFxes.clear();
    sound->m_AttackFxes.clear();
    // The click is played at the camera's position, so without a camera there is no place to play
    // it.
    cameraAt.reset();
    sound->PlayWaveStartFx();
    sound->PlayAttackSound(1);
    sound->PlayButtonClick();
    EXPECT_TRUE(fx->played().empty());
    EXPECT_TRUE(host::AudioSource::playedAtPoint().empty());
}

TEST_F(SoundManagerTest, WithoutAShellNothingIsHeard) {
    // Both switches still hold 1, so the silence comes from the missing shell, which counts as
    // sound and music off.
    shellRegistration.Reset();
    sound->PlayIngameBG();
    PlayEveryEffect();
    EXPECT_FLOAT_EQ(campaign->volume, 0.0f);
    EXPECT_TRUE(fx->played().empty());
    EXPECT_TRUE(host::AudioSource::playedAtPoint().empty());
}

// A second manager takes over Instance() and its object is kept, so a new scene's manager replaces
// an earlier one.
TEST(SoundManagerLifeTest, LatestInstanceWins) {
    host::Engine engine;
    host::GameObject::Create("a").AddComponent<SoundManager>();
    host::GameObject& second = host::GameObject::Create("b");
    SoundManager& later = second.AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), &later);
    EXPECT_FALSE(second.IsDestroyed());
}

// The registration, the shell and the engine end with the inner block, in that order. The next
// engine therefore starts without a shell, and the manager reports sound as off.
TEST(SoundManagerLifeTest, TheShellGoesWithTheEngine) {
    {
        host::Engine engine;
        TestShell shell(1, 1, std::nullopt);
        auto registration = host::Seam<SoundShell>::Register(shell);
        EXPECT_TRUE(host::GameObject::Create("s").AddComponent<SoundManager>().IsSoundOn());
    }
    host::Engine next;
    EXPECT_FALSE(host::GameObject::Create("s").AddComponent<SoundManager>().IsSoundOn());
}

}  // namespace
