/*
 * Converts between screen pixels, canvas units and world positions. The scale is worked out from
 * the current screen size on each call, so nothing cached goes stale on a resize. World positions
 * come from the drawing camera if there is one, otherwise from the canvas's own transform.
 */
#include "host/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "host/app/Application.h"
#include "host/engine/Engine.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/internal/InterfaceFrame.h"

namespace host {

float CanvasScaleFor(float screenWidth, float screenHeight, float match) {
    // Keeps the logarithms away from zero and the result positive, as callers divide by it.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return 1.0f;
    match = std::clamp(match, 0.0f, 1.0f);
    const float byWidth = std::log2(screenWidth / Canvas::kReferenceWidth);
    const float byHeight = std::log2(screenHeight / Canvas::kReferenceHeight);
    // A 2160 x 1920 screen gives logarithms 1 and 0, so match 0 scales by 2, match 1 by 1 and
    // match 0.5 by about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void Canvas::OnEnable() { InterfaceFrame::Current().CanvasEnabled(*this); }

void Canvas::OnDisable() {
    if (auto* frame = Engine::Current().FindLocal<InterfaceFrame>()) frame->CanvasDisabled(*this);
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself.
    for (Transform* at = transform().parent(); at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

float Canvas::scaleFactor() const {
    return CanvasScaleFor(static_cast<float>(Application::screenWidth()), static_cast<float>(Application::screenHeight()),
                          matchWidthOrHeight);
}

Rect Canvas::screenRect() const {
    if (worldSpace) {
        const auto* rect = GetComponent<RectTransform>();
        return rect != nullptr ? Rect{0.0f, 0.0f, rect->sizeDelta.x, rect->sizeDelta.y} : Rect{};
    }
    const float scale = scaleFactor();
    return {0.0f, 0.0f, static_cast<float>(Application::screenWidth()) / scale,
            static_cast<float>(Application::screenHeight()) / scale};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const { return screen * (1.0f / scaleFactor()); }
Vector2 Canvas::CanvasToScreen(Vector2 canvas) const { return canvas * scaleFactor(); }

Camera* Canvas::drawingCamera() const {
    if (!drawnByMainCamera || worldSpace || !isRootCanvas()) return nullptr;
    return Camera::main();
}

void Canvas::FollowCamera() {
    const Camera* camera = drawingCamera();
    if (camera == nullptr) return;
    const Rect r = screenRect();
    // CanvasToWorld goes through the camera here, so the result does not depend on the transform
    // being set.
    transform().SetPosition(CanvasToWorld(r.center()));
    // World units per canvas unit: an orthographicSize of 5 over a height of 1920 gives 10 / 1920,
    // about 0.0052.
    const float unit = r.height > 0.0f ? 2.0f * camera->orthographicSize / r.height : 1.0f;
    transform().SetLocalScale({unit, unit, unit});
}

Vector3 Canvas::CanvasToWorld(Vector2 canvas) const {
    if (const Camera* camera = drawingCamera()) {
        const Vector2 screen = CanvasToScreen(canvas);
        return camera->ScreenToWorldPoint({screen.x, screen.y, planeDistance});
    }
    const Rect r = screenRect();
    // The rect starts at a corner but the transform sits at the centre, so on a 1080 x 1920 rect
    // the point (540, 960) maps to the transform's origin.
    const Vector2 fromCentre = canvas - r.center();
    return transform().TransformPoint({fromCentre.x, fromCentre.y, 0.0f});
}

}  // namespace host
