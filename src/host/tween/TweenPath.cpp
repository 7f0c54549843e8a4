/*
 * Samples a list of points once, then answers positions by fraction of the total length. Build
 * fills the samples and their running distances side by side, one distance for each sample, and At
 * searches the distances and blends between two neighbours. Equal steps of the fraction therefore
 * cover equal distance, however unevenly the points are spaced.
 */
#include "host/tween/TweenPath.h"

#include <algorithm>

namespace host {
namespace {

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

void TweenPath::Build(const std::vector<Vector3>& points, PathType type, int resolution) {
    m_Samples.clear();
    m_Distances.clear();
    m_Length = 0.0f;
    if (points.empty()) return;
    const int pieces = type == PathType::Linear ? 1 : std::max(1, resolution);
    m_Samples.push_back(points.front());
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // An end segment repeats the end point as its missing neighbour: with three points, the
        // segments use points 0,0,1,2 and 0,1,2,2.
        const Vector3 p0 = points[i == 0 ? 0 : i - 1];
        const Vector3 p1 = points[i];
        const Vector3 p2 = points[i + 1];
        const Vector3 p3 = points[std::min(last, i + 2)];
        // Starts at 1 because the segment's first point is already the last sample.
        for (int k = 1; k <= pieces; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(pieces);
            m_Samples.push_back(type == PathType::Linear ? p2 : CatmullRom(p0, p1, p2, p3, t));
        }
    }
    m_Distances.reserve(m_Samples.size());
    m_Distances.push_back(0.0f);
    for (std::size_t i = 1; i < m_Samples.size(); ++i) {
        m_Length += (m_Samples[i] - m_Samples[i - 1]).Magnitude();
        m_Distances.push_back(m_Length);
    }
}

Vector3 TweenPath::At(float fraction) const {
    if (m_Samples.empty()) return {};
    if (m_Length <= 0.0f || fraction <= 0.0f) return fraction >= 1.0f ? m_Samples.back() : m_Samples.front();
    if (fraction >= 1.0f) return m_Samples.back();
    const float distance = fraction * m_Length;
    // The first sample beyond the distance; the first entry is 0 and the distance is positive, so
    // i is at least 1. With distances 0, 2, 6 and fraction 0.5, the distance is 3, i is 2 and u is
    // 0.25.
    const auto upper = std::upper_bound(m_Distances.begin(), m_Distances.end(), distance);
    const std::size_t i = static_cast<std::size_t>(upper - m_Distances.begin());
    if (i >= m_Samples.size()) return m_Samples.back();
    const float span = m_Distances[i] - m_Distances[i - 1];
    const float u = span > 0.0f ? (distance - m_Distances[i - 1]) / span : 1.0f;
    return m_Samples[i - 1] + (m_Samples[i] - m_Samples[i - 1]) * u;
}

}  // namespace host
