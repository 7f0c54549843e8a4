/*
 * Draws a flickering bolt between two points. Setup places the end objects, lays the line object
 * between them and picks a first frame; Update then keeps the renderer's two points on the end
 * objects and changes the frame whenever m_Timer runs out. A missing object or renderer is
 * skipped. The line object itself is moved only by Setup, so it does not follow end objects that
 * move later.
 */
#include "battle/units/ThunderEffect.h"

#include <algorithm>
#include <cmath>

#include "host/math/Quaternion.h"
#include "host/random/Random.h"
#include "host/render/LineRenderer.h"
#include "host/time/Time.h"

namespace quintet {

namespace {
constexpr float kFrameTime = 0.05f;
constexpr int kFrames = 3;
constexpr float kDegrees = 57.29577951308232f;
}  // namespace

void ThunderEffect::Start() {
    if (m_StartObject != nullptr && m_EndObject != nullptr)
        Setup(m_StartObject->transform().position(), m_EndObject->transform().position());
}

void ThunderEffect::Setup(host::Vector3 start, host::Vector3 end) {
    if (m_StartObject != nullptr) m_StartObject->transform().SetPosition(start);
    if (m_EndObject != nullptr) m_EndObject->transform().SetPosition(end);
    if (m_LineObject != nullptr) {
        host::Transform& line = m_LineObject->transform();
        line.SetPosition((start + end) * 0.5f);
        const float dx = end.x - start.x, dy = end.y - start.y;
        const float lengths = std::sqrt(dx * dx + dy * dy);  // times the up direction's length, 1
        float angle = 0.0f;
        // The angle is measured from the up direction, 0 to 180 degrees. A near-zero length would
        // divide by zero, and the clamp keeps rounding from pushing acos out of its range.
        if (lengths >= 1e-15f) angle = std::acos(std::clamp(dy / lengths, -1.0f, 1.0f)) * kDegrees;
        // acos cannot tell left from right, so a leftward line is mirrored. An end at (-1, 0) from
        // the start gives 90, then 270, and a rotation of -180; one at (1, 1) gives 45 and a
        // rotation of 45.
        if (dx < 0.0f) angle = 360.0f - angle;
        line.SetRotation(host::Quaternion::Euler(0.0f, 0.0f, 90.0f - angle));
        const host::Vector3 span = end - start;
        const float length = std::sqrt(host::Vector3::Dot(span, span));
        // A length of 3.5 gives a scale of 1, and 7 gives 2.
        line.SetLocalScale({length * 100.0f / 350.0f, 1.0f, 1.0f});
    }
    m_Timer = kFrameTime;
    currentIndex = host::Random::Range(0, kFrames);
    ShowFrame();
    if (m_LineRenderer != nullptr) {
        m_LineRenderer->sortingLayerName = "Effect";
        m_LineRenderer->sortingOrder = 5;
    }
}

void ThunderEffect::ShowFrame() {
    // An index past the end of the list keeps the texture shown before.
    if (m_LineRenderer == nullptr || currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= m_SpriteList.size()) return;
    m_LineRenderer->material().SetMainTexture(host::Texture(m_SpriteList[static_cast<std::size_t>(currentIndex)]));
}

void ThunderEffect::Update() {
    m_Timer -= host::Time::deltaTime();
    if (m_LineRenderer != nullptr) {
        if (m_StartObject != nullptr) m_LineRenderer->SetPosition(0, m_StartObject->transform().position());
        if (m_EndObject != nullptr) m_LineRenderer->SetPosition(1, m_EndObject->transform().position());
    }
    if (m_Timer > 0.0f) return;
    m_Timer = kFrameTime;
    // A step of 1 or 2 frames: never the same frame twice in a row.
    currentIndex = (currentIndex + host::Random::Range(1, kFrames)) % kFrames;
    ShowFrame();
}

void ThunderEffect::SetOrderLayer(std::string_view layerName, int z) {
    if (m_LineRenderer == nullptr) return;
    m_LineRenderer->sortingLayerName = std::string(layerName);
    m_LineRenderer->sortingOrder = z;
}

void ThunderEffect::ShowStartPoint(bool show) {
    if (m_StartObject != nullptr) m_StartObject->SetActive(show);
}

void ThunderEffect::ShowEndPoint(bool show) {
    if (m_EndObject != nullptr) m_EndObject->SetActive(show);
}

}  // namespace quintet
