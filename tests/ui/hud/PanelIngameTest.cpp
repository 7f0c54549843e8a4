#include "ui/hud/PanelIngame.h"

#include <gtest/gtest.h>

#include "battle/flow/IngameManager.h"
#include "host/engine/Engine.h"
#include "host/input/Input.h"
#include "host/object/GameObject.h"
#include "ui/framework/GUIManager.h"

namespace quintet {
namespace {

TEST(PanelIngameTest, TheRollGoesToItsHandlerAndItsKeyActsOnlyWhileItRuns) {
    host::Engine engine;
    // The screen manager first, as in the main scene: a screen made before it is put away.
    host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
    PanelIngame& hud = host::GameObject::Create("PanelIngame").AddComponent<PanelIngame>();
    IngameManager& director = host::GameObject::Create("IngameManager").AddComponent<IngameManager>();
    int rolls = 0;
    hud.SetRollHandler([&rolls](PanelIngame&) { ++rolls; });

    director.StartCampaign();
    EXPECT_EQ(rolls, 1);
    EXPECT_TRUE(hud.IsRolling());
    ASSERT_EQ(director.CurrentPlayState(), PlayState::START_ROLL);
    hud.SetRollValue(1.3f);
    hud.StartFight();
    EXPECT_FALSE(hud.IsRolling());
    EXPECT_EQ(director.CurrentPlayState(), PlayState::COMBAT);

    director.Win();  // the pause before the next level
    ASSERT_EQ(director.CurrentPlayState(), PlayState::WAIT);
    host::Input::QueueKeyDown(host::KeyCode::Space);
    engine.RunFrame();
    EXPECT_EQ(director.CurrentPlayState(), PlayState::WAIT);

    director.StartCampaign();
    host::Input::QueueKeyDown(host::KeyCode::Space);
    engine.RunFrame();
    EXPECT_EQ(director.CurrentPlayState(), PlayState::COMBAT);
}

TEST(PanelIngameTest, ShowsWhatTheFlowHandsIt) {
    host::Engine engine;
    PanelIngame& hud = host::GameObject::Create("PanelIngame").AddComponent<PanelIngame>();
    BattleHud* face = host::Seam<BattleHud>::Current();
    ASSERT_EQ(face, &hud);
    face->SetupBossFight("Ogre", 0.5f, "50/100");
    EXPECT_TRUE(hud.IsBossPanelShown());
    EXPECT_EQ(hud.FightBorderSprite(), 0);
    face->SetupUILevel(7, 2, 3);
    EXPECT_FALSE(hud.IsBossPanelShown());
    EXPECT_EQ(hud.Wave(), 2);
    face->Win();
    EXPECT_TRUE(hud.IsWinIconShown());
    face->HideResultTitle();
    EXPECT_FALSE(hud.IsWinIconShown());
    face->ShowEndChallengeMine(12);
    EXPECT_EQ(hud.LastPopup(), UIID::POPUP_END_CHALLENGE_MINE);
    EXPECT_EQ(hud.LastPopupMineID(), 12);
}

}  // namespace
}  // namespace quintet
