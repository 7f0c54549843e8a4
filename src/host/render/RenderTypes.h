#pragma once

namespace host {

class ComponentTypes;

// The render module's component types as templates name them: SpriteRenderer, MeshRenderer,
// LineRenderer (and their base Renderer's sorting and first material).
void DeclareRenderTypes(ComponentTypes& types);

}  // namespace host
