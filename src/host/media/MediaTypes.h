#pragma once

namespace host {

class ComponentTypes;

// The media module's component types as templates name them: ParticleSystem, AudioSource, Camera.
void DeclareMediaTypes(ComponentTypes& types);

}  // namespace host
