#pragma once

#include <set>
#include <vector>

#include "battle/units/Handle.h"
#include "data/Platform.h"
#include "host/coroutine/Coroutine.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace quintet {

class Enemy;
class EnemyPositions;
struct MineBossConfig;

// The mine challenge: the fixed guards of the selected mine floor, no waves and no timer;
// beating them unlocks the next mine floor.
class MineChallengeManager : public host::Component {
public:
    // Every floor's guards are checked once, at the first use after the game has filled its
    // template registry (its first campaign preparation clears this mode): a floor naming an
    // enemy without a row or a template is refused with an error here.
    void CheckContent();
    // False (logged) for a floor without a config or one refused: its challenge is not started.
    bool IsGoodToChallenge(int mineID);

    void Init(int mineID);
    void Fight() { EnemyFight(); }
    void EnemyFight();
    bool IsGoodToWin() const { return IsGenerateDone && IsAllEnemyDead(); }
    bool IsAllEnemyDead() const;
    void ClearEnemy();
    void Win();
    void Lose();
    void UpdateMode() {}
    void MarkKillCharacter() {}

    // Kept for scene data; play does not use them.
    void MarkLose();
    host::Vector3 GetFreePosition(Platform platform) const;
    host::Vector3 GetFreeBossPosition(Platform platform) const;

    EnemyPositions* m_EnemyPoisitons = nullptr;
    std::vector<Handle<Enemy>> m_Enemies;
    int m_MineID = 0;
    bool IsGenerateDone = false;

private:
    host::Coroutine SpawnGuards(const MineBossConfig* config);

    std::set<int> m_RefusedFloors;
    bool m_ContentChecked = false;
};

}  // namespace quintet
