/*
 * Tracks enabled cameras in a list held by the Engine and converts points between world, viewport
 * and screen space. OnEnable and OnDisable keep the list, and main searches it. The conversions
 * meet in viewport space, so the world and screen functions only chain two steps, and all of them
 * read the screen size at the time of the call.
 */
#include "host/media/Camera.h"

#include <algorithm>
#include <vector>

#include "host/app/Application.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"

namespace host {
namespace {

// The enabled cameras of the engine, in the order they were enabled.
struct CameraList {
    std::vector<Camera*> cameras;
};

bool Usable(const Camera& camera) {
    return !camera.gameObject().IsDestroyed() && camera.isActiveAndEnabled();
}

}  // namespace

void Camera::OnEnable() {
    auto& list = Engine::Current().Local<CameraList>().cameras;
    // Enters a camera once even if it is already listed, so its place in the order holds.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    if (auto* list = Engine::Current().FindLocal<CameraList>()) {
        list->cameras.erase(std::remove(list->cameras.begin(), list->cameras.end(), this), list->cameras.end());
    }
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    const auto* list = Engine::Current().FindLocal<CameraList>();
    if (list == nullptr) return nullptr;
    Camera* first = nullptr;
    // A tagged camera wins at once, even behind untagged ones; otherwise the earliest usable
    // camera is the fallback.
    for (Camera* camera : list->cameras) {
        if (!Usable(*camera)) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

float Camera::aspect() const {
    const int height = pixelHeight();
    // A screen without height counts as square, which avoids dividing by zero.
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

int Camera::pixelWidth() const { return Application::screenWidth(); }
int Camera::pixelHeight() const { return Application::screenHeight(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // A zero size, or a screen of zero width, would divide by zero below; such a view maps every
    // point to its centre.
    if (halfHeight == 0.0f || halfWidth == 0.0f) return {0.5f, 0.5f, world.z - eye.z};
    // With size 5 on a 1080 x 1920 screen the aspect is 0.5625 and halfWidth 2.8125, so a point
    // 2.8125 right of the eye gets x = 1, and one 5 below it gets y = 0.
    return {(world.x - eye.x) / (2.0f * halfWidth) + 0.5f, (world.y - eye.y) / (2.0f * halfHeight) + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // Undoes WorldToViewportPoint: 0.5 is the eye's own x or y, and z is added back as a distance
    // from the eye.
    return {eye.x + (viewport.x - 0.5f) * 2.0f * halfWidth, eye.y + (viewport.y - 0.5f) * 2.0f * halfHeight,
            eye.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const auto width = static_cast<float>(pixelWidth()), height = static_cast<float>(pixelHeight());
    return {width > 0.0f ? screen.x / width : 0.0f, height > 0.0f ? screen.y / height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace host
