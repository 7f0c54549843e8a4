/*
 * Hands out places for enemies, starting from markers set in the scene. Marker positions are read
 * into full slot lists, RefreshEnemyPosition copies those into working lists, and the GetFree and
 * Remove calls use up the working lists only. A shift moves the full lists and the back lines but
 * not the working lists, so a refresh has to follow a reset or a shift before slots are taken.
 * Without it, leftovers from before are handed out, or back-line places when none are left.
 */
#include "battle/flow/EnemyPositions.h"

#include <algorithm>

#include "battle/flow/BattlefieldShift.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/random/Random.h"
#include "host/render/SpriteRenderer.h"

namespace quintet {
namespace {

// Rebuilds the slots from nothing in marker order, skipping null entries, and turns off each
// marker's sprite so that it does not show in play.
void Read(const std::vector<host::Transform*>& markers, std::vector<host::Vector3>& slots) {
    slots.clear();
    for (host::Transform* marker : markers) {
        if (marker == nullptr) continue;
        if (auto* sprite = marker->gameObject().GetComponent<host::SpriteRenderer>()) sprite->SetEnabled(false);
        slots.push_back(marker->position());
    }
}

// The first free slot, taken; the back line with a random x spread once the slots are used up.
host::Vector3 Take(std::vector<host::Vector3>& free, host::Vector3 backLine) {
    if (free.empty()) return {backLine.x + host::Random::Range(-1.0f, 1.0f), backLine.y, backLine.z};
    const host::Vector3 slot = free.front();
    free.erase(free.begin());
    return slot;
}

// Compares all three coordinates exactly, so only an unaltered copy of a slot's position matches;
// any other position leaves the list as it was.
void Remove(std::vector<host::Vector3>& free, host::Vector3 position) {
    const auto found = std::find_if(free.begin(), free.end(), [&](host::Vector3 p) {
        return p.x == position.x && p.y == position.y && p.z == position.z;
    });
    if (found != free.end()) free.erase(found);
}

}  // namespace

void EnemyPositions::ResetCharacterPosition() {
    Read(m_EnemyGroundPositions, m_EnemyGroundPoses);
    Read(m_EnemyFlyPositions, m_EnemyFlyPoses);
    Read(m_EnemyBossPositions, m_EnemyBossPoses);
    // A missing back-line marker leaves the earlier value standing, with any shifts already added
    // to it.
    if (m_FlyBackLinePosition != nullptr) m_FlyBackLinePos = m_FlyBackLinePosition->position();
    if (m_GroundBackLinePosition != nullptr) m_GroundBackLinePos = m_GroundBackLinePosition->position();
}

void EnemyPositions::RefreshEnemyPosition() {
    m_TempEnemyGroundPoses = m_EnemyGroundPoses;
    m_TempEnemyFlyPoses = m_EnemyFlyPoses;
    m_TempEnemyBossPoses = m_EnemyBossPoses;
}

void EnemyPositions::Shift(float dx) {
    for (auto* list : {&m_EnemyGroundPoses, &m_EnemyFlyPoses, &m_EnemyBossPoses})
        for (host::Vector3& slot : *list) slot.x += dx;
    m_FlyBackLinePos.x += dx;
    m_GroundBackLinePos.x += dx;
}

void EnemyPositions::SetupNextRoundPosition() { Shift(kScreenShift); }

void EnemyPositions::SetupPreviousRoundPosition() { Shift(-kScreenShift); }

host::Vector3 EnemyPositions::GetFreePosition(Platform platform) {
    if (platform == Platform::FLY) return Take(m_TempEnemyFlyPoses, m_FlyBackLinePos);
    return Take(m_TempEnemyGroundPoses, m_GroundBackLinePos);
}

host::Vector3 EnemyPositions::GetFreeBossPosition(Platform platform) {
    // Flying bosses draw on the same slots as ordinary flyers, while ground bosses have a list of
    // their own.
    if (platform == Platform::FLY) return Take(m_TempEnemyFlyPoses, m_FlyBackLinePos);
    if (platform == Platform::GROUND) return Take(m_TempEnemyBossPoses, m_GroundBackLinePos);
    // Any other platform uses up no slot and lands around the ground back line.
    return {m_GroundBackLinePos.x + host::Random::Range(-1.0f, 1.0f), m_GroundBackLinePos.y, m_GroundBackLinePos.z};
}

void EnemyPositions::RemoveGroundPosition(host::Vector3 position) { Remove(m_TempEnemyGroundPoses, position); }

void EnemyPositions::RemoveFlyPosition(host::Vector3 position) { Remove(m_TempEnemyFlyPoses, position); }

void EnemyPositions::RemoveBossPosition(host::Vector3 position) { Remove(m_TempEnemyBossPoses, position); }

}  // namespace quintet
