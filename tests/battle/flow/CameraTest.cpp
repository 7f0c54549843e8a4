/*
 * Runs the camera, its shaker and the background tiles on a bare engine and checks slides and
 * shakes by the frame. The background is built first because the camera is given pointers to it
 * and to the shaker. A test starts a slide, runs frames until IsMoving drops and then reads
 * positions; the shaker is paused meanwhile and resumes at the end. One screen is 10.24 units
 * wide.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/flow/BackgroundManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/flow/CameraShaker.h"
#include "battle/units/faces/CameraShake.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/input/Input.h"
#include "host/object/GameObject.h"
#include "host/render/SpriteRenderer.h"

namespace quintet {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        host::GameObject& background = host::GameObject::Create("Background");
        // Inactive while its fields are filled, so that whatever the component does on activation
        // finds the tiles and the platform in place.
        background.SetActive(false);
        bg = &background.AddComponent<BackgroundManager>();
        for (int i = 0; i < 4; ++i) {
            host::GameObject& tile = host::GameObject::Create("Tile", &background.transform());
            bg->m_CampaignBGs.push_back(&tile.AddComponent<host::SpriteRenderer>());
        }
        bg->m_Platform = &host::GameObject::Create("Platform").transform();
        // Placed off centre so that the reset shows: x has to go to 0 while y stays at -2.
        bg->m_Platform->SetPosition({3.0f, -2.0f, 0.0f});
        background.SetActive(true);
        bg->ResetBackgroundPosition();

        host::GameObject& root = host::GameObject::Create("Camera");
        root.SetActive(false);
        shaker = &root.AddComponent<CameraShaker>();
        camera = &root.AddComponent<CameraManager>();
        camera->m_CameraShaker = shaker;
        camera->m_BackgroundManager = bg;
        // A depth other than 0, so a shake that failed to restore z would be seen.
        root.transform().SetPosition({0.0f, 0.0f, -20.0f});
        root.SetActive(true);
        camera->ResetCamera();
    }
    // Tiles change places as the camera moves, so the order of the list says nothing about their
    // order on screen. Sorting puts the leftmost first.
    std::vector<float> TileXs() const {
        std::vector<float> xs;
        for (host::SpriteRenderer* tile : bg->m_CampaignBGs) xs.push_back(tile->transform().position().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // Counts the frames of a running slide, so the slide must have been started before the call.
    // The cap turns a slide that never ends into a wrong count instead of a hang.
    int FramesToRest() {
        int frames = 0;
        while (camera->IsMoving && frames < 10000) {
            engine.RunFrame();
            ++frames;
        }
        return frames;
    }

    // Members are built before the constructor's body runs, so the engine exists when the first
    // object is created.
    host::Engine engine;
    BackgroundManager* bg = nullptr;
    CameraShaker* shaker = nullptr;
    CameraManager* camera = nullptr;
};

// Forward, 10.24 units in 2.56 s is 4 a second and 153.6 frames, rounded up to 154. The way back
// is quicker: 1.02 s is a little over 61 frames, so it ends in the 62nd.
TEST_F(CameraTest, SlidesAScreenInFramesAndLandsExactly) {
    camera->MoveToNextRound(10.24f);
    EXPECT_EQ(FramesToRest(), 154);  // 2.56 s at 60 frames a second, the last step clamped
    EXPECT_FLOAT_EQ(camera->Transform().position().x, 10.24f);
    EXPECT_FALSE(shaker->IsPause) << "the shaker resumes at the end of a slide";
    camera->MoveToPreviousRound(10.24f);
    EXPECT_EQ(FramesToRest(), 62);  // 1.02 s
    EXPECT_NEAR(camera->Transform().position().x, 0.0f, 1e-5f);
}

TEST_F(CameraTest, AShakeDuringASlideWaitsForItsEnd) {
    camera->MoveToNextRound(10.24f);
    engine.RunFrames(10);
    camera->ShakeCamera();
    // A shake of 0.25 s lasts 15 frames, so without the pause these 20 would have used it up. The
    // slide, 154 frames long, is still running.
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(shaker->shakeDuration, 0.25f) << "paused: the shake does not run down";
    EXPECT_FLOAT_EQ(camera->Transform().position().y, 0.0f);
    FramesToRest();
    engine.RunFrame();
    EXPECT_LT(shaker->shakeDuration, 0.25f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(shaker->shakeDuration, 0.0f);
    // The shake was asked for in mid-slide, yet the camera must settle where the slide ended and
    // not where it stood at the request.
    EXPECT_FLOAT_EQ(camera->Transform().position().x, 10.24f) << "back at rest on the slide's target";
    EXPECT_FLOAT_EQ(camera->Transform().position().z, -20.0f);
}

TEST_F(CameraTest, TheUnitsShakeReachesTheCameraThroughItsFace) {
    camera->ShakeCamera();
    // Wiped by hand, so the 0.25 read below can come only from the call through the seam.
    shaker->shakeDuration = 0.0f;
    ASSERT_TRUE(host::Seam<CameraShake>::Call([](CameraShake& shake) { shake.ShakeCamera(); }));
    EXPECT_FLOAT_EQ(shaker->shakeDuration, 0.25f);
}

TEST_F(CameraTest, KeyGSlidesAScreen) {
    host::Input::QueueKeyDown(host::KeyCode::G);
    engine.RunFrame();
    EXPECT_TRUE(camera->IsMoving);
    FramesToRest();
    EXPECT_FLOAT_EQ(camera->Transform().position().x, 10.24f);
}

TEST_F(CameraTest, TilesFollowTheCameraBothWays) {
    const std::vector<float> start = TileXs();
    EXPECT_NEAR(start[0], -5.12f, 1e-5f);
    // Four tiles 7.15 apart, beginning at -5.12, put the last one at 16.33.
    EXPECT_NEAR(start[3], 3 * 7.15f - 5.12f, 1e-4f);
    EXPECT_FLOAT_EQ(bg->m_Platform->position().x, 0.0f);
    EXPECT_FLOAT_EQ(bg->m_Platform->position().y, -2.0f);
    // Four screens take the camera to 40.96, far past the last tile's first place, so tiles must
    // have been moved from behind to ahead. The eight screens back go to about -40.96 and ask the
    // same of the other direction.
    for (int screen = 0; screen < 4; ++screen) {
        camera->MoveToNextRound(10.24f);
        FramesToRest();
    }
    std::vector<float> xs = TileXs();
    const float cx = camera->Transform().position().x;
    EXPECT_LE(xs.front(), cx - 3.0f) << "tiles on both sides of the camera";
    EXPECT_GE(xs.back(), cx + 3.0f);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 7.15f, 1e-3f);
    for (int screen = 0; screen < 8; ++screen) {
        camera->MoveToPreviousRound(10.24f);
        FramesToRest();
    }
    xs = TileXs();
    const float back = camera->Transform().position().x;
    EXPECT_LE(xs.front(), back - 3.0f);
    EXPECT_GE(xs.back(), back + 3.0f);
    bg->SetPlatformPosition(camera->Transform().position());
    EXPECT_FLOAT_EQ(bg->m_Platform->position().x, back);
    bg->ResetBackgroundPosition();
    // Compared without tolerance: a reset has to give the very same positions and not carry over
    // the small errors of the slides.
    EXPECT_EQ(TileXs(), start);
}

TEST_F(CameraTest, BackgroundPerModeAndPerWorldPastTheAuthoredOnes) {
    bg->m_CampaignBG = &host::GameObject::Create("Campaign");
    bg->m_BossFightBG = &host::GameObject::Create("Boss");
    bg->m_MineBossFightBG = &host::GameObject::Create("Mine");
    bg->m_BackgroundSprites = {host::Sprite("bg1"), host::Sprite("bg2"), host::Sprite("bg3")};
    bg->SetupCampaign(5);  // world 5 of 3 authored reuses entry (5 - 1) mod 3
    // (5 - 1) mod 3 is 1, the second of the three sprites.
    EXPECT_EQ(bg->m_CampaignBGs[0]->sprite.name(), "bg2");
    EXPECT_TRUE(bg->m_CampaignBG->activeSelf());
    EXPECT_FALSE(bg->m_BossFightBG->activeSelf());
    bg->SetupBossFight();
    EXPECT_TRUE(bg->m_BossFightBG->activeSelf());
    EXPECT_FALSE(bg->m_CampaignBG->activeSelf());
}

}  // namespace
}  // namespace quintet
