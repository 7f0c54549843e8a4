#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
namespace {

// The passes skip a component whose class keeps the empty Update and LateUpdate; every way
// of having one must still be seen.
class Counts : public Component {
public:
    int updates = 0;
    int lateUpdates = 0;
};

class Public : public Counts {
public:
    void Update() override { ++updates; }
};

class Private : public Counts {
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

class Inherited : public Public {};  // the step comes from the class between it and Component

class Overloaded : public Counts {
public:
    void Update() override { ++updates; }
    void Update(int) { ++updates; }
};

class LateOnly : public Counts {
protected:
    void LateUpdate() override { ++lateUpdates; }
};

TEST(UpdatePassTest, EveryDeclaredStepRunsAndNoOtherIsCalled) {
    Engine engine;
    auto& plain = GameObject::Create("plain").AddComponent<Counts>();
    auto& pub = GameObject::Create("public").AddComponent<Public>();
    auto& priv = GameObject::Create("private").AddComponent<Private>();
    auto& inherited = GameObject::Create("inherited").AddComponent<Inherited>();
    auto& overloaded = GameObject::Create("overloaded").AddComponent<Overloaded>();
    auto& late = GameObject::Create("late").AddComponent<LateOnly>();
    engine.RunFrames(3);
    EXPECT_EQ(plain.updates + plain.lateUpdates, 0);
    EXPECT_EQ(pub.updates, 3);
    EXPECT_EQ(priv.updates, 3);
    EXPECT_EQ(priv.lateUpdates, 3);
    EXPECT_EQ(inherited.updates, 3);
    EXPECT_EQ(overloaded.updates, 3);
    EXPECT_EQ(late.lateUpdates, 3);
    EXPECT_EQ(late.updates, 0);

    // Disabled, deactivated and destroyed components still get no step.
    pub.SetEnabled(false);
    priv.gameObject().SetActive(false);
    Destroy(inherited.gameObject());
    engine.RunFrame();
    EXPECT_EQ(pub.updates, 3);
    EXPECT_EQ(priv.updates, 3);
    EXPECT_EQ(overloaded.updates, 4);
}

}  // namespace
}  // namespace host
