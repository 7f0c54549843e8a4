#pragma once

#include "host/object/Component.h"

namespace host {
class Collider2D;
class Template;
}  // namespace host

namespace quintet {

// Test scene: once something tagged "Player" enters its trigger, spawns `m_Amount` enemies from
// the enemy pool, one every `m_SpawnRate` seconds. The battlefield is flat, so the trigger is 2D.
class EnemySpawner : public host::Component {
public:
    void OnTriggerEnter2D(host::Collider2D& other) override;
    void Update() override;
    void StartSpawn();
    void Spawn();

    const host::Template* m_Enemy = nullptr;
    int m_Amount = 0;
    float m_SpawnRate = 1.0f;
    host::Collider2D* m_Collider = nullptr;
    int currentSpawningAmount = 0;
    float spawningTime = 0.0f;
    bool IsSpawning = false;
};

}  // namespace quintet
