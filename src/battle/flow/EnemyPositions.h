#pragma once

#include <vector>

#include "data/Platform.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace quintet {

// The enemy formation: ground, flying and boss slots taken in marker order within a level, and
// two back lines for the overflow; shifted a screen at a time.
class EnemyPositions : public host::Component {
public:
    void Awake() override { ResetCharacterPosition(); }

    void ResetCharacterPosition();
    void RefreshEnemyPosition();
    void SetupNextRoundPosition();
    void SetupPreviousRoundPosition();
    host::Vector3 GetFreePosition(Platform platform);
    host::Vector3 GetFreeBossPosition(Platform platform);
    void RemoveGroundPosition(host::Vector3 position);
    void RemoveFlyPosition(host::Vector3 position);
    void RemoveBossPosition(host::Vector3 position);

    std::vector<host::Transform*> m_EnemyGroundPositions;
    std::vector<host::Transform*> m_EnemyFlyPositions;
    std::vector<host::Transform*> m_EnemyBossPositions;
    host::Transform* m_FlyBackLinePosition = nullptr;
    host::Transform* m_GroundBackLinePosition = nullptr;
    host::Vector3 m_FlyBackLinePos;
    host::Vector3 m_GroundBackLinePos;
    std::vector<host::Vector3> m_EnemyGroundPoses;
    std::vector<host::Vector3> m_EnemyFlyPoses;
    std::vector<host::Vector3> m_EnemyBossPoses;
    std::vector<host::Vector3> m_TempEnemyGroundPoses;
    std::vector<host::Vector3> m_TempEnemyFlyPoses;
    std::vector<host::Vector3> m_TempEnemyBossPoses;

private:
    void Shift(float dx);
};

}  // namespace quintet
