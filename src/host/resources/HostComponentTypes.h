#pragma once

namespace host {

class ComponentTypes;

// Declares the host's own component types that templates name; each module declares its own
// (media, physics, render, animation, tween) in a file of its own.
void DeclareHostTypes(ComponentTypes& types);

}  // namespace host
