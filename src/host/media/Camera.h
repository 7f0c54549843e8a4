#pragma once

#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace host {

// An orthographic 2D camera looking along +z from its transform's position (its rotation is
// not used). It sees orthographicSize world units from the centre to the top edge and the
// screen's aspect across: on a 1080 x 1920 screen a size of 9.1022 shows 10.24 units across.
// Viewport points run 0..1 from the bottom-left corner; screen points are pixels of
// Application's screen size; z is the distance in front of the camera.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;

    // The enabled camera on an active object tagged "MainCamera", else the first enabled
    // camera, else nullptr: callers must allow for none.
    static Camera* main();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // World units across the view.
    float viewWidth() const { return 2.0f * orthographicSize * aspect(); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace host
