#pragma once

#include <cstdint>

#include "host/math/Rect.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/tween/Tweenable.h"
#include "host/ui/RectParts.h"

namespace host {

class Canvas;
class InterfaceFrame;
class LayoutGroup;

// Where a widget sits, in canvas units of its root canvas (origin at the canvas's lower-left
// corner): anchors in the parent's rect, a pivot, a position of the pivot from the anchors and
// a size beyond the anchors' span. The object's plain Transform follows it: the interface
// event step writes the world position of the pivot into it each frame (active widgets under a
// drawn canvas), so world-space code (reward flights, camera conversions) reads widgets like any
// other object. A parent with an enabled layout group places its active children instead of
// their anchors. Read while the interface pass holds (InterfaceFrame), the rect is the one the
// pass computed; otherwise it is computed from the current values.
// Tweenable: "anchoredPosition" and "sizeDelta" (two channels each).
class RectTransform : public Component, public Tweenable {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    // Edges from the anchors (lower-left and upper-right corners).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetRect(Vector2 offsetMin, Vector2 offsetMax);
    // Anchors at the parent's corners and no offsets: fills the parent.
    void Stretch();

    // The rect in canvas units; its width and height.
    Rect canvasRect() const;
    Rect rect() const { return canvasRect(); }
    float width() const { return canvasRect().width; }
    float height() const { return canvasRect().height; }
    // The rect as the last interface pass that reached it laid it out, when it stayed active
    // since (the live rect otherwise): what a widget reads in its Update, before this frame's
    // pass, without laying out its parents again. A rect under a subtree the pass skipped (out of
    // its masks' view) keeps the one it had.
    Rect laidOutRect() const;
    Vector2 pivotPoint() const;
    // The pivot in the world (through the root canvas's transform).
    Vector3 worldPosition() const;
    // The rect of the parent object (the root canvas's rect for a top widget).
    Rect parentRect() const;
    // The rect before a fitting layout group on this object sizes it.
    Rect unfittedRect() const;
    // The root canvas above this widget (or on it), if any.
    Canvas* rootCanvas() const;

    // The interface components of its object, looked up again only when its set changes.
    const RectParts& parts() const {
        return m_Parts.version == gameObject().componentsVersion() ? m_Parts : LookUpParts();
    }

    // What the held interface pass computed for this rect (nullptr when none answers).
    struct FrameState {
        const InterfaceFrame* frame = nullptr;
        std::uint64_t stamp = 0;
        Rect rect;
        Canvas* root = nullptr;
        bool drawn = false;         // every canvas on the way enabled
        bool show = false;          // no enabled canvas group above at alpha 0
        bool block = false;         // every enabled canvas group above blocks raycasts
        bool masksOverlap = false;  // overlaps every enabled mask above
        bool clipped = false;       // some mask above: hits only inside [clipLo, clipHi]
        Vector2 clipLo;
        Vector2 clipHi;
    };
    const FrameState* frameState() const;

    // A rect shown again is laid out afresh: what an earlier pass computed is forgotten.
    void OnDisable() override { m_Frame.frame = nullptr; }

    int FindTweenProperty(std::string_view name) const override;
    TweenValue GetTweenProperty(int property) const override;
    void SetTweenProperty(int property, const TweenValue& value) override;

private:
    friend class InterfaceFrame;
    // The rect from the parent's by the anchors, and a rect sized to a fitting group's content.
    Rect AnchoredIn(const Rect& parent) const;
    Rect FittedTo(Rect unfitted, const LayoutGroup& group, Vector2 want) const;

    const RectParts& LookUpParts() const;
    // parts() for the pass, which holds the object already (the rect's own first line, with its
    // link to the object, is not loaded).
    const RectParts& PartsOf(const GameObject& object) const {
        return m_Parts.version == object.componentsVersion() ? m_Parts : LookUpParts();
    }

    mutable RectParts m_Parts;
    // laidOutRect keeps a live rect here (stamp 0: no pass answers from it) until a pass
    // reaches the rect.
    mutable FrameState m_Frame;
};

// The rect transform of an object, or nullptr.
RectTransform* RectOf(const GameObject& object);

}  // namespace host
