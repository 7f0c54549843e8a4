#pragma once

namespace host {

class ComponentTypes;

// The tween module's component type as templates name it: TweenAnimation, with its play, pause
// and restart callable by name.
void DeclareTweenTypes(ComponentTypes& types);

}  // namespace host
