/*
 * Loads the real game templates into an engine, spawns three floating numbers and the level-up
 * effect, and compares how many objects each pool has out before and after their clips end. The
 * second round runs on the same engine and pools, so a number that came back once has to work
 * again when reused.
 */
#include <gtest/gtest.h>

#include "battle/flow/FloatingNumbers.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/ui/WorldText.h"

using namespace quintet;

namespace quintet::content {
namespace {

// Three made with two inactive gives 1 out. A pool without an entry counts as 0.
int Out(std::string_view pool) {
    for (const SimplePool::PoolSize& size : SimplePool::Sizes())
        if (size.name == pool) return size.made - size.inactive;
    return 0;
}

// The authored number templates show their text and go back to their pool when their float-up
// clip ends, every time they are handed out again.
TEST(FloatingNumberTemplatesTest, EachNumberShowsItsTextAndReturnsAtItsClipsEnd) {
    host::Engine engine;
    host::Log::SetConsoleEnabled(false);
    PrefabManager& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
    GameTemplates::Load(prefabs);
    prefabs.InitPrefab();
    host::Log::SetConsoleEnabled(true);

    for (int round = 0; round < 2; ++round) {
        FloatingNumbers::PutTextDamage(BigNumber(42), {1, 2, 0}, DamageType::NORMAL);
        host::GameObject* heal = FloatingNumbers::PutEffectHeal(BigNumber(7), {0, 1, 0});
        FloatingNumbers::PutTextGold(BigNumber(1500), {0, 1, 0});
        prefabs.SpawnPool("Effect_LevelUp", {0, 0, 0});
        ASSERT_NE(heal, nullptr);
        EXPECT_EQ(heal->GetComponent<host::WorldText>()->text, "+7");
        for (const char* pool : {"Effect_Damaged", "Effect_HealPoint", "Effect_Gold", "Effect_LevelUp"})
            EXPECT_EQ(Out(pool), 1) << pool;
        // After 50 frames the damage number must still be out; 15 more, 65 in all, must empty all
        // four pools before the next round spawns again.
        engine.RunFrames(50);
        EXPECT_EQ(Out("Effect_Damaged"), 1);
        engine.RunFrames(15);
        for (const char* pool : {"Effect_Damaged", "Effect_HealPoint", "Effect_Gold", "Effect_LevelUp"})
            EXPECT_EQ(Out(pool), 0) << pool << " round " << round;
    }
}

}  // namespace
}  // namespace quintet::content
