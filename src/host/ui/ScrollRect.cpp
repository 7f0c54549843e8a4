/*
 * Scrolls by shifting the content's anchoredPosition. Each setter measures the view and content
 * rects once, turns them into a 0 to 1 position, and hands the wanted position to MoveTo, which
 * clamps it, moves the content and notifies listeners. No scroll position is stored; it is derived
 * from the two rects whenever it is asked for.
 */
#include "host/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "host/object/GameObject.h"
#include "host/ui/RectTransform.h"

namespace host {

RectTransform& ScrollRect::View() const {
    if (viewport != nullptr) return *viewport;
    return *GetComponent<RectTransform>();
}

// Needs content to be set and, without a viewport, a RectTransform on this object; the public
// methods check both before calling.
ScrollRect::Geometry ScrollRect::Measure() const {
    Geometry g;
    g.view = View().canvasRect();
    g.inner = content->canvasRect();
    g.slack = {std::max(0.0f, g.inner.width - g.view.width), std::max(0.0f, g.inner.height - g.view.height)};
    return g;
}

Vector2 ScrollRect::normalizedPosition() const {
    if (content == nullptr || GetComponent<RectTransform>() == nullptr) return {};
    return Normalized(Measure());
}

// With a view 100 wide at x 0 and content 300 wide at x -50, slack is 200 and x is 0.25. An axis
// without slack reports its start, left (0) or top (1), which also avoids dividing by zero.
Vector2 ScrollRect::Normalized(const Geometry& g) {
    const Rect& view = g.view;
    const Rect& inner = g.inner;
    const Vector2 slack = g.slack;
    // x: the content's left edge from the view's left (0) to its farthest left (1); y: the
    // content's top at the view's top is 1, its bottom at the view's bottom is 0.
    const float x = slack.x > 0.0f ? (view.x - inner.x) / slack.x : 0.0f;
    const float y = slack.y > 0.0f ? 1.0f - (inner.max().y - view.max().y) / slack.y : 1.0f;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (content == nullptr || GetComponent<RectTransform>() == nullptr) return;
    MoveTo(Measure(), position);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    if (content == nullptr || GetComponent<RectTransform>() == nullptr) return;
    const Geometry g = Measure();
    // The current x is passed back in, because MoveTo places both axes.
    MoveTo(g, {Normalized(g).x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    if (content == nullptr || GetComponent<RectTransform>() == nullptr) return;
    const Geometry g = Measure();
    MoveTo(g, {x, Normalized(g).y});
}

void ScrollRect::MoveTo(const Geometry& g, Vector2 position) {
    const Vector2 before = Normalized(g);
    const Rect& view = g.view;
    const Rect& inner = g.inner;
    const Vector2 slack = g.slack;
    const float wantX = view.x - std::clamp(position.x, 0.0f, 1.0f) * slack.x;
    const float wantTop = view.max().y + (1.0f - std::clamp(position.y, 0.0f, 1.0f)) * slack.y;
    // Adding the difference works whatever the content's anchors and pivot are, since
    // anchoredPosition shifts the rect one to one.
    content->anchoredPosition.x += wantX - inner.x;
    content->anchoredPosition.y += wantTop - inner.max().y;
    if (onValueChanged.listenerCount() == 0) return;  // nobody asks where it went
    // Measured again after the move, so listeners get the position actually reached, and a move
    // stopped at an end does not fire.
    const Vector2 after = normalizedPosition();
    if (!(after == before)) onValueChanged.Invoke(after);
}

void ScrollRect::ScrollBy(Vector2 delta) {
    if (content == nullptr || GetComponent<RectTransform>() == nullptr) return;
    const Geometry g = Measure();
    const Vector2 slack = g.slack;
    Vector2 at = Normalized(g);
    // Content moving right or up lowers the position: with slack 200, a delta of 50 takes off
    // 0.25.
    if (horizontal && slack.x > 0.0f) at.x -= delta.x / slack.x;
    if (vertical && slack.y > 0.0f) at.y -= delta.y / slack.y;
    MoveTo(g, at);
}

bool ScrollRect::AcceptsDrag(Vector2 firstDelta) const {
    if (!isActiveAndEnabled()) return false;
    // A tie, including no movement at all, counts as vertical.
    const bool mostlyHorizontal = std::fabs(firstDelta.x) > std::fabs(firstDelta.y);
    return mostlyHorizontal ? horizontal : vertical;
}

}  // namespace host
