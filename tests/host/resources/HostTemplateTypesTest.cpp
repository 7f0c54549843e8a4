/*
 * Loads JSON templates that use the host's own component types and checks that the authored
 * values, assets and layer rules arrive in the live objects. The fixture puts an animator
 * controller and a skeletal model into Resources, templates refer to them by name, and Instantiate
 * builds the objects to inspect. Further tests run an animation event into a component method,
 * feed in broken assets to see how the error is worded, and read the layer collision matrix
 * through the template index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/anim/Animator.h"
#include "host/anim/SkeletalAnimation.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/render/LineRenderer.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/resources/Resources.h"
#include "host/resources/TemplateError.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/tween/TweenAnimation.h"

namespace host {
namespace {

using ::testing::HasSubstr;

// The one transition lists no source state, only "notFrom", so the trigger leads to Attack from
// Idle but cannot restart Attack from itself. The "attack" clip carries an event at 0.25 s that
// calls a method by the name "Play".
constexpr const char* kController = R"({"controller": {
  "name": "Unit", "defaultState": "Idle",
  "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "AttackSpeed", "type": "Float", "default": 1}],
  "clips": [{"name": "idle", "length": 1, "loop": true},
            {"name": "attack", "length": 0.5, "events": [{"time": 0.25, "method": "Play"}]}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Attack", "clip": "attack", "speedParameter": "AttackSpeed"}],
  "transitions": [{"to": "Attack", "trigger": "Attack", "notFrom": ["Attack"]}]}})";

constexpr const char* kModel = R"({"model": {"name": "Boss", "skins": ["1", "2"],
  "animations": [{"name": "Idle", "duration": 1, "events": [{"time": 0.5, "name": "Step", "int": 3}]}]}})";

// The names "Unit" and "Boss" in the Animator and SkeletalAnimation fields stand for the resources
// "animators/Unit" and "models/Boss". Both must be added before this text is loaded, because a
// missing asset makes the load throw.
constexpr const char* kUnit = R"({"templates": [{"name": "Unit", "root": {
  "layer": 9,
  "components": [
    {"type": "Rigidbody2D", "fields": {"mass": 5, "gravityScale": 0.5, "bodyType": "Dynamic"}},
    {"type": "BoxCollider2D", "fields": {"size": [0.5, 1], "offset": [0, 0.5], "friction": 0, "isTrigger": true}},
    {"type": "Animator", "fields": {"controller": "Unit"}},
    {"type": "TweenAnimation", "fields": {"kind": "Scale", "ease": "OutBack", "endValue": [2, 2, 1],
                                          "duration": 0.5, "autoPlay": false, "loopType": "Yoyo"}},
    {"type": "SpriteRenderer", "fields": {"sprite": "unit_1", "sortingLayerName": "Unit", "sortingOrder": 3,
                                          "color": "#FF0000", "flipX": true}}],
  "children": [
    {"name": "Model", "components": [{"type": "SkeletalAnimation", "fields": {"model": "Boss", "timeScale": 2}},
                                     {"type": "MeshRenderer", "fields": {"shader": "Skeleton", "sortingOrder": 4}}]},
    {"name": "Aim", "components": [{"type": "CircleCollider2D", "fields": {"radius": 0.25, "enabled": false}},
                                   {"type": "LineRenderer", "fields": {"positions": [[0, 0], [1, 2, 0]],
                                                                       "mainTexture": "laser"}}]}]}}]})";

class HostTemplateTypesTest : public ::testing::Test {
protected:
    // Static, because it is called to initialise the engine member, before the fixture is fully
    // constructed. A step of 0.125 s is exact in binary, so adding up steps brings no rounding
    // near the event time.
    static EngineOptions Options() {
        EngineOptions options;
        options.fixedStep = 0.125;
        return options;
    }
    // Runs after the engine member is constructed and before the test body, so the assets go to
    // this test's engine and are in place for its first load.
    void SetUp() override {
        Resources::AddText("animators/Unit", kController);
        Resources::AddText("models/Boss", kModel);
    }
    Engine engine{Options()};
};

TEST_F(HostTemplateTypesTest, TheFacilitiesComponentsTakeTheirAuthoredValues) {
    TemplateLoader::Load("templates/Units", kUnit);
    GameObject& unit = Instantiate(*Templates::Find("Unit"));

    const Rigidbody2D& body = *unit.GetComponent<Rigidbody2D>();
    EXPECT_EQ(body.mass, 5.0f);
    EXPECT_EQ(body.gravityScale, 0.5f);
    const BoxCollider2D& box = *unit.GetComponent<BoxCollider2D>();
    EXPECT_EQ(box.size, (Vector2{0.5f, 1.0f}));
    EXPECT_EQ(box.offset, (Vector2{0.0f, 0.5f}));
    EXPECT_TRUE(box.isTrigger);
    EXPECT_EQ(box.friction, 0.0f);
    // The collider has no layer field of its own in the template; the 9 comes from the "layer" of
    // the object it sits on.
    EXPECT_EQ(box.layer(), 9);

    GameObject& aim = unit.transform().Find("Aim")->gameObject();
    const CircleCollider2D& circle = *aim.GetComponent<CircleCollider2D>();
    EXPECT_EQ(circle.radius, 0.25f);
    EXPECT_FALSE(circle.enabled());
    // Aim has no Rigidbody2D, so its collider attaches to the one on the parent object, even
    // though the collider itself is disabled.
    EXPECT_EQ(circle.attachedRigidbody(), &body);
    LineRenderer& line = *aim.GetComponent<LineRenderer>();
    EXPECT_EQ(line.positionCount(), 2u);
    EXPECT_EQ(line.GetPosition(1), (Vector3{1, 2, 0}));
    EXPECT_EQ(line.material().mainTexture().name(), "laser");

    const SpriteRenderer& sprite = *unit.GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite.sprite.name(), "unit_1");
    EXPECT_EQ(sprite.sortingLayerName, "Unit");
    EXPECT_EQ(sprite.sortingOrder, 3);
    // "#FF0000" gives no alpha digits, and the colour then counts as opaque, with alpha 1.
    EXPECT_EQ(sprite.color(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(sprite.flipX);

    GameObject& model = unit.transform().Find("Model")->gameObject();
    SkeletalAnimation& skeleton = *model.GetComponent<SkeletalAnimation>();
    EXPECT_TRUE(skeleton.valid());
    // The template names no skin, so the model starts with the first one it lists.
    EXPECT_EQ(skeleton.skin(), "1");
    EXPECT_EQ(skeleton.timeScale, 2.0f);
    EXPECT_TRUE(skeleton.SetSkin("2"));
    ASSERT_NE(skeleton.SetAnimation(0, "Idle", true), nullptr);
    EXPECT_EQ(model.GetComponent<MeshRenderer>()->material().shader.name(), "Skeleton");

    const TweenAnimation& tween = *unit.GetComponent<TweenAnimation>();
    EXPECT_EQ(tween.kind, TweenAnimationKind::Scale);
    EXPECT_EQ(tween.ease, Ease::OutBack);
    EXPECT_EQ(tween.loopType, LoopType::Yoyo);
    // "autoPlay" is false in the template, so creating the object must not start the tween. The
    // event test below relies on this.
    EXPECT_FALSE(tween.isPlaying());
}

TEST_F(HostTemplateTypesTest, AnAnimationEventReachesATemplateDeclaredMethodThroughTheOneRegistry) {
    TemplateLoader::Load("templates/Units", kUnit);
    GameObject& unit = Instantiate(*Templates::Find("Unit"));
    Animator& animator = *unit.GetComponent<Animator>();
    ASSERT_NE(animator.controller(), nullptr);
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.SetTrigger("Attack");
    // Three steps of 0.125 s make 0.375 s, which is past the event at 0.25 s but short of the
    // clip's end at 0.5 s.
    engine.RunFrames(3);  // the clip passes 0.25 s: its "Play" event starts the authored tween
    EXPECT_EQ(animator.currentState(), "Attack");
    // Nothing in the template ties the tween to the animator. The event carries only the name
    // "Play", which is looked up among the methods declared for component types.
    EXPECT_TRUE(unit.GetComponent<TweenAnimation>()->isPlaying());

    GameObject& second = Instantiate(*Templates::Find("Unit"));
    EXPECT_EQ(second.GetComponent<Animator>()->controller(), animator.controller()) << "read once, shared";
}

// One broken controller and the fragment its error must contain. A null text means that no
// resource is added, which gives the missing-asset case.
struct BadAsset {
    const char* path;
    const char* text;
    const char* reason;
};

TEST_F(HostTemplateTypesTest, AMissingOrBrokenAssetIsTheTemplatesErrorNamingTheAssetField) {
    // The missing-asset case has to come first: the cases share one engine and one path, and once
    // a text has been added the resource exists. Each later case replaces the text of the one
    // before, so a controller must not be kept from a failed read.
    const BadAsset cases[] = {
        {"animators/Other", nullptr, "\"animators/Other\": no such resource"},
        {"animators/Other", R"({"controller": {"name": "Other", "states": [{"name": "A", "clip": "none"}]}})",
         "\"animators/Other\", field \"controller\""},
        {"animators/Other", R"({"controller": {"name": "Other", "clips": [{"name": "a", "loop": 1}]}})",
         "\"animators/Other\", field \"controller.clips[0].loop\": is not a flag"},
        {"animators/Other", R"({"controller": {"name": "Other", "parameters": [{"name": "p", "type": "Int"}]}})",
         "field \"controller.parameters[0].type\": is not a parameter type"},
    };
    for (const BadAsset& bad : cases) {
        SCOPED_TRACE(bad.reason);
        if (bad.text != nullptr) Resources::AddText(bad.path, bad.text);
        try {
            TemplateLoader::Load("templates/Bad", R"({"templates": [{"name": "A", "root": {
                "components": [{"type": "Animator", "fields": {"controller": "Other"}}]}}]})");
            // Reached only if the load did not throw. ADD_FAILURE records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "loaded";
        } catch (const TemplateError& error) {
            EXPECT_EQ(error.object(), "A");
            // The error points at the template field that asked for the asset, while the place
            // inside the asset, such as "controller.clips[0].loop", is given in the reason.
            EXPECT_EQ(error.field(), "Animator.controller");
            EXPECT_THAT(error.reason(), HasSubstr(bad.reason));
        }
    }
    try {
        TemplateLoader::Load("templates/Bad", R"({"templates": [{"name": "B", "root": {
            "components": [{"type": "SkeletalAnimation", "fields": {"model": "Gone"}}]}}]})");
        ADD_FAILURE() << "loaded";
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.field(), "SkeletalAnimation.model");
        EXPECT_THAT(error.reason(), HasSubstr("\"models/Gone\": no such resource"));
    }
}

TEST_F(HostTemplateTypesTest, TheIndexSetsTheLayerMatrix) {
    Resources::AddText("templates/Index", R"({"files": [], "layerMatrix": "physics/Layers"})");
    // An "ignore" pair may mix layer names from "layers" with plain numbers, so ["Bullet", 12]
    // means layers 10 and 12.
    Resources::AddText("physics/Layers", R"({"layers": {"Unit": 9, "Bullet": 10},
        "ignore": [["Unit", "Unit"], ["Bullet", 12]]})");
    TemplateLoader::LoadIndex();
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 9));
    // Asked in the reverse of the authored order, since ignoring a pair holds both ways round.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(12, 10));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 10));
}

TEST_F(HostTemplateTypesTest, ABadLayerMatrixIsLoggedAndSetsNothing) {
    // Capture starts before LoadIndex, because a bad matrix is reported only through the log and
    // does not throw.
    LogCapture log;
    Resources::AddText("templates/Index", R"({"files": [], "layerMatrix": "physics/Layers"})");
    // The first pair is valid and the second names the undeclared "Coin". Applying pairs while
    // reading them would leave layer 9 ignoring itself after a failed load.
    Resources::AddText("physics/Layers", R"({"layers": {"Unit": 9}, "ignore": [["Unit", "Unit"], ["Unit", "Coin"]]})");
    TemplateLoader::LoadIndex();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 9)) << "checked whole before any pair is set";
    EXPECT_TRUE(log.Contains("\"physics/Layers\", field \"ignore[1][1]\": names no layer", LogLevel::Error));
}

}  // namespace
}  // namespace host
