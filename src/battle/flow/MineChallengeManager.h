#pragma once

#include <vector>

#include "battle/units/Handle.h"
#include "host/object/Component.h"

namespace quintet {

class Enemy;
class EnemyPositions;

// The mine challenge: the guards of the selected mine floor, no waves and no timer; beating them
// unlocks the next mine level.
class MineChallengeManager : public host::Component {
public:
    void Init(int mineID);
    void UpdateMode() {}
    void MarkKillCharacter() {}
    void Fight();
    void EnemyFight();
    bool IsGoodToWin() const;
    bool IsAllEnemyDead() const;
    void ClearEnemy();
    void MarkLose();
    void Win();
    void Lose();

    EnemyPositions* m_EnemyPoisitons = nullptr;
    std::vector<Handle<Enemy>> m_Enemies;
    int m_MineID = 0;
    bool IsGenerateDone = false;
};

}  // namespace quintet
