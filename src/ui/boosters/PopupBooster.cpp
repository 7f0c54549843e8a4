/*
 * Registers the booster popup as hidden and passes Setup on to its rows, skipping those that are
 * null.
 */
#include "ui/boosters/PopupBooster.h"

#include "ui/boosters/UIBooster.h"

namespace quintet {

void PopupBooster::Awake() {
    m_ID = UIID::POPUP_BOOSTER;
    Init(false);
}

void PopupBooster::Setup() {
    for (UIBooster* row : {m_UIBoosterGold, m_UIBoosterAutoTap, m_UIBoosterAttack, m_UIBoosterArmor})
        if (row != nullptr) row->Setup();
}

}  // namespace quintet
