/*
 * Stores and resizes the bit matrices that remember contacts from one step to the next. Reserve
 * makes room before a sweep, For hands the sweep direct pointers into one matrix, and Advance then
 * turns the running step into the last. Growing wipes the bits, so the caller has to replay its
 * open contacts through SetLast.
 */
#include "host/physics/internal/ContactBits.h"

#include <algorithm>

namespace host {

// Capacity never shrinks. A first request for 10 slots gives 64; at capacity 64, a request for 65
// takes max(65, 96) and rounds up to 128.
bool ContactBits::Reserve(int layer, std::uint32_t count) {
    const auto l = static_cast<std::size_t>(layer);
    if (count <= m_Capacity[l]) return true;
    // Whole words, with room to spare, so that a battle that grows does not grow it every step.
    m_Capacity[l] = (std::max(count, m_Capacity[l] + m_Capacity[l] / 2) + 63u) & ~63u;
    // Pairs the layer with each layer that has room, itself included, so one matrix serves both
    // orders: layers 5 and 2 share index 2 * 32 + 5 = 69.
    for (int other = 0; other < kLayers; ++other) {
        if (m_Capacity[static_cast<std::size_t>(other)] == 0) continue;
        const int rowLayer = std::min(layer, other), columnLayer = std::max(layer, other);
        std::int16_t& at = m_Index[static_cast<std::size_t>(rowLayer * kLayers + columnLayer)];
        if (at < 0) {
            at = static_cast<std::int16_t>(m_Matrices.size());
            m_Matrices.emplace_back();
            m_Matrices.back().rowLayer = rowLayer;
            m_Matrices.back().columnLayer = columnLayer;
        }
    }
    for (Matrix& matrix : m_Matrices) Allocate(matrix);
    return false;
}

// The pointers go stale once Reserve grows anything, so a Pairing is fetched again for each sweep.
// Without a matrix its stride stays 0, which makes Mark return false.
ContactBits::Pairing ContactBits::For(int layerA, int layerB) {
    Pairing pairing;
    std::uint32_t slotA = 0, slotB = 0;
    Matrix* matrix = Find(layerA, slotA, layerB, slotB);
    if (matrix == nullptr) return pairing;
    for (std::size_t k = 0; k < kKinds; ++k) {
        pairing.m_Now[k] = matrix->now[k].data();
        pairing.m_Last[k] = matrix->last[k].data();
        pairing.m_AnyNow[k] = &matrix->anyNow[k];
    }
    pairing.m_Stride = matrix->stride;
    pairing.m_SameLayer = layerA == layerB;
    return pairing;
}

void ContactBits::Allocate(Matrix& matrix) {
    matrix.rows = m_Capacity[static_cast<std::size_t>(matrix.rowLayer)];
    matrix.stride = m_Capacity[static_cast<std::size_t>(matrix.columnLayer)] / 64u;
    const std::size_t words = static_cast<std::size_t>(matrix.rows) * matrix.stride;
    for (std::size_t k = 0; k < kKinds; ++k) {
        matrix.last[k].assign(words, 0);
        matrix.now[k].assign(words, 0);
        matrix.anyLast[k] = false;
        matrix.anyNow[k] = false;
    }
}

void ContactBits::ClearAll() {
    for (Matrix& matrix : m_Matrices) {
        for (std::size_t k = 0; k < kKinds; ++k) {
            std::fill(matrix.last[k].begin(), matrix.last[k].end(), 0);
            std::fill(matrix.now[k].begin(), matrix.now[k].end(), 0);
            matrix.anyLast[k] = false;
            matrix.anyNow[k] = false;
        }
    }
}

void ContactBits::SetLast(int layerA, std::uint32_t slotA, int layerB, std::uint32_t slotB, int kind) {
    Matrix* matrix = Find(layerA, slotA, layerB, slotB);
    if (matrix == nullptr) return;
    const auto k = static_cast<std::size_t>(kind);
    // With stride 2, slots 3 and 70 land in word 3 * 2 + 1 = 7, bit 6.
    matrix->last[k][slotA * matrix->stride + (slotB >> 6)] |= 1ull << (slotB & 63u);
    matrix->anyLast[k] = true;
}

void ContactBits::ClearLast(int layerA, std::uint32_t slotA, int layerB, std::uint32_t slotB, int kind) {
    Matrix* matrix = Find(layerA, slotA, layerB, slotB);
    if (matrix == nullptr) return;
    // The anyLast flag may stay true with no bits left; that costs one scan, after which Advance
    // sets it right.
    matrix->last[static_cast<std::size_t>(kind)][slotA * matrix->stride + (slotB >> 6)] &= ~(1ull << (slotB & 63u));
}

}  // namespace host
