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

Vector2 ScrollRect::Slack() const {
    if (content == nullptr || GetComponent<RectTransform>() == nullptr) return {};
    const Rect view = View().canvasRect();
    const Rect inner = content->canvasRect();
    return {std::max(0.0f, inner.width - view.width), std::max(0.0f, inner.height - view.height)};
}

Vector2 ScrollRect::normalizedPosition() const {
    if (content == nullptr || GetComponent<RectTransform>() == nullptr) return {};
    const Rect view = View().canvasRect();
    const Rect inner = content->canvasRect();
    const Vector2 slack = Slack();
    // x: the content's left edge from the view's left (0) to its farthest left (1); y: the
    // content's top at the view's top is 1, its bottom at the view's bottom is 0.
    const float x = slack.x > 0.0f ? (view.x - inner.x) / slack.x : 0.0f;
    const float y = slack.y > 0.0f ? 1.0f - (inner.max().y - view.max().y) / slack.y : 1.0f;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (content == nullptr || GetComponent<RectTransform>() == nullptr) return;
    const Vector2 before = normalizedPosition();
    const Rect view = View().canvasRect();
    const Rect inner = content->canvasRect();
    const Vector2 slack = Slack();
    const float wantX = view.x - std::clamp(position.x, 0.0f, 1.0f) * slack.x;
    const float wantTop = view.max().y + (1.0f - std::clamp(position.y, 0.0f, 1.0f)) * slack.y;
    content->anchoredPosition.x += wantX - inner.x;
    content->anchoredPosition.y += wantTop - inner.max().y;
    const Vector2 after = normalizedPosition();
    if (!(after == before)) onValueChanged.Invoke(after);
}

void ScrollRect::ScrollBy(Vector2 delta) {
    if (content == nullptr) return;
    const Vector2 slack = Slack();
    Vector2 at = normalizedPosition();
    if (horizontal && slack.x > 0.0f) at.x -= delta.x / slack.x;
    if (vertical && slack.y > 0.0f) at.y -= delta.y / slack.y;
    SetNormalizedPosition(at);
}

bool ScrollRect::AcceptsDrag(Vector2 firstDelta) const {
    if (!isActiveAndEnabled()) return false;
    const bool mostlyHorizontal = std::fabs(firstDelta.x) > std::fabs(firstDelta.y);
    return mostlyHorizontal ? horizontal : vertical;
}

}  // namespace host
