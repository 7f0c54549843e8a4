#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// Declares the scene decorations and the animation test scene's components, for scene data
// that names them.
void DeclareSceneDecorationTypes(host::ComponentTypes& types);

}  // namespace quintet
