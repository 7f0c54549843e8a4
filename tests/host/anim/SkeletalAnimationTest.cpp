/*
 * Plays a small hand-made model through SkeletalAnimation and checks the order and frame of its
 * callbacks. The fixture's listeners turn the callbacks into texts in heard, so a test compares
 * one list instead of four kinds of call. Frames last 0.125 s, which puts the clip times on frame
 * boundaries. The last test stands apart and checks how a renderer combines its material with a
 * property block.
 */
#include "host/anim/SkeletalAnimation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"

namespace host {
namespace {

using ::testing::ElementsAre;

std::shared_ptr<const SkeletalModelData> Model() {
    auto data = std::make_shared<SkeletalModelData>();
    data->name = "Warrior";
    data->skins = {"1", "2", "3"};
    // The 0.375 s event of "Attack" is listed before the 0.25 s one, so the expected order shows
    // that events fire by time, not by list position.
    data->animations = {{"Idle", 1.0f, {}},
                        {"Attack", 0.5f, {{0.375f, "fx", 2, 0.0f, ""}, {0.25f, "hit", 1, 0.0f, ""}}},
                        {"Boomerang 1", 0.25f, {{0.0f, "spin", 0, 0.0f, ""}}}};
    return data;
}

class SkeletalAnimationTest : public ::testing::Test {
protected:
    static EngineOptions Options() {
        EngineOptions options;
        // An eighth of a second is exact in binary, so summed steps hit 0.25, 0.375 and 0.5
        // without rounding.
        options.fixedStep = 0.125;
        return options;
    }
    void SetUp() override {
        model = &object.AddComponent<SkeletalAnimation>(Model());
        const auto note = [this](const char* what) {
            return [this, what](const TrackEntry& e) {
                heard.push_back(std::string(what) + " " + e.animationName() + "/" + std::to_string(e.trackIndex) + "@" +
                                std::to_string(Time::frameCount()));
            };
        };
        model->onStart.Add(note("start"));
        model->onEnd.Add(note("end"));
        model->onComplete.Add(note("complete"));
        model->onEvent.Add([this](const TrackEntry&, const SkeletalEventData& e) {
            heard.push_back("event " + e.name + " " + std::to_string(e.intValue) + "@" + std::to_string(Time::frameCount()));
        });
    }
    // The engine is declared first so that it is running when the next member creates its object.
    Engine engine{Options()};
    GameObject& object = GameObject::Create("Model");
    SkeletalAnimation* model = nullptr;
    std::vector<std::string> heard;
};

TEST_F(SkeletalAnimationTest, SkinsAndTheSetupPoseFollowTheModelData) {
    EXPECT_TRUE(model->valid());
    EXPECT_EQ(model->skin(), "1");
    EXPECT_TRUE(model->SetSkin("3"));
    model->SetSlotsToSetupPose();
    EXPECT_EQ(model->skin(), "3");
    EXPECT_EQ(model->setupPoseCount(), 1);
    LogCapture log;
    EXPECT_FALSE(model->SetSkin("9"));
    EXPECT_EQ(model->skin(), "3");
    EXPECT_EQ(model->SetAnimation(0, "Dance", true), nullptr);
    EXPECT_TRUE(log.Contains("has no skin \"9\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("cannot play \"Dance\"", LogLevel::Error));
}

TEST_F(SkeletalAnimationTest, TracksCallBackOnStartEventsCompletionAndEnd) {
    model->SetAnimation(0, "Attack", false);
    engine.RunFrames(5);
    model->SetAnimation(0, "Idle", true);
    // At 0.125 s a frame, 0.25 s falls on frame 2, 0.375 s on frame 3 and the 0.5 s end on frame
    // 4. Completion does not end the track: "end" comes only when "Idle" replaces the clip.
    EXPECT_THAT(heard, ElementsAre("start Attack/0@0", "event hit 1@2", "event fx 2@3", "complete Attack/0@4",
                                   "end Attack/0@5", "start Idle/0@5"));
    EXPECT_EQ(model->GetCurrent(0)->animationName(), "Idle");

    heard.clear();
    model->SetAnimation(1, "Boomerang 1", true);
    model->timeScale = 2.0f;
    engine.RunFrames(2);  // two loops of 0.25 s in 0.5 s of model time
    // An event at time 0 fires again as each loop wraps, so frame 6 holds the first spin, the
    // completion and the second loop's spin. "Idle" on track 0 adds nothing, having played 0.5 s
    // of its 1 s.
    EXPECT_THAT(heard, ElementsAre("start Boomerang 1/1@5", "event spin 0@6", "complete Boomerang 1/1@6",
                                   "event spin 0@6", "complete Boomerang 1/1@7", "event spin 0@7"));
}

TEST_F(SkeletalAnimationTest, AnInactiveModelKeepsItsTimeAndACallbackMayReplaceTheAnimation) {
    model->SetAnimation(0, "Attack", false);
    object.SetActive(false);
    engine.RunFrames(10);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(model->GetCurrent(0)->trackTime, 0.0f);

    heard.clear();
    // This listener is added after the fixture's, so "event hit" is noted before the replacement
    // adds its end and start.
    model->onEvent.Add([this](const TrackEntry& e, const SkeletalEventData& ev) {
        if (ev.name == "hit" && e.animationName() == "Attack") model->SetAnimation(0, "Idle", true);
    });
    engine.RunFrames(4);
    // The replaced clip's later event never fires.
    EXPECT_THAT(heard, ElementsAre("event hit 1@12", "end Attack/0@12", "start Idle/0@12"));
}

TEST(RendererTest, OverridesShowOverTheMaterialAndSortingIsKept) {
    Engine engine;
    GameObject& object = GameObject::Create("Model");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.material().shader = Shader::Find("Fill");
    renderer.material().properties.SetFloat("_FillPhase", 0.0f);
    MaterialPropertyBlock block;
    block.SetFloat("_FillPhase", 1.0f);
    block.SetColor("_FillColor", {1, 0, 0, 1});
    renderer.SetPropertyBlock(block);
    // The block's 1.0 also wins over the material's own 0.0, which stays set underneath.
    block.SetFloat("_FillPhase", 0.5f);  // the renderer keeps its own copy
    EXPECT_FLOAT_EQ(renderer.EffectiveFloat("_FillPhase"), 1.0f);
    EXPECT_EQ(renderer.EffectiveColor("_FillColor"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer.material().shader.name(), "Fill");
    renderer.sortingLayerName = "UI";
    renderer.sortingOrder = 13;
    EXPECT_EQ(object.GetComponent<Renderer>()->sortingLayerName, "UI");
}

}  // namespace
}  // namespace host
