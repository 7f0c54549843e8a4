#pragma once

#include <string>

#include "host/math/Rect.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace host {

// A drawn surface. A canvas with no canvas above it is a root canvas: the screen, scaled from a
// portrait reference of 1080 x 1920 by matching the width (matchWidthOrHeight 0) or the height
// (1), blended logarithmically between. Its rect is the screen in those canvas units. A canvas
// under another one draws with its parent's batch unless overrideSorting, when it draws as its
// own batch at (sorting layer, sortingOrder). A root canvas drawn by the main camera
// (drawnByMainCamera) sits planeDistance in front of it, sized to its view: a canvas point's world
// position is the camera's world point of that point's screen position, and the canvas's
// transform follows the camera each interface step. Otherwise its transform places canvas units
// in the world (the canvas centre at its position).
// A world-space canvas (worldSpace) is not the screen: its rect is its own size, its units sit
// in the world through its transform, and it takes no taps (world texts above units).
class Camera;

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    float matchWidthOrHeight = 0.0f;
    bool worldSpace = false;
    bool drawnByMainCamera = false;
    float planeDistance = 10.0f;
    bool overrideSorting = false;
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;

    bool isRootCanvas() const;
    // Canvas units per screen pixel inverted: screen pixels per canvas unit.
    float scaleFactor() const;
    // The root canvas's rect: (0, 0, screen width / scale, screen height / scale).
    Rect screenRect() const;
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;
    Vector3 CanvasToWorld(Vector2 canvas) const;
    // The main camera when this root canvas is drawn by it and one exists, else nullptr.
    Camera* drawingCamera() const;
    // Places a camera-drawn root canvas's transform on the camera's view.
    void FollowCamera();

    void OnEnable() override;
    void OnDisable() override;
};

// The scale factor of a screen of that size for the reference canvas.
float CanvasScaleFor(float screenWidth, float screenHeight, float matchWidthOrHeight);

}  // namespace host
