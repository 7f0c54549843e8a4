/*
 * One trigger contact becomes a timed series of pool spawns: the contact arms the spawner and
 * switches its collider off, then Update gathers time until the amount is reached.
 */
#include "battle/units/EnemySpawner.h"

#include "core/PrefabManager.h"
#include "host/physics/Collider2D.h"
#include "host/resources/Templates.h"
#include "host/time/Time.h"

namespace quintet {

void EnemySpawner::OnTriggerEnter2D(host::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) StartSpawn();
}

void EnemySpawner::StartSpawn() {
    IsSpawning = true;
    if (m_Collider != nullptr) m_Collider->SetEnabled(false);
}

void EnemySpawner::Update() {
    if (!IsSpawning || currentSpawningAmount >= m_Amount) return;
    spawningTime += host::Time::deltaTime();
    if (spawningTime < m_SpawnRate) return;
    // The remainder carries over: at a rate of 1, 1.25 gathered seconds leave 0.25 for the next
    // wait.
    spawningTime -= m_SpawnRate;
    Spawn();
}

void EnemySpawner::Spawn() {
    PrefabManager* prefabs = PrefabManager::Instance();
    if (prefabs != nullptr && m_Enemy != nullptr) prefabs->SpawnEnemyPool(m_Enemy->name(), transform().position());
    ++currentSpawningAmount;
}

}  // namespace quintet
