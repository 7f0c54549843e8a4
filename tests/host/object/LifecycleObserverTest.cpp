/*
 * Pins down when a world's observer hears of changes to objects and components, relative to the
 * components' own steps. Components and observers write to one StepLog, so a single ordered list
 * shows who ran before whom. A test acts on objects and then compares log.Take(), which hands over
 * the lines since the last take and leaves the log empty for the next check. Activity changes are
 * told during the call that makes them, while the teardown of destroyed components waits for
 * engine.RunFrame().
 */
#include "host/object/LifecycleObserver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "host/engine/StepRecorder.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/ObserverHandle.h"
#include "host/object/internal/World.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using testing::StepLog;
using testing::StepRecorder;

// Writes what it hears to the same log as the components' steps, to place it among them.
class RecordingObserver : public LifecycleObserver {
public:
    // Keeps a reference to the log, so the log has to outlive the observer; the tests declare it
    // first.
    RecordingObserver(StepLog& log, std::string id) : m_Log(log), m_Id(std::move(id)) {}
    void OnComponentEnabled(Component& c) override { Hear("enabled " + Id(c)); }
    void OnComponentDisabled(Component& c) override { Hear("disabled " + Id(c)); }
    void OnObjectActivated(GameObject& o) override { Hear("activated " + o.name()); }
    void OnObjectDeactivated(GameObject& o) override { Hear("deactivated " + o.name()); }
    void OnObjectDestroyed(GameObject& o) override {
        // At the mark: already destroyed, still whole.
        Hear("destroyed " + o.name() + (o.IsDestroyed() ? "" : " (alive?)") + " with " +
             std::to_string(o.components().size()));
    }
    void OnObjectRespawned(GameObject& o) override { Hear("respawned " + o.name()); }
    void OnComponentDestroyed(Component& c) override { Hear("component destroyed " + Id(c)); }
    std::function<void()> onHear;

private:
    // The cast is unchecked: a component of another type in an observed world would make this
    // undefined behaviour, so these tests add StepRecorder components only.
    static std::string Id(Component& c) { return static_cast<StepRecorder&>(c).id(); }
    // The line is written before onHear runs, so a hook that throws or changes the subscriptions
    // still leaves proof that this observer was reached.
    void Hear(const std::string& what) {
        m_Log.Add(m_Id + ": " + what);
        if (onHear) onHear();
    }
    StepLog& m_Log;
    std::string m_Id;
};

TEST(LifecycleObserverTest, HearsEachChangeAtItsPlace) {
    StepLog log;
    Engine engine;
    RecordingObserver observer(log, "o");
    const ObserverHandle handle = engine.world().AddObserver(observer);
    GameObject& parent = GameObject::Create("parent");
    parent.AddComponent<StepRecorder>(log, "p");
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<StepRecorder>(log, "c");
    GameObject& off = GameObject::Create("off", &parent.transform());
    off.SetActive(false);
    // An observer hears of a component after its own OnEnable has run. Creating an active object
    // is not told as an activation, so "off" appears only through its SetActive(false).
    EXPECT_THAT(log.Take(), ElementsAre("p.Awake", "p.OnEnable", "o: enabled p", "c.Awake", "c.OnEnable",
                                        "o: enabled c", "o: deactivated off"));

    parent.SetActive(false);  // "off" was inactive already: nothing changes for it
    // The whole subtree's objects are told first, parent before child, and then the components are
    // switched off one by one, each followed by its own notice.
    EXPECT_THAT(log.Take(), ElementsAre("o: deactivated parent", "o: deactivated child", "p.OnDisable",
                                        "o: disabled p", "c.OnDisable", "o: disabled c"));
    parent.SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("o: activated parent", "o: activated child", "p.OnEnable", "o: enabled p",
                                        "c.OnEnable", "o: enabled c"));

    parent.NewGeneration();
    EXPECT_THAT(log.Take(), ElementsAre("o: respawned parent"));

    Destroy(parent);
    // Destroy marks the subtree within the call, and the observer can still count the components:
    // one each on parent and child, none on "off".
    EXPECT_THAT(log.Take(), ElementsAre("o: destroyed parent with 1", "o: destroyed child with 1", "o: destroyed off with 0"));
    engine.RunFrame();
    // Teardown at the frame's end brings no "component destroyed" line here, because the
    // components go with their objects; that notice belongs to a component destroyed on its own.
    EXPECT_THAT(log.Take(), ElementsAre("p.OnDisable", "o: disabled p", "p.OnDestroy", "c.OnDisable", "o: disabled c",
                                        "c.OnDestroy"));
}

TEST(LifecycleObserverTest, AComponentDestroyedOnItsOwnIsHeardAtTheFrameEnd) {
    StepLog log;
    Engine engine;
    RecordingObserver observer(log, "o");
    const ObserverHandle handle = engine.world().AddObserver(observer);
    GameObject& object = GameObject::Create("object");
    auto& component = object.AddComponent<StepRecorder>(log, "k");
    // Drops the lines from creation, so that the next check shows what Destroy alone causes.
    log.Take();
    Destroy(component);
    EXPECT_TRUE(log.Take().empty()) << "nothing runs at the call";
    engine.RunFrame();
    // The notice comes last, after the component's own OnDisable and OnDestroy.
    EXPECT_THAT(log.Take(), ElementsAre("k.OnDisable", "o: disabled k", "k.OnDestroy", "o: component destroyed k"));
    EXPECT_TRUE(object.components().empty());
}

TEST(LifecycleObserverTest, DeliveryFollowsSubscriptionOrderFromASnapshot) {
    StepLog log;
    Engine engine;
    RecordingObserver first(log, "first"), second(log, "second"), late(log, "late");
    // Both handles exist before the hook because it captures them by reference; lateHandle starts
    // inactive, which makes the hook subscribe "late" just once.
    ObserverHandle secondHandle;
    ObserverHandle lateHandle;
    const ObserverHandle firstHandle = engine.world().AddObserver(first);
    secondHandle = engine.world().AddObserver(second);
    first.onHear = [&] {
        secondHandle.Reset();  // removed mid-delivery: hears nothing more
        if (!lateHandle.active()) lateHandle = engine.world().AddObserver(late);  // from the next delivery on
    };
    GameObject& object = GameObject::Create("x");
    object.SetActive(false);
    object.SetActive(true);
    // The first delivery reaches neither "second", removed before its turn, nor "late", which was
    // added after the snapshot was taken. The second delivery finds first and late subscribed.
    EXPECT_THAT(log.Take(), ElementsAre("first: deactivated x", "first: activated x", "late: activated x"));
}

TEST(LifecycleObserverTest, AThrowingObserverIsLoggedAndTheOthersStillHear) {
    StepLog log;
    Engine engine;
    RecordingObserver thrower(log, "t"), after(log, "a");
    // Throws an int, which a handler for std::exception would not catch, so delivery has to
    // contain exceptions of any type.
    thrower.onHear = [] { throw 1; };
    const ObserverHandle h1 = engine.world().AddObserver(thrower);
    const ObserverHandle h2 = engine.world().AddObserver(after);
    GameObject::Create("x").SetActive(false);
    EXPECT_THAT(log.Take(), ElementsAre("t: deactivated x", "a: deactivated x"));
}

TEST(LifecycleObserverTest, AHandleMayOutliveTheWorld) {
    StepLog log;
    RecordingObserver observer(log, "o");
    // Declared outside the inner scope so that it is still there once the engine and its world are
    // gone.
    ObserverHandle handle;
    {
        Engine engine;
        handle = engine.world().AddObserver(observer);
        EXPECT_TRUE(handle.active());
    }
    EXPECT_FALSE(handle.active());
    // Resetting a handle whose world has ended must do nothing harmful.
    handle.Reset();
}

}  // namespace
}  // namespace host
