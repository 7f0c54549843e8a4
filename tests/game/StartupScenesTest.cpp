#include <gtest/gtest.h>

#include "battle/flow/GameManager.h"
#include "game/GameScenes.h"
#include "battle/flow/LoadingStart.h"
#include "core/EventManager.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/time/Time.h"

using namespace quintet;

namespace {

std::string ActiveScene() { return host::SceneManager::GetActiveScene().name(); }

}  // namespace

TEST(StartupScenes, ReachTheMainSceneThroughTheLoadingScene) {
    host::LogCapture log;
    host::Engine engine;
    GameScenes::Register();
    host::SceneManager::LoadScene(GameScenes::kStartScene);
    ASSERT_EQ(ActiveScene(), GameScenes::kStartScene);

    auto* loading = host::GameObject::Find("LoadingStart")->GetComponent<LoadingStart>();
    ASSERT_NE(loading, nullptr);

    // The bar fills at 800 a second to 560, then waits 0.5 s before the loading scene may activate.
    double barFullAt = -1.0;
    double loadingSceneAt = -1.0;
    for (int frame = 0; frame < 600 && ActiveScene() != GameScenes::kMainScene; ++frame) {
        engine.RunFrame();
        if (barFullAt < 0 && host::GameObject::Find("LoadingStart") &&
            loading->m_LoadingWidth >= LoadingStart::kFullWidth) {
            barFullAt = host::Time::timeAsDouble();
        }
        if (loadingSceneAt < 0 && host::SceneManager::GetSceneByName(GameScenes::kLoadingScene)) {
            loadingSceneAt = host::Time::timeAsDouble();
        }
    }
    EXPECT_EQ(ActiveScene(), GameScenes::kMainScene);
    ASSERT_GT(barFullAt, 0.0);
    EXPECT_NEAR(barFullAt, 560.0 / 800.0, 2.0 / 60.0);
    ASSERT_GT(loadingSceneAt, 0.0);
    EXPECT_GE(loadingSceneAt - barFullAt, 0.5 - 1e-6);
    // The first and the loading scene are gone once the main scene is the only one.
    EXPECT_EQ(host::SceneManager::GetSceneByName(GameScenes::kStartScene), nullptr);
    EXPECT_EQ(host::SceneManager::GetSceneByName(GameScenes::kLoadingScene), nullptr);

    // The long-lived managers came with the loading scene and survived; the shell is in the main scene.
    ASSERT_NE(GameData::Instance(), nullptr);
    EXPECT_NE(EventManager::Instance(), nullptr);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(GameManager::Instance()->m_MainCamera.IsAlive());
    // The authored tables loaded without a single row error.
    EXPECT_FALSE(log.Contains("Erro")) << "a table row was rejected at start-up";
    EXPECT_FALSE(log.Contains("", host::LogLevel::Error)) << "an error was logged at start-up";
    EXPECT_FALSE(GameData::Instance()->GetClassName(Class::WARRIOR).empty());
}
