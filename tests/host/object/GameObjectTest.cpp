/*
 * Checks the life of objects and components: activation, destruction, lookup, reparenting and the
 * handles that tell whether a target is still there. StepRecorder components write each lifecycle
 * step to the fixture's log, and a test calls Take to drop earlier lines before the action it
 * examines. Changes of activity run their steps at once. Destruction has two stages: the target is
 * marked and its handles go dead immediately, while OnDisable, OnDestroy and the removal wait for
 * the end of the frame.
 */
#include "host/object/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/engine/StepRecorder.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/Ref.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::StepLog;
using testing::StepRecorder;

using GameObjectTest = testing::RecorderTest;

TEST_F(GameObjectTest, DeactivatingAndReactivatingRunsOnlyDisableAndEnable) {
    auto& object = GameObject::Create("a");
    object.AddComponent<StepRecorder>(log, "a");
    // Uses up Start, so the later lines show that reactivation does not run it again.
    engine.RunFrame();
    log.Take();

    object.SetActive(false);
    EXPECT_THAT(log.Take(), ElementsAre("a.OnDisable"));
    engine.RunFrame();
    EXPECT_THAT(log.Take(), IsEmpty());
    object.SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("a.OnEnable"));
    engine.RunFrame();
    // Frame 2 passed while the object was inactive, hence the jump to 3.
    EXPECT_THAT(log.Take(), ElementsAre("a.Update@3", "a.LateUpdate"));
}

TEST_F(GameObjectTest, InactiveObjectAwakesWhenFirstActivated) {
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The child's own flag stays true; only the parent keeps it inactive, so its Awake has to wait
    // until the parent is activated.
    auto& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<StepRecorder>(log, "child");
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    engine.RunFrame();
    EXPECT_THAT(log.Take(), IsEmpty());

    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_THAT(log.Take(), ElementsAre("child.Awake", "child.OnEnable"));
}

TEST_F(GameObjectTest, DisabledComponentAwakesButIsNotEnabled) {
    auto& object = GameObject::Create("a");
    object.SetActive(false);
    auto& recorder = object.AddComponent<StepRecorder>(log, "a");
    // Disabled before its first activation: Awake runs regardless, but OnEnable and Start are held
    // back until the component is enabled.
    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("a.Awake"));
    engine.RunFrame();
    EXPECT_THAT(log.Take(), IsEmpty());
    recorder.SetEnabled(true);
    engine.RunFrame();
    EXPECT_THAT(log.Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update@2", "a.LateUpdate"));
}

TEST_F(GameObjectTest, EveryAwakeOfAnActivationRunsBeforeAnyOnEnable) {
    auto& parent = GameObject::Create("p");
    parent.SetActive(false);
    parent.AddComponent<StepRecorder>(log, "p");
    GameObject::Create("c", &parent.transform()).AddComponent<StepRecorder>(log, "c");
    // Activation goes over the subtree twice, first for Awake and then for OnEnable, with the
    // parent ahead of the child each time. An OnEnable can therefore count on every Awake in the
    // subtree being done.
    parent.SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("p.Awake", "c.Awake", "p.OnEnable", "c.OnEnable"));
}

TEST_F(GameObjectTest, ObjectDestroyedDuringAFrameGetsNoFurtherStep) {
    auto& first = GameObject::Create("first").AddComponent<StepRecorder>(log, "first");
    auto& victim = GameObject::Create("victim");
    victim.AddComponent<StepRecorder>(log, "victim");
    auto& child = GameObject::Create("child", &victim.transform());
    child.AddComponent<StepRecorder>(log, "child");
    Ref<GameObject> victimRef(victim);
    Ref<StepRecorder> childRecorder(child.GetComponent<StepRecorder>());
    engine.RunFrame();
    log.Take();

    // Runs in the middle of the update pass, before the victim's turn. The objects still exist
    // here, so asking them IsDestroyed is valid although both handles already read as gone.
    first.onUpdate = [&](StepRecorder&) {
        Destroy(victim);
        EXPECT_TRUE(victim.IsDestroyed());
        EXPECT_TRUE(child.IsDestroyed());
        EXPECT_FALSE(victimRef.IsAlive());
        EXPECT_EQ(childRecorder.Get(), nullptr);
    };
    engine.RunFrame();
    // Neither victim nor child gets an Update or LateUpdate; their closing steps follow the last
    // LateUpdate, parent before child.
    EXPECT_THAT(log.Take(), ElementsAre("first.Update@2", "first.LateUpdate", "victim.OnDisable", "victim.OnDestroy",
                                        "child.OnDisable", "child.OnDestroy"));
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 1u);
}

// A tutorial takes off the canvas and raycaster it put on a button: the object lives on.
TEST_F(GameObjectTest, DestroyingAComponentEndsItAtTheFrameEndWithItsSteps) {
    auto& object = GameObject::Create("button");
    auto& keeper = object.AddComponent<StepRecorder>(log, "keeper");
    auto& added = object.AddComponent<StepRecorder>(log, "added");
    Ref<StepRecorder> handle(added);
    Ref<Component> baseHandle(added);
    engine.RunFrame();
    log.Take();

    keeper.onUpdate = [&](StepRecorder&) {
        Destroy(added);
        Destroy(added);  // twice is harmless
        EXPECT_TRUE(added.IsDestroyed());
        EXPECT_FALSE(handle.IsAlive());
        EXPECT_FALSE(baseHandle.IsAlive());
        EXPECT_EQ(object.GetComponents<StepRecorder>(), std::vector<StepRecorder*>{&keeper});
        // The hook must not run again, because the component it captured by reference is removed
        // at the end of this frame. It stays the last statement, as the assignment discards the
        // callable being run.
        keeper.onUpdate = {};
    };
    engine.RunFrame();
    EXPECT_THAT(log.Take(), ElementsAre("keeper.Update@2", "keeper.LateUpdate", "added.OnDisable", "added.OnDestroy"));
    EXPECT_EQ(object.components().size(), 1u);
    EXPECT_FALSE(object.IsDestroyed());
    EXPECT_EQ(object.GetComponent<StepRecorder>(), &keeper);
    engine.RunFrame();
    EXPECT_THAT(log.Take(), ElementsAre("keeper.Update@3", "keeper.LateUpdate"));

    // A handle to a component reads its object's end and respawn as its own.
    Ref<StepRecorder> keeperHandle(keeper);
    // The object lives on, yet handles made before this call go dead, including those to its
    // components. One made afterwards is valid until the object is destroyed.
    object.NewGeneration();
    EXPECT_FALSE(keeperHandle.IsAlive());
    Ref<StepRecorder> fresh(keeper);
    Destroy(object);
    EXPECT_FALSE(fresh.IsAlive());
}

// The lookup's table answers for base classes and forgets on every change of the set.
TEST_F(GameObjectTest, ComponentLookupsFollowAddsAndDestroysThroughBaseClasses) {
    struct Base : Component {};
    struct Derived : Base {};
    auto& object = GameObject::Create("o");
    EXPECT_EQ(object.GetComponent<Base>(), nullptr);
    auto& derived = object.AddComponent<Derived>();
    EXPECT_EQ(object.GetComponent<Base>(), &derived) << "a miss is not kept past an add";
    EXPECT_EQ(object.GetComponent<Derived>(), &derived);
    auto& second = object.AddComponent<Base>();
    // Both components match Base, and the one added first wins.
    EXPECT_EQ(object.GetComponent<Base>(), &derived);
    Destroy(derived);
    EXPECT_EQ(object.GetComponent<Base>(), &second);
    EXPECT_EQ(object.GetComponent<Derived>(), nullptr);
    // The destroyed component is actually removed in this frame, and the lookup must not bring
    // back a stale answer.
    engine.RunFrame();
    EXPECT_EQ(object.GetComponent<Base>(), &second);
}

TEST_F(GameObjectTest, DestroyTwiceAndDestroyFromOnDestroyAreSafe) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    auto& recorder = a.AddComponent<StepRecorder>(log, "a");
    b.AddComponent<StepRecorder>(log, "b");
    // Destroys b while the end of the frame is already tearing a down, so the teardown has to pick
    // up targets added as it goes.
    recorder.onDestroy = [&](StepRecorder&) { Destroy(b); };
    // Since a is marked before its first frame it never gets Start or Update, but it was awake and
    // enabled and so still gets OnDisable and OnDestroy.
    Destroy(a);
    Destroy(a);
    log.Take();
    engine.RunFrame();
    // b is destroyed only at the frame's end, after its steps of the frame.
    EXPECT_THAT(log.Take(), ElementsAre("b.Start", "b.Update@1", "b.LateUpdate", "a.OnDisable", "a.OnDestroy",
                                        "b.OnDisable", "b.OnDestroy"));
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 0u);
}

TEST_F(GameObjectTest, ChildrenGivenToADestroyedParentGoWithIt) {
    auto& parent = GameObject::Create("parent");
    auto& moved = GameObject::Create("moved");
    Destroy(parent);
    // The parent is marked but not yet removed, so its transform can still be used. Creating a
    // child under it and moving one there both pass the mark on immediately.
    auto& made = GameObject::Create("made", &parent.transform());
    moved.transform().SetParent(&parent.transform());
    EXPECT_TRUE(made.IsDestroyed());
    EXPECT_TRUE(moved.IsDestroyed());
    engine.RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 0u);
}

TEST_F(GameObjectTest, DeactivatingALaterComponentDuringUpdateSkipsIt) {
    auto& first = GameObject::Create("first").AddComponent<StepRecorder>(log, "first");
    auto& second = GameObject::Create("second");
    second.AddComponent<StepRecorder>(log, "second");
    // Gets both Start steps out of the way, so the next frame would show second.Update if the skip
    // failed.
    engine.RunFrame();
    log.Take();
    first.onUpdate = [&](StepRecorder&) { second.SetActive(false); };
    engine.RunFrame();
    EXPECT_THAT(log.Take(), ElementsAre("first.Update@2", "second.OnDisable", "first.LateUpdate"));
}

TEST_F(GameObjectTest, RefReadsANewGenerationAsGone) {
    auto& bullet = GameObject::Create("bullet");
    Ref<GameObject> before(bullet);
    // The address stays the same; a handle compares the generation it was made with, which is how
    // a reused object reads as gone to its earlier holders.
    bullet.NewGeneration();
    Ref<GameObject> after(bullet);
    EXPECT_FALSE(before);
    EXPECT_EQ(before.Get(), nullptr);
    EXPECT_TRUE(after.IsAlive());
    EXPECT_EQ(after.Get(), &bullet);
    EXPECT_FALSE(Ref<GameObject>().IsAlive());
    EXPECT_FALSE(Ref<GameObject>(nullptr).IsAlive());
}

TEST_F(GameObjectTest, RefToAFreedObjectNeverEqualsOneToAnObjectMadeAtItsAddress) {
    // The allocator hands a freed block back soon; try until it does (ASan never does).
    for (int attempt = 0; attempt < 64; ++attempt) {
        auto& gone = GameObject::Create("enemy");
        const Ref<GameObject> stale(gone);
        // Kept only to compare addresses; it is not dereferenced after the frame has removed the
        // object.
        const GameObject* address = &gone;
        Destroy(gone);
        engine.RunFrame();
        auto& fresh = GameObject::Create("enemy");
        const Ref<GameObject> current(fresh);
        // A different address proves nothing about reuse, so the loop tries again. The fresh
        // object stays alive meanwhile.
        if (&fresh != address) continue;
        EXPECT_FALSE(stale == current);
        EXPECT_FALSE(stale.IsAlive());
        EXPECT_TRUE(current.IsAlive());
        return;
    }
    // Reports a skip instead of a pass, because the comparison was never made.
    GTEST_SKIP() << "no address was reused";
}

TEST_F(GameObjectTest, RefToAComponentConvertsToItsBase) {
    auto& recorder = GameObject::Create("a").AddComponent<StepRecorder>(log, "a");
    Ref<StepRecorder> typed(recorder);
    Ref<Component> base = typed;
    EXPECT_EQ(base.Get(), &recorder);
    // Destroying the owner is enough to end the converted handle to its component.
    Destroy(recorder.gameObject());
    EXPECT_FALSE(base.IsAlive());
}

TEST_F(GameObjectTest, ComponentSearchesFollowTheTree) {
    auto& root = GameObject::Create("root");
    auto& hidden = GameObject::Create("hidden", &root.transform());
    auto& deep = GameObject::Create("deep", &hidden.transform());
    hidden.SetActive(false);
    auto& deepRecorder = deep.AddComponent<StepRecorder>(log, "deep");
    auto& visible = GameObject::Create("visible", &root.transform());
    auto& visibleRecorder = visible.AddComponent<StepRecorder>(log, "visible");

    EXPECT_EQ(root.GetComponent<StepRecorder>(), nullptr);
    // By default the search leaves out inactive branches. With true it also enters them in tree
    // order, so the recorder under hidden comes before the visible one.
    EXPECT_EQ(root.GetComponentInChildren<StepRecorder>(), &visibleRecorder);
    EXPECT_EQ(root.GetComponentInChildren<StepRecorder>(true), &deepRecorder);
    EXPECT_THAT(root.GetComponentsInChildren<StepRecorder>(true), ElementsAre(&deepRecorder, &visibleRecorder));
    // The upward search starts at the object itself, and here finds a match even though that
    // object is inactive.
    EXPECT_EQ(deep.GetComponentInParent<StepRecorder>(), &deepRecorder);
    EXPECT_EQ(visibleRecorder.GetComponent<StepRecorder>(), &visibleRecorder);
}

TEST_F(GameObjectTest, FindSkipsInactiveAndDestroyedObjects) {
    auto& root = GameObject::Create("Canvas");
    GameObject::Create("Panel", &root.transform());
    auto& off = GameObject::Create("Off");
    off.SetActive(false);
    auto& gone = GameObject::Create("Gone");
    // No frame runs afterwards, so the object still exists when Find has to pass over it.
    Destroy(gone);

    EXPECT_EQ(GameObject::Find("Canvas"), &root);
    // A slash leads from a parent to its child. The check is an ASSERT because the next line
    // dereferences the result.
    ASSERT_NE(GameObject::Find("Canvas/Panel"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Panel")->name(), "Panel");
    EXPECT_EQ(GameObject::Find("Off"), nullptr);
    EXPECT_EQ(GameObject::Find("Gone"), nullptr);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisables) {
    auto& off = GameObject::Create("off");
    off.SetActive(false);
    auto& object = GameObject::Create("a");
    object.AddComponent<StepRecorder>(log, "a");
    log.Take();
    // Moving under an inactive parent is enough to disable the component, without any SetActive
    // call on the object.
    object.transform().SetParent(&off.transform());
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_THAT(log.Take(), ElementsAre("a.OnDisable"));
}

TEST_F(GameObjectTest, AStepThatThrowsIsLoggedAndTheFrameGoesOn) {
    auto& bad = GameObject::Create("bad").AddComponent<StepRecorder>(log, "bad");
    GameObject::Create("good").AddComponent<StepRecorder>(log, "good");
    // StepRecorder writes its line before calling the hook, so bad.Update@1 appears in the list
    // although that step fails.
    bad.onUpdate = [](StepRecorder&) { throw std::runtime_error("boom"); };
    LogCapture capture;
    log.Take();
    engine.RunFrame();
    EXPECT_TRUE(capture.Contains("Update of \"bad\" failed: boom", LogLevel::Error));
    // The failure ends one step only: the next component still updates, and the failing one still
    // gets its LateUpdate.
    EXPECT_THAT(log.Take(), ElementsAre("bad.Start", "good.Start", "bad.Update@1", "good.Update@1", "bad.LateUpdate",
                                        "good.LateUpdate"));
}

}  // namespace
}  // namespace host
