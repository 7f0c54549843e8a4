#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace host {

// Which colliders touched at the last step and which the running step has found so far: a bit
// per pair of slots (a collider's place within its layer), in a matrix per pair of layers and
// per kind of contact. Telling a contact that goes on from a new one reads one bit, and the
// contacts that ended are the last step's bits the running one did not set, read a word at a
// time, so an ongoing contact costs no lookup and no pass of its own at the step's end.
class ContactBits {
public:
    static constexpr int kLayers = 32;
    static constexpr int kKinds = 2;

    // Room for `count` slots in the layer. False when a matrix had to grow: every bit is then
    // cleared and the caller sets the last step's contacts again.
    bool Reserve(int layer, std::uint32_t count);
    void ClearAll();

    // The bits of the pairs of a collider of layerA with one of layerB (layerA <= layerB), found
    // once for a whole sweep of the two layers.
    class Pairing {
    public:
        // Marks the pair as found in the running step; true when it touched at the last step too.
        inline bool Mark(std::uint32_t slotA, std::uint32_t slotB, int kind);

    private:
        friend class ContactBits;
        std::array<std::uint64_t*, kKinds> m_Now{};
        std::array<const std::uint64_t*, kKinds> m_Last{};
        std::array<bool*, kKinds> m_AnyNow{};
        std::uint32_t m_Stride = 0;
        bool m_SameLayer = false;
    };
    Pairing For(int layerA, int layerB);
    void SetLast(int layerA, std::uint32_t slotA, int layerB, std::uint32_t slotB, int kind);
    void ClearLast(int layerA, std::uint32_t slotA, int layerB, std::uint32_t slotB, int kind);

    // Calls ended(layerA, slotA, layerB, slotB, kind) for each pair set at the last step and not
    // in the running one; a pair it answers true for is kept. Then the running step becomes the last.
    template <class Ended>
    void Advance(Ended&& ended);

private:
    struct Matrix {
        int rowLayer = 0, columnLayer = 0;
        std::uint32_t rows = 0, stride = 0;  // stride in words
        std::array<std::vector<std::uint64_t>, kKinds> last, now;
        std::array<bool, kKinds> anyLast{}, anyNow{};
    };
    // Orders the pair as its matrix holds it (the lower layer, or within one layer the lower
    // slot, is the row) and gives the matrix, or nullptr when none was made.
    Matrix* Find(int& layerA, std::uint32_t& slotA, int& layerB, std::uint32_t& slotB) {
        if (layerA > layerB || (layerA == layerB && slotA > slotB)) {
            std::swap(layerA, layerB);
            std::swap(slotA, slotB);
        }
        const std::int16_t at = m_Index[static_cast<std::size_t>(layerA * kLayers + layerB)];
        return at < 0 ? nullptr : &m_Matrices[static_cast<std::size_t>(at)];
    }
    void Allocate(Matrix& matrix);

    std::array<std::uint32_t, kLayers> m_Capacity{};  // slots a matrix row or column holds
    std::array<std::int16_t, kLayers * kLayers> m_Index = MakeIndex();
    std::vector<Matrix> m_Matrices;

    static std::array<std::int16_t, kLayers * kLayers> MakeIndex() {
        std::array<std::int16_t, kLayers * kLayers> index{};
        index.fill(-1);
        return index;
    }
};

inline bool ContactBits::Pairing::Mark(std::uint32_t slotA, std::uint32_t slotB, int kind) {
    if (m_Stride == 0) return false;
    if (m_SameLayer && slotA > slotB) std::swap(slotA, slotB);
    const std::size_t word = slotA * m_Stride + (slotB >> 6);
    const std::uint64_t bit = 1ull << (slotB & 63u);
    const auto k = static_cast<std::size_t>(kind);
    m_Now[k][word] |= bit;
    *m_AnyNow[k] = true;
    return (m_Last[k][word] & bit) != 0;
}

template <class Ended>
void ContactBits::Advance(Ended&& ended) {
    for (Matrix& matrix : m_Matrices) {
        for (std::size_t k = 0; k < kKinds; ++k) {
            if (!matrix.anyLast[k] && !matrix.anyNow[k]) continue;
            std::uint64_t* last = matrix.last[k].data();
            std::uint64_t* now = matrix.now[k].data();
            bool any = false;
            const std::size_t words = static_cast<std::size_t>(matrix.rows) * matrix.stride;
            for (std::size_t w = 0; w < words; ++w) {
                std::uint64_t kept = now[w];
                for (std::uint64_t gone = last[w] & ~now[w]; gone != 0; gone &= gone - 1) {
                    const auto column = static_cast<std::uint32_t>((w % matrix.stride) * 64 + static_cast<std::size_t>(__builtin_ctzll(gone)));
                    const auto row = static_cast<std::uint32_t>(w / matrix.stride);
                    if (ended(matrix.rowLayer, row, matrix.columnLayer, column, static_cast<int>(k))) kept |= gone & (~gone + 1);
                }
                last[w] = kept;
                now[w] = 0;
                any = any || kept != 0;
            }
            matrix.anyLast[k] = any;
            matrix.anyNow[k] = false;
        }
    }
}

}  // namespace host
