/*
 * Maps the tween names "color" and "alpha" to 0 and 1; the accessors treat an index other than 0
 * as alpha, so callers must check for -1 first.
 */
#include "host/ui/Graphic.h"

namespace host {

int Graphic::FindTweenProperty(std::string_view name) const {
    if (name == "color") return 0;
    if (name == "alpha") return 1;
    return -1;
}

TweenValue Graphic::GetTweenProperty(int property) const {
    if (property == 0) return TweenValue::Of(color.r, color.g, color.b, color.a);
    return TweenValue::Of(color.a);
}

void Graphic::SetTweenProperty(int property, const TweenValue& value) {
    if (property == 0) {
        color = {value.v[0], value.v[1], value.v[2], value.v[3]};
    } else {
        color.a = value.v[0];
    }
}

}  // namespace host
