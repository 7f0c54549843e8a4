#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/math/Rect.h"
#include "host/math/Vector.h"

namespace host {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

// The interface at one moment, computed in one top-down pass over the active objects under the
// drawn root canvases: every rect from its parent's (each layout group laid out once), the
// pivots' world positions written into the plain transforms, what each rect inherits (canvas
// groups, masks, enabled canvases) and the graphics of each batch in draw order. Inactive
// subtrees are not visited, nor is a layout group's element far outside the clip of the masks
// above (its top is told hidden). While a Scope holds the pass and no game code has run since
// (Invalidate), rect reads, the raycast and the visibility rules answer from it; otherwise they
// compute live. A steady pass allocates nothing.
class InterfaceFrame {
public:
    struct Batch {
        Canvas* canvas = nullptr;
        int layer = 0;
        int order = 0;
        std::size_t sequence = 0;
        std::vector<Graphic*> graphics;
    };

    // The live engine's (made on first use).
    static InterfaceFrame& Current();

    // Computes a pass when none is held, and holds it while it lives.
    class Scope {
    public:
        explicit Scope(InterfaceFrame& frame);
        Scope() : Scope(Current()) {}
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        InterfaceFrame* m_Frame;
    };

    // Game code ran (a handler): what the pass holds may be stale; reads compute live until the
    // next pass.
    void Invalidate() { m_Valid = false; }
    // The stamp of the pass that answers now; 0 when none does.
    std::uint64_t answeringStamp() const { return m_Depth > 0 && m_Valid ? m_Stamp : 0; }
    bool answering() const { return answeringStamp() != 0; }
    // The stamp of the latest pass, held or not; 0 before the first.
    std::uint64_t latestStamp() const { return m_Stamp; }
    // The batches in draw order, bottom first (while answering).
    std::size_t batchCount() const { return m_Order.size(); }
    const Batch& batch(std::size_t drawIndex) const { return m_Batches[m_Order[drawIndex]]; }

    // One pass now (the interface step's).
    void Compute();
    // Canvases tell their OnEnable and OnDisable, so the pass finds the roots without walking
    // every object of the scenes.
    void CanvasEnabled(Canvas& canvas);
    void CanvasDisabled(Canvas& canvas);

private:
    // World -> local of a transform: local = m * world + t.
    struct ToLocal {
        float m[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
        Vector3 t;
        bool translation = true;  // m is the identity
        Vector3 Apply(Vector3 p) const { return translation ? p + t : Applied(p); }
        Vector3 Applied(Vector3 p) const;
        // The child's map: this one, then the child's own step (S^-1 R^-1 (p - L)).
        ToLocal Then(const Transform& child) const;
        static ToLocal Of(const Transform* at);
    };
    struct Inherited {
        bool drawn = true;
        bool show = true;
        bool block = true;
        bool clipped = false;
        Vector2 clipLo;
        Vector2 clipHi;
    };
    // rect: the object's rect transform (nullptr when none), looked up by the caller;
    // parentToLocal: the parent's world -> local.
    void Visit(GameObject& object, RectTransform* rect, const Rect& parentRect, const Rect* slot, const Inherited& up,
               const ToLocal& parentToLocal, std::size_t batch);
    std::size_t AddBatch(Canvas& canvas);
    void RankRoots();

    std::uint64_t m_Stamp = 0;
    int m_Depth = 0;
    bool m_Valid = false;
    std::vector<Canvas*> m_Canvases;  // enabled, on active objects (told by the canvases)
    std::vector<Canvas*> m_Found;     // this pass's root canvases, in registration order
    std::vector<Canvas*> m_Ranked;     // the roots m_TreeOrder was worked out from
    std::vector<Canvas*> m_TreeOrder;  // those roots in the walk of the scenes' trees
    struct RootEntry {
        Canvas* canvas;
        int layer;
    };
    std::vector<RootEntry> m_Roots;  // in draw order
    std::vector<Batch> m_Batches;  // slots reused from pass to pass
    std::size_t m_BatchCount = 0;
    std::vector<std::size_t> m_Order;
    // Stacks shared by the levels of a pass: the laid-out children and slots of the layout
    // groups being visited, and the clips of the masks above.
    std::vector<const RectTransform*> m_Laid;
    std::vector<Rect> m_Slots;
    std::vector<Rect> m_Masks;
    // Root canvas of the visit: its rect and the map from canvas units to the world.
    Canvas* m_Root = nullptr;
    Rect m_RootRect;
    Vector3 m_Origin;
    Vector3 m_PerX;
    Vector3 m_PerY;
};

}  // namespace host
