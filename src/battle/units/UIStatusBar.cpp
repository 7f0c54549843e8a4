/*
 * Shows an owner's buffs as icons and follows its head. SetOwner links the bar, SetupStatus
 * redraws the slots when the list has changed, and LateUpdate moves the bar or, once the owner is
 * gone or dead, returns it to the pool. OnDisable clears the link and m_Drawn, so a reused bar
 * draws afresh.
 */
#include "battle/units/UIStatusBar.h"

#include "battle/units/Character.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "core/SpriteManager.h"
#include "host/ui/Graphic.h"

namespace quintet {

void UIStatusBar::OnDisable() {
    m_Owner.Reset();
    m_Drawn = false;
}

void UIStatusBar::SetOwner(Character* owner) {
    m_Owner = Handle<Character>(owner);
    m_Drawn = false;
}

void UIStatusBar::SetupStatus(const std::vector<BuffType>& status) {
    // m_Drawn forces the first draw even for an empty list, which would otherwise equal an empty
    // m_Shown and leave old icons visible.
    if (m_Drawn && status == m_Shown) return;
    m_Drawn = true;
    m_Shown.reserve(m_ImageStatus.size());
    m_Shown.assign(status.begin(), status.end());
    const SpriteManager* sprites = SpriteManager::Instance();
    for (std::size_t i = 0; i < m_ImageStatus.size(); ++i) {
        host::Image* slot = m_ImageStatus[i];
        if (slot == nullptr) continue;
        host::Sprite icon;
        if (i < status.size() && sprites != nullptr) icon = sprites->GetBuffMiniSprite(status[i]);
        if (icon) slot->sprite = icon.name();
        if (slot->gameObject().activeSelf() != static_cast<bool>(icon)) slot->gameObject().SetActive(static_cast<bool>(icon));
    }
}

void UIStatusBar::LateUpdate() {
    Character* owner = m_Owner.Get();
    if (owner != nullptr && !owner->IsDead()) {
        if (m_Transform == nullptr) m_Transform = &transform();
        m_Transform->SetPosition(owner->HeadPoint().position() + host::Vector3{0.0f, 0.37f, 0.0f});
        return;
    }
    // The owner may hold a different bar by now, so its link is cleared only when it points here.
    if (owner != nullptr && owner->StatusBar() == this) owner->ClearStatusBar();
    m_Owner.Reset();
    if (PrefabManager* prefabs = PrefabManager::Instance()) {
        prefabs->DespawnPool(gameObject());
    } else {
        SimplePool::Despawn(gameObject());
    }
}

}  // namespace quintet
