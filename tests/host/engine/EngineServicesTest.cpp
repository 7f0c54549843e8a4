// The small services the battle calls: delayed destroy, time since the scene loaded, instantiate
// with a rotation, points in the unit sphere and the debug keys.
#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/input/Input.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/random/Random.h"
#include "host/resources/Templates.h"
#include "host/scene/SceneManager.h"
#include "host/time/Time.h"

namespace host {
namespace {

TEST(EngineServicesTest, DestroyAfterADelayRunsOnScaledTimeWhateverTheTargetsActivity) {
    Engine engine;
    GameObject& effect = GameObject::Create("Effect");
    GameObject& parked = GameObject::Create("Parked");
    Ref<GameObject> effectRef(effect), parkedRef(parked);
    Destroy(effect, 0.5f);
    Destroy(parked, 0.5f);
    parked.SetActive(false);
    // The delay of 0.5 s is 30 frames, so after 29 both objects must still exist. The single frame
    // run once the scale is back to 1 completes it.
    engine.RunFrames(29);
    EXPECT_TRUE(effectRef.IsAlive());
    Time::SetTimeScale(0.0f);
    engine.RunFrames(30);  // stalls with the time scale
    EXPECT_TRUE(effectRef.IsAlive());
    Time::SetTimeScale(1.0f);
    engine.RunFrame();
    EXPECT_FALSE(effectRef.IsAlive());
    EXPECT_FALSE(parkedRef.IsAlive());

    GameObject& gone = GameObject::Create("Gone");
    Destroy(gone, 1.0f);
    Destroy(gone);  // destroyed earlier by hand: the timer skips it
    // Runs past the 60 frames of the timer, so it comes due after its target is gone.
    engine.RunFrames(70);
}

TEST(EngineServicesTest, TimeSinceLevelLoadRestartsAtEachSingleLoad) {
    Engine engine;
    // The scene builds nothing, since only the clock's restart at loading matters here.
    SceneManager::Register("MainScene", [] {});
    engine.RunFrames(60);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0f, 1e-5f);
    SceneManager::LoadScene("MainScene");  // outside a frame: at once
    engine.RunFrames(30);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-5f);
    SceneManager::LoadScene("MainScene", LoadSceneMode::Additive);
    engine.RunFrames(30);
    // The additive load leaves the clock running: 30 frames before it and 30 after it make 1 s.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0f, 1e-5f);
}

TEST(EngineServicesTest, InstantiateWithARotationPlacesTheCopyBeforeItsCreationSteps) {
    Engine engine;
    class Probe : public Component {
    public:
        // Awake is one of the earliest steps a copy goes through, so a rotation applied after
        // creation would be missed here.
        void Awake() override { seen = transform().eulerAngles(); }
        Vector3 seen;
    };
    Templates::Register("Effect_Skill", [](GameObject& root) { root.AddComponent<Probe>(); });
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({1.0f, 0.0f, 0.0f});
    GameObject& copy = Instantiate(*Templates::Find("Effect_Skill"), {3.0f, 2.0f, 0.0f},
                                   Quaternion::Euler(0.0f, 0.0f, 90.0f), &parent.transform());
    EXPECT_NEAR(copy.transform().position().x, 3.0f, 1e-5f);
    // The position passed in is in world space: under a parent at x = 1, world x = 3 becomes local
    // x = 2.
    EXPECT_NEAR(copy.transform().localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(copy.GetComponent<Probe>()->seen.z, 90.0f, 1e-3f);
}

TEST(EngineServicesTest, PointsInsideTheUnitSphereSpreadOverIt) {
    Engine engine;
    Vector3 sum;
    bool outside = false;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 p = Random::insideUnitSphere();
        // The small margin allows for rounding in the length of points close to the surface.
        outside = outside || p.Magnitude() > 1.0f + 1e-6f;
        sum = sum + p;
    }
    EXPECT_FALSE(outside);
    // For points spread evenly through the ball, the mean of 2000 lies typically about 0.017 from
    // the centre (the root of 0.6 / 2000). The limit of 0.05 leaves room for chance yet catches a
    // lean to one side.
    EXPECT_LT((sum * (1.0f / 2000.0f)).Magnitude(), 0.05f);
}

TEST(EngineServicesTest, DebugKeysAreReadLikeTheOthers) {
    Engine engine;
    for (KeyCode key : {KeyCode::G, KeyCode::M, KeyCode::Q, KeyCode::W, KeyCode::Escape, KeyCode::Space}) {
        Input::QueueKeyDown(key);
        // Queued keys take effect in a frame, and the down or up state of that frame can still be
        // read after it ends.
        engine.RunFrame();
        EXPECT_TRUE(Input::GetKeyDown(key));
        EXPECT_TRUE(Input::GetKey(key));
        Input::QueueKeyUp(key);
        engine.RunFrame();
        EXPECT_FALSE(Input::GetKey(key));
        EXPECT_TRUE(Input::GetKeyUp(key));
    }
}

}  // namespace
}  // namespace host
