#include <gtest/gtest.h>

#include "UiFixture.h"
#include "host/app/Application.h"
#include "host/media/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiRules.h"
#include "host/ExpectNear.h"

namespace host {
namespace {

// Screen mapping goes through float matrices twice.
constexpr float kPixel = 1e-3f;

struct CameraCase {
    int width, height;
    float orthographicSize;
    Vector3 expected;  // the button's world position
};

// The line-up drag and the power roll turn a touch into a world point through the main camera:
// on a canvas that camera draws, that point is the interface object under the touch.
TEST(CanvasCameraTest, ACanvasDrawnByTheMainCameraAgreesWithTheCameraConversions) {
    const CameraCase cases[] = {
        // 1920 pixels tall show 19.2 units: one canvas unit is 0.01 of the world.
        {1080, 1920, 9.6f, {3.0f + (300 - 540) * 0.01f, -2.0f + (200 - 960) * 0.01f, 0.0f}},
        // A taller screen keeps the width: the canvas grows to 1080 x 2400 units.
        {1080, 2400, 12.0f, {3.0f + (300 - 540) * 0.01f, -2.0f + (200 - 1200) * 0.01f, 0.0f}},
        // A half-size screen has the same canvas at half the pixels.
        {540, 960, 4.8f, {3.0f + (300 - 540) * 0.005f, -2.0f + (200 - 960) * 0.005f, 0.0f}},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        testing::UiFixture ui;
        Application::SetScreenSize(c.width, c.height);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({3.0f, -2.0f, -10.0f});
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.orthographicSize = c.orthographicSize;
        ui.canvas.GetComponent<Canvas>()->drawnByMainCamera = true;
        Button& button = testing::UiFixture::MakeButton("Button", ui.canvas, {300, 200}, "Go");
        ui.engine.RunFrame();

        const Vector3 world = button.transform().position();
        ExpectNear(world, c.expected, kPixel);
        ExpectNear(RectOf(button.gameObject())->worldPosition(), world, kPixel);

        const Canvas& canvas = *ui.canvas.GetComponent<Canvas>();
        const Vector2 screen = canvas.CanvasToScreen({300, 200});
        ExpectNear(camera.ScreenToWorldPoint({screen.x, screen.y, 10.0f}), world, kPixel);
        const Vector3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_EQ(UiRules::Raycast({back.x, back.y}), &button.gameObject());
        // The canvas's own transform sits on the camera's view, scaled to it.
        ExpectNear(ui.canvas.transform().position(), {3.0f, -2.0f, 0.0f}, kPixel);
    }
}

TEST(CanvasCameraTest, TheCanvasFollowsTheCameraAndStandsStillWithoutOne) {
    testing::UiFixture ui;
    Application::SetScreenSize(1080, 1920);
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Camera>().orthographicSize = 9.6f;
    ui.canvas.GetComponent<Canvas>()->drawnByMainCamera = true;
    Button& button = testing::UiFixture::MakeButton("Button", ui.canvas, {540, 960}, "Go");
    ui.engine.RunFrame();
    ExpectNear(button.transform().position(), {0.0f, 0.0f, 0.0f}, kPixel);
    cameraObject.transform().SetPosition({0.0f, 5.0f, -10.0f});
    ExpectNear(RectOf(button.gameObject())->worldPosition(), {0.0f, 5.0f, 0.0f}, kPixel);
    ui.engine.RunFrame();
    ExpectNear(button.transform().position(), {0.0f, 5.0f, 0.0f}, kPixel);

    Destroy(cameraObject);
    ui.engine.RunFrame();
    // Without a camera the canvas keeps its transform's placement.
    ExpectNear(RectOf(button.gameObject())->worldPosition(), ui.canvas.transform().TransformPoint({0, 0, 0}), kPixel);
}

}  // namespace
}  // namespace host
