#pragma once

namespace host {

class ComponentTypes;

// Declares the host's own component types that templates name (particles, sound, camera).
void DeclareHostTypes(ComponentTypes& types);

}  // namespace host
