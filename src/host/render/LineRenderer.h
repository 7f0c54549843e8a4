#pragma once

#include <cstddef>
#include <vector>

#include "host/math/Vector.h"
#include "host/render/Renderer.h"

namespace host {

// A line through its points (two unless set otherwise), in world space; its texture is the
// first material's main texture.
class LineRenderer : public Renderer {
public:
    LineRenderer() : m_Points(2) {}

    std::size_t positionCount() const { return m_Points.size(); }
    void SetPositionCount(std::size_t count) { m_Points.resize(count); }
    // An index out of range is ignored (reads the origin).
    void SetPosition(std::size_t index, Vector3 position) {
        if (index < m_Points.size()) m_Points[index] = position;
    }
    Vector3 GetPosition(std::size_t index) const { return index < m_Points.size() ? m_Points[index] : Vector3{}; }

    float startWidth = 1.0f;
    float endWidth = 1.0f;

private:
    std::vector<Vector3> m_Points;
};

}  // namespace host
