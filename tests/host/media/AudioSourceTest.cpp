/*
 * Checks the record an audio source keeps of what it was asked to play, as the tests read starts
 * from played() and playedAtPoint() rather than from sound. Requests without a clip leave no
 * record, and neither do requests to a disabled source.
 */
#include "host/media/AudioSource.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    host::Engine engine;
    // Members are initialised in declaration order, so the engine exists before this object is
    // created in it.
    host::AudioSource& source = host::GameObject::Create("Music").AddComponent<host::AudioSource>();
};

TEST_F(AudioSourceTest, RecordsStartsAndOneShotsWithTheirVolumes) {
    source.clip = host::AudioClip("theme");
    source.volume = 0.5f;
    source.Play();
    // A one-shot's volume is scaled by the source's own: 0.5 x 0.5 gives the 0.25 expected below,
    // while Play records the plain 0.5.
    source.PlayOneShot(host::AudioClip("hit"), 0.5f);
    EXPECT_TRUE(source.isPlaying());

    ASSERT_EQ(source.played().size(), 2u);
    EXPECT_EQ(source.played()[0].clip.name(), "theme");
    EXPECT_FALSE(source.played()[0].oneShot);
    EXPECT_FLOAT_EQ(source.played()[0].volume, 0.5f);
    EXPECT_EQ(source.played()[1].clip.name(), "hit");
    EXPECT_TRUE(source.played()[1].oneShot);
    EXPECT_FLOAT_EQ(source.played()[1].volume, 0.25f);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, NoClipOrADisabledSourcePlaysNothing) {
    source.Play();
    source.PlayOneShot(host::AudioClip{});
    EXPECT_FALSE(source.isPlaying());

    source.clip = host::AudioClip("theme");
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());  // disabling stops it
    // The source is now inactive, so both requests below are refused with a warning and the record
    // stays at the single earlier start.
    host::LogCapture log;
    source.Play();
    source.PlayOneShot(host::AudioClip("hit"));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.played().size(), 1u);
    EXPECT_TRUE(log.Contains("disabled audio source", host::LogLevel::Warning));
}

TEST(AudioSourcePointTest, ClipsAtAPointAreRecordedPerEngine) {
    {
        host::Engine engine;
        host::AudioSource::PlayClipAtPoint(host::AudioClip("click"), {1, 2, -10}, 0.35f);
        // Has no clip and is not recorded, so the list holds one entry.
        host::AudioSource::PlayClipAtPoint(host::AudioClip{}, {}, 1.0f);
        ASSERT_EQ(host::AudioSource::playedAtPoint().size(), 1u);
        EXPECT_EQ(host::AudioSource::playedAtPoint()[0].position, (host::Vector3{1, 2, -10}));
        EXPECT_FLOAT_EQ(host::AudioSource::playedAtPoint()[0].volume, 0.35f);
    }
    // The list is read through a static call but belongs to the engine, so a new engine starts
    // with none.
    host::Engine next;
    EXPECT_TRUE(host::AudioSource::playedAtPoint().empty());
}

}  // namespace
