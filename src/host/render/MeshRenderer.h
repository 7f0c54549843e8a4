#pragma once

#include "host/render/Renderer.h"

namespace host {

// The renderer of a mesh (a skeletal model draws through one): its first material's shader is
// the one the hit flash and the fades switch; its colour is that material's "_Color".
class MeshRenderer : public Renderer {};

}  // namespace host
