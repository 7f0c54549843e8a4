#pragma once

#include "core/Enums.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"

namespace host {
class Transform;
}

namespace quintet {

class Hero;
class HeroDataConfig;

// A hero's model standing in a screen. It is posed for the interface and kept out of the battle:
// never registered, no gravity, no collider, and its unit steps switched off, so it neither
// attacks nor is hit. It is made again only when the hero, class or rank shown changes.
class HeroModelView {
public:
    struct Look {
        float scale = 250.0f;
        int sortingOrder = 13;
    };

    HeroModelView() = default;
    HeroModelView(const HeroModelView&) = delete;
    HeroModelView& operator=(const HeroModelView&) = delete;
    ~HeroModelView();

    // Shows the model of that hero at that rank (skinRank picks its skin); answers whether a
    // new model was made.
    bool Show(const HeroDataConfig& config, int rank, int skinRank, host::Transform& parent, Look look);
    void SetShown(bool shown);
    void Clear();
    Hero* hero() const;

private:
    host::Ref<host::GameObject> m_Object;
    int m_ID = 0;
    Class m_Class = Class::NONE;
    int m_Rank = 0;
};

}  // namespace quintet
