/*
 * Checks the registry that lets animation events call component methods by name. Methods are
 * registered under a name and then invoked on an object, where each component of a fitting type
 * answers; type-level checks give the same answer without an object, but only through base links
 * told beforehand. The last test runs an animator to place event calls within the frame.
 */
#include "host/anim/NamedMethods.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/anim/Animator.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"

namespace host {
namespace {

using ::testing::ElementsAre;

std::vector<std::string>* g_Heard = nullptr;  // set by each test for its own run

// Its methods write through g_Heard without a check, so a test must point it at a live vector
// before invoking them.
class Base : public Component {
public:
    // Virtual, so the pointer registered as &Base::Shout runs Derived's version on a Derived
    // component.
    virtual void Shout() { g_Heard->push_back(name() + ":base"); }
    void Count(int n) { g_Heard->push_back("count " + std::to_string(n)); }
    // Cuts the text to three characters: 7 is written as 7.000000 and kept as 7.0.
    void Scale(float f) { g_Heard->push_back("scale " + std::to_string(f).substr(0, 3)); }
    void Say(const std::string& text) { g_Heard->push_back("say '" + text + "'"); }
};
class Derived : public Base {
public:
    void Shout() override { g_Heard->push_back(name() + ":derived"); }
    void Special() { g_Heard->push_back("special"); }
};
// Answers to no name, so it shows that components without the method are passed over.
class Other : public Component {};

TEST(NamedMethodsTest, CallsEveryAnsweringComponentOnceWithItsArgument) {
    std::vector<std::string> heard;
    g_Heard = &heard;
    Engine engine;
    auto& methods = NamedMethods::Current();
    methods.Register("Shout", &Base::Shout);
    methods.Register("Special", &Derived::Special);
    methods.Register("Count", &Base::Count);
    methods.Register("Scale", &Base::Scale);
    methods.Register("Say", &Base::Say);
    GameObject& unit = GameObject::Create("Unit");
    unit.AddComponent<Other>();
    // Derived is added before Base, and the expected list below relies on the calls following that
    // order.
    unit.AddComponent<Derived>();
    unit.AddComponent<Base>();

    EXPECT_EQ(methods.Invoke(unit, "Shout"), 2);       // a base type's registration reaches derived ones
    // Registered on Derived, so the plain Base component does not answer.
    EXPECT_EQ(methods.Invoke(unit, "Special"), 1);
    EXPECT_EQ(methods.Invoke(unit, "Count", 3), 2);
    EXPECT_EQ(methods.Invoke(unit, "Scale", 7), 2);    // an int reaches a float method
    EXPECT_EQ(methods.Invoke(unit, "Say", std::string("hi")), 2);
    EXPECT_EQ(methods.Invoke(unit, "Count"), 2);       // no argument: 0
    EXPECT_EQ(methods.Invoke(unit, "Nobody"), 0);
    EXPECT_THAT(heard, ElementsAre("Unit:derived", "Unit:base", "special", "count 3", "count 3", "scale 7.0",
                                   "scale 7.0", "say 'hi'", "say 'hi'", "count 0", "count 0"));
    EXPECT_TRUE(methods.HasReceiver(unit, methods.Id("Special")));
    EXPECT_EQ(methods.FindId("Nobody"), -1);
    // The vector is about to go out of scope, and the pointer must not outlive it.
    g_Heard = nullptr;
}

// Adds a second step below Base, so that a check has to follow more than one link.
class Leaf : public Derived {};

TEST(NamedMethodsTest, ATypeLevelCheckKnowsTheBasesItWasToldOf) {
    Engine engine;
    auto& methods = NamedMethods::Current();
    methods.Register("Count", &Base::Count);
    methods.Register("Special", &Derived::Special);
    const int count = methods.Id("Count");
    const int special = methods.Id("Special");
    EXPECT_TRUE(methods.TypeAnswers(typeid(Base), count));
    EXPECT_FALSE(methods.TypeAnswers(typeid(Derived), count)) << "not told of its base yet";
    // This link is told before the one from Derived to Base, so the chain must not depend on the
    // order of telling. The false answer above must not stick either.
    methods.Derives<Leaf, Derived>();
    methods.Derives<Derived, Base>();
    methods.Derives<Derived, Base>();  // told twice: once is kept
    EXPECT_TRUE(methods.TypeAnswers(typeid(Derived), count));
    EXPECT_TRUE(methods.TypeAnswers(typeid(Leaf), count)) << "through the chain of bases";
    EXPECT_TRUE(methods.TypeAnswers(typeid(Leaf), special));
    // Links lead from a type up to its bases, so a base does not answer for a method of its
    // derived type.
    EXPECT_FALSE(methods.TypeAnswers(typeid(Base), special));
    EXPECT_FALSE(methods.TypeAnswers(typeid(Other), count));
    // -1 is what FindId gives for an unknown name; it and an id past the registered ones must both
    // yield false.
    EXPECT_FALSE(methods.TypeAnswers(typeid(Base), -1));
    EXPECT_FALSE(methods.TypeAnswers(typeid(Base), 1000));
}

// Logs the phase of the frame each step runs in, to place the animation events among them.
class PhaseLog : public Component {
public:
    std::vector<std::string> lines;
    void Update() override { lines.push_back("Update"); }
    void LateUpdate() override { lines.push_back("LateUpdate"); }
    void Hit() { lines.push_back("Hit"); }
};

TEST(NamedMethodsTest, AnimationEventsFireBetweenUpdateAndLateUpdate) {
    EngineOptions options;
    // One frame then reaches the event at 0.5 s, so a single RunFrame shows all three phases.
    options.fixedStep = 0.5;
    Engine engine(options);
    NamedMethods::Current().Register("Hit", &PhaseLog::Hit);
    AnimatorControllerData data;
    data.name = "Blink";
    data.clips = {{"blink", 1.0f, true, {{0.5f, "Hit", {}}}}};
    AnimatorStateData state;
    state.name = "Blink";
    state.clip = "blink";
    // No default state is named, and the only state is expected to play from the first frame.
    data.states = {state};
    GameObject& star = GameObject::Create("Star");
    auto& log = star.AddComponent<PhaseLog>();
    star.AddComponent<Animator>(AnimatorController::Build(data));
    engine.RunFrame();
    EXPECT_THAT(log.lines, ElementsAre("Update", "Hit", "LateUpdate"));
}

}  // namespace
}  // namespace host
