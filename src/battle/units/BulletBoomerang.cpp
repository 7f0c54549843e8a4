/*
 * Picks the bullet's animation by attack type and ends the flight when its thrower touches it on
 * the way back. Every trigger goes through the base class first, and the catch is tested on what
 * that leaves.
 */
#include "battle/units/BulletBoomerang.h"

#include "battle/units/Creature.h"
#include "host/anim/SkeletalAnimation.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"

namespace quintet {

void BulletBoomerang::SetTypeBullet(AttackType attackType) {
    if (m_SkeletonAnimation == nullptr) return;
    m_SkeletonAnimation->SetAnimation(0, attackType == AttackType::SKILL_ATTACK ? "Boomerang 2" : "Boomerang 1", true);
}

void BulletBoomerang::OnExecuteTriggerEnter2D(host::Collider2D& other) {
    Bullet::OnExecuteTriggerEnter2D(other);
    if (!IsCommingBack || IsDealDamage) return;
    const char* ownTag = m_OwnerTeam == IngameTeam::Team1 ? "Team1" : m_OwnerTeam == IngameTeam::Team2 ? "Team2" : nullptr;
    if (ownTag == nullptr || !other.CompareTag(ownTag)) return;
    host::Rigidbody2D* body = other.attachedRigidbody();
    const Creature* thrower = body != nullptr ? body->gameObject().GetComponent<Creature>() : nullptr;
    // The tag admits the whole team; only the ID tells the thrower from a teammate in the path.
    if (thrower != nullptr && thrower->GetID() == m_OwnerID) ForceExecute();
}

}  // namespace quintet
