/*
 * Checks which camera counts as the main one, and the conversions between world, viewport and
 * screen for an orthographic camera. Viewport coordinates run from 0 to 1 and screen coordinates
 * in pixels, both from the bottom left, with z as the distance in front of the camera.
 */
#include "host/media/Camera.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/ExpectNear.h"

namespace host {
namespace {

TEST(CameraTest, MainIsNoneUntilACameraIsEnabledAndPrefersTheTaggedOne) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    auto& other = GameObject::Create("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &other);
    GameObject& mainObject = GameObject::Create("Main Camera");
    mainObject.SetTag("MainCamera");
    auto& main = mainObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    mainObject.SetActive(false);
    EXPECT_EQ(Camera::main(), &other);
    // Destroying takes effect on the lookup at once, without a frame in between.
    Destroy(other.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    // About 9.10, chosen so that the full height of 18.20 times 1080/1920 gives a view 10.24 wide.
    constexpr float kHalfHeight = 10.24f * 1920.0f / 1080.0f / 2.0f;
    Engine engine;  // 1080 x 1920
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    camera.transform().SetPosition({10.24f, 0.0f, -20.0f});
    camera.orthographicSize = kHalfHeight;
    EXPECT_NEAR(camera.viewWidth(), 10.24f, 1e-3f);  // one screen of the battlefield

    ExpectNear(camera.WorldToViewportPoint({10.24f, 0.0f, 0.0f}), {0.5f, 0.5f, 20.0f});
    ExpectNear(camera.WorldToViewportPoint({15.36f, kHalfHeight, 0.0f}), {1.0f, 1.0f, 20.0f});
    // 0.05 lies 0.45 of a view width left of the centre, so x is 10.24 - 4.608 = 5.632.
    ExpectNear(camera.ViewportToWorldPoint({0.05f, 0.0f, 20.0f}), {10.24f - 0.45f * 10.24f, -kHalfHeight, 0.0f});
    // The middle of the screen at depth 0 is the camera's own position.
    ExpectNear(camera.ScreenToWorldPoint({540.0f, 960.0f, 0.0f}), {10.24f, 0.0f, -20.0f});
    ExpectNear(camera.ScreenToWorldPoint({0.0f, 1920.0f, 20.0f}), {5.12f, kHalfHeight, 0.0f});
    ExpectNear(camera.WorldToScreenPoint({5.12f, -kHalfHeight, 0.0f}), {0.0f, 0.0f, 20.0f});
    const Vector3 world{12.0f, -3.0f, 0.0f};
    ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
}

}  // namespace
}  // namespace host
