#pragma once

#include "core/MiniPool.h"
#include "host/object/Component.h"
#include "host/resources/Templates.h"
#include "ui/widgets/UIHeroPiece.h"

namespace host {
class Transform;
}

namespace quintet {

// The inventory's hero-piece tab: every hero record in stored order with its piece progress.
class UIPanelHeroPiece : public host::Component {
public:
    void Setup();

    // Editor-set.
    const host::Template* m_UIHeroPieceTemplate = nullptr;
    host::Transform* m_UIHeroPieceParent = nullptr;
    MiniPool<UIHeroPiece> m_UIHeroPieces;
};

}  // namespace quintet
