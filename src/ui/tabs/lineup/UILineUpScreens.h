#pragma once

#include "host/engine/Seam.h"
#include "host/object/Component.h"
#include "ui/faces/LineUpScreens.h"

namespace quintet {

// Opens the line-up popup for the HUD. It sits on the main canvas, so the face answers as long as
// the canvas lives.
class UILineUpScreens : public host::Component, public LineUpScreens {
public:
    void Awake() override { m_Registration = host::Seam<LineUpScreens>::Register(*this); }
    void OpenLineUp() override;

private:
    host::Seam<LineUpScreens>::Registration m_Registration;
};

}  // namespace quintet
