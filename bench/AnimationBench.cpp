// The host's share of a battle frame: animated units and moving bullets, beside an idle frame
// of as many bare components. Allocations are counted over the measured frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "SteadyFrames.h"

#include "host/anim/Animator.h"
#include "host/anim/NamedMethods.h"
#include "host/anim/SkeletalAnimation.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"
#include "host/tween/Tweens.h"

namespace {

constexpr int kUnits = 30;
constexpr int kBullets = 100;
// In 600 frames each unit sets 15 attack triggers and switches running at least six times.
constexpr int kWarmUpFrames = 600;

// The parts are tied together by name: states name clips, transitions name states and parameters.
// The parameter names must also match the ids BenchUnit looks up, and the event names the methods
// BuildBattle registers.
host::AnimatorControllerData UnitController() {
    using P = host::AnimatorParameterType;
    host::AnimatorControllerData d;
    d.name = "BenchUnit";
    d.defaultState = "Idle";
    d.parameters = {{"Attack", P::Trigger, 0}, {"GetHit", P::Trigger, 0}, {"IsRunning", P::Bool, 0},
                    {"AttackSpeed", P::Float, 1}};
    d.clips = {{"idle", 1.0f, true, {}},
               {"run", 0.5f, true, {}},
               {"attack", 0.6f, false, {{0.3f, "Hit", {}}, {0.55f, "End", {}}}},
               {"gethit", 0.2f, false, {}}};
    host::AnimatorStateData idle, run, attack, hit;
    idle.name = "Idle", idle.clip = "idle";
    run.name = "Run", run.clip = "run";
    // BenchUnit does not set AttackSpeed, so it keeps the 1 given above.
    attack.name = "Attack", attack.clip = "attack", attack.speedParameter = "AttackSpeed";
    hit.name = "GetHit", hit.clip = "gethit";
    d.states = {idle, run, attack, hit};
    host::AnimatorTransitionData toAttack, toHit, toRun, toIdle;
    toAttack.to = "Attack", toAttack.trigger = "Attack";
    // Units set GetHit every 7 frames; without notFrom a hit could cut an attack off before its
    // events.
    toHit.to = "GetHit", toHit.trigger = "GetHit", toHit.notFrom = {"Attack"};
    // Run and Idle lead to each other on opposite values of one Bool, so the two conditions cannot
    // both hold in a frame.
    toRun.from = {"Idle"}, toRun.to = "Run", toRun.conditions = {{"IsRunning", host::AnimatorConditionData::Mode::IsTrue, 0}};
    toIdle.from = {"Run"}, toIdle.to = "Idle", toIdle.conditions = {{"IsRunning", host::AnimatorConditionData::Mode::IsFalse, 0}};
    d.transitions = {toAttack, toHit, toRun, toIdle};
    return d;
}

// Built once and shared by all the units, hence the pointer to const.
std::shared_ptr<const host::SkeletalModelData> UnitModel() {
    auto data = std::make_shared<host::SkeletalModelData>();
    data->name = "BenchUnit";
    data->skins = {"1", "2"};
    data->animations = {{"Idle", 1.0f, {{0.5f, "step", 0, 0.0f, ""}}}};
    return data;
}

// Drives its animator as a fighting unit does: runs, attacks, takes hits, flashes.
class BenchUnit : public host::Component {
public:
    // BuildBattle sets both pointers before the first frame, and Update relies on that. They point
    // to components on the child object and do not own them.
    host::Animator* animator = nullptr;
    host::MeshRenderer* renderer = nullptr;
    // Kept as a member so that Update overwrites the same two properties instead of building a
    // block each frame.
    host::MaterialPropertyBlock block;
    int frame = 0;
    int hits = 0;
    void Update() override {
        ++frame;
        if (frame % 40 == 0) animator->SetTrigger(Attack());
        if (frame % 7 == 0) animator->SetTrigger(GetHit());
        // Running flips every 90 frames: on at 90, off at 180, on at 270.
        if (frame % 90 == 0) animator->SetBool(IsRunning(), (frame / 90) % 2 == 1);
        // The flash shows on one frame in four, so the value handed to the renderer keeps
        // changing.
        block.SetFloat("_FillPhase", frame % 4 == 0 ? 1.0f : 0.0f);
        block.SetColor("_FillColor", {1, 0, 0, 1});
        renderer->SetPropertyBlock(block);
    }
    static int Attack() {
        // The static looks the name up on the first call; later frames reuse the id, which keeps
        // the string lookup out of the measured work.
        static const int id = host::Animator::StringToId("Attack");
        return id;
    }
    static int GetHit() {
        static const int id = host::Animator::StringToId("GetHit");
        return id;
    }
    static int IsRunning() {
        static const int id = host::Animator::StringToId("IsRunning");
        return id;
    }
};

// Hears the animation events on the animator's object.
class BenchRelay : public host::Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
    // Empty, but registered under the clip's "End" event, so that the event has a method to reach.
    void End() {}
};

class BenchBullet : public host::Component {
public:
    float speed = 5.0f;
    void Update() override {
        host::Vector3 p = transform().position();
        p.x += speed * host::Time::deltaTime();
        // Jumps back to 0 and drops the overshoot. The speeds set in BuildBattle are positive, so
        // no test for the left edge is needed.
        if (p.x > 10.24f) p.x = 0.0f;
        transform().SetPosition(p);
    }
};

class Bare : public host::Component {};

// Each unit is a parent carrying the driver and a child carrying the animator, renderer, skeleton
// and relay. The relay has to share the animator's object to hear its events.
void BuildBattle() {
    auto& methods = host::NamedMethods::Current();
    methods.Register("Hit", &BenchRelay::Hit);
    methods.Register("End", &BenchRelay::End);
    const auto controller = host::AnimatorController::Build(UnitController());
    const auto model = UnitModel();
    for (int i = 0; i < kUnits; ++i) {
        auto& unit = host::GameObject::Create("Unit");
        auto& body = host::GameObject::Create("Model", &unit.transform());
        auto& driver = unit.AddComponent<BenchUnit>();
        driver.animator = &body.AddComponent<host::Animator>(controller);
        driver.renderer = &body.AddComponent<host::MeshRenderer>();
        body.AddComponent<host::SkeletalAnimation>(model).SetAnimation(0, "Idle", true);
        // Unit 0 sets its first attack on its 40th Update, unit 10 on its 30th.
        driver.frame = i;  // units out of step, as in a fight
        body.AddComponent<BenchRelay>();
    }
    for (int i = 0; i < kBullets; ++i) {
        auto& bullet = host::GameObject::Create("Bullet");
        // Gives speeds from 3 to 9, so the bullets do not wrap together.
        bullet.AddComponent<BenchBullet>().speed = 3.0f + static_cast<float>(i % 7);
        bullet.transform().SetPosition({static_cast<float>(i) * 0.1f, 1.0f, 0.0f});
    }
}

// As many components as the battle frame has (five per unit, one per bullet), all idle.
void BuildIdle() {
    // Keeps the object tree as well as the component count: 160 objects and 250 components, as in
    // BuildBattle. Change both builders together, or the two benchmarks stop being comparable.
    for (int i = 0; i < kUnits; ++i) {
        auto& unit = host::GameObject::Create("Unit");
        auto& body = host::GameObject::Create("Model", &unit.transform());
        unit.AddComponent<Bare>();
        for (int c = 0; c < 4; ++c) body.AddComponent<Bare>();
    }
    for (int i = 0; i < kBullets; ++i) host::GameObject::Create("Bullet").AddComponent<Bare>();
}

// The scene builder is a template argument, so both benchmarks share the same setup and measuring.
// The engine is made before Build runs, since Build fills it with objects. Console logging is off
// meanwhile, so that printing does not distort the times.
template <void (*Build)()>
void RunFrames(benchmark::State& state) {
    host::Log::SetConsoleEnabled(false);
    host::Engine engine;
    Build();
    MeasureSteadyFrames(state, engine, kWarmUpFrames);
    host::Log::SetConsoleEnabled(true);
}

void BM_BattleFrame30AnimatedUnits100Bullets(benchmark::State& state) { RunFrames<BuildBattle>(state); }
BENCHMARK(BM_BattleFrame30AnimatedUnits100Bullets);

void BM_IdleFrameSameComponentCount(benchmark::State& state) { RunFrames<BuildIdle>(state); }
BENCHMARK(BM_IdleFrameSameComponentCount);

}  // namespace

namespace {

// Tweens made, finished and killed every frame (cards flying, icons despawned mid-flight).
class TweenChurn : public host::Component {
public:
    // Must be filled before the first Update, which takes remainders by its size. The pointers do
    // not own the icons.
    std::vector<host::GameObject*> icons;
    bool tweens = true;
    int frame = 0;
    void Update() override {
        ++frame;
        host::GameObject& icon = *icons[static_cast<std::size_t>(frame) % icons.size()];
        if (!icon.activeSelf()) icon.SetActive(true);
        if (tweens) host::Tweens::Move(icon.transform(), {1, 2, 0}, 0.25f).SetEase(host::Ease::InQuad);
        // Turns off the icon whose turn comes seven frames later: with 100 icons, frame 3 turns
        // off icon 10 and frame 10 turns it on again. This keeps activations going in both
        // variants.
        if (frame % 3 == 0) icons[static_cast<std::size_t>(frame + 7) % icons.size()]->SetActive(false);
    }
};

void BM_TweenChurn(benchmark::State& state) {
    host::Engine engine;
    auto& churn = host::GameObject::Create("Churn").AddComponent<TweenChurn>();
    churn.tweens = state.range(0) != 0;
    for (int i = 0; i < 100; ++i) churn.icons.push_back(&host::GameObject::Create("Icon"));
    MeasureSteadyFrames(state, engine, kWarmUpFrames);
    // Read once after the measuring: the tweens still active then, not a rate per frame.
    state.counters["tweens"] = host::Tweens::ActiveCount();
}
// Argument 0: the same activations without tweens, to tell their allocations apart.
BENCHMARK(BM_TweenChurn)->Arg(1)->Arg(0);

}  // namespace
