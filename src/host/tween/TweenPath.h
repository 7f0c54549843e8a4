#pragma once

#include <vector>

#include "host/math/Vector.h"

namespace host {

// How a path joins its points.
enum class PathType { Linear, CatmullRom };
// TopDown2D: the path moves x and y and leaves z as it is; Full3D moves all three.
enum class PathMode { TopDown2D, Full3D };

// A path through its points, in order, at an even speed along its length. A Catmull-Rom path
// passes through every point; its ends take the end points as their outer control points, so a
// point given twice only adds a segment of no length. `resolution` is the number of straight
// pieces each curved segment is measured with.
class TweenPath {
public:
    void Build(const std::vector<Vector3>& points, PathType type, int resolution);
    // The point at a fraction of the length (0 the first point, 1 the last).
    Vector3 At(float fraction) const;
    float length() const { return m_Length; }
    bool empty() const { return m_Samples.empty(); }

private:
    std::vector<Vector3> m_Samples;
    std::vector<float> m_Distances;  // from the start, by sample
    float m_Length = 0.0f;
};

}  // namespace host
