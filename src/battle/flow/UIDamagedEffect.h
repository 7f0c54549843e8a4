#pragma once

#include "battle/units/values/DamageType.h"
#include "core/BigNumber.h"
#include "host/math/Color.h"
#include "host/object/Component.h"

namespace host {
class Canvas;
class FloatingNumber;
class GameObject;
class WorldText;
}  // namespace host

namespace quintet {

// The floating damage number of a hit ("Effect_Damaged"). Every kind of hit shows the same:
// the colour, size and kind setters are kept for the callers and change nothing.
class UIDamagedEffect : public host::Component {
public:
    // "-" and the amount's full short form.
    void SetDamage(BigNumber damage);
    void SetColor(host::Color) {}
    void SetTextSize(int) {}
    void SetDamageType(DamageType) {}
    // The end of its animation: back to its pool.
    void OnEffectDone();

    host::GameObject* m_CriticalMark = nullptr;
    host::WorldText* m_TextDamage = nullptr;
    host::FloatingNumber* m_DamageNumber = nullptr;
    host::Canvas* m_CanvasDamage = nullptr;
    int m_NormalSize = 300;
    int m_BigSize = 350;
    int m_HugeSize = 400;
};

}  // namespace quintet
