/*
 * Loads the game's data and screens into a fresh host engine and checks two things box opening
 * depends on: drawable rows in the six box reward tables, and an "FX" event in the opening clip of
 * the three box visuals. Both tests create EventManager before GameData, and the second loads the
 * templates before it builds the main canvas. Console logging is off during loading and comes back
 * on before the checks.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "game/GameMainCanvas.h"
#include "game/GameTemplates.h"
#include "host/anim/Animator.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "ui/framework/GUIManager.h"
#include "ui/rewards/PopupOpenBox.h"

namespace quintet::content {
namespace {

// Every box table holds a row that is not a random hero piece: a box whose table held only those
// would, once its cap of extra pieces is reached, have nothing left to draw.
TEST(RewardScreensContentTest, EveryBoxTableHoldsARowThatIsNotARandomHeroPiece) {
    host::Engine engine;
    host::Log::SetConsoleEnabled(false);
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    const GameData& data = host::GameObject::Create("GameData").AddComponent<GameData>();
    host::Log::SetConsoleEnabled(true);
    const std::pair<const char*, const std::vector<BoxRewardPackage>*> tables[] = {
        {"NormalBox", &data.m_NormalBoxRewardPackages}, {"RareBox", &data.m_RareBoxRewardPackages},
        {"EpicBox", &data.m_EpicBoxRewardPackages}, {"GoldNormalBox", &data.m_NormalBoxGoldRewardPackages},
        {"GoldRareBox", &data.m_RareBoxGoldRewardPackages}, {"GoldEpicBox", &data.m_EpicBoxGoldRewardPackages}};
    for (const auto& [name, rows] : tables) {
        bool other = false;
        // A row with chance 0 does not count, so a table whose other rewards all have chance 0
        // still fails. An empty table fails too, because the flag starts false.
        for (const BoxRewardPackage& row : *rows) other |= row.chance > 0 && row.itemPack.item != Item::RANDOM_HERO_PIECE;
        EXPECT_TRUE(other) << name;
    }
}

// Without the burst's event no box could ever be revealed: each box visual's "Open" raises it once.
TEST(RewardScreensContentTest, EveryBoxVisualsOpenClipRaisesTheBurstOnce) {
    host::Engine engine;
    host::Log::SetConsoleEnabled(false);
    host::LogCapture capture;
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    host::GameObject::Create("GameData").AddComponent<GameData>();
    GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>());
    GameMainCanvas::Build();
    host::Log::SetConsoleEnabled(true);
    auto* popup = dynamic_cast<PopupOpenBox*>(GUIManager::Instance()->GetUICanvasByID(UIID::POPUP_OPEN_BOX));
    ASSERT_NE(popup, nullptr);
    // Each visual is followed from its Animator to its controller and then to the "Open" state.
    // The ASSERTs stop the test at the first missing link, since the next line would dereference
    // it.
    for (host::GameObject* box : {popup->m_NormalBox, popup->m_RareBox, popup->m_EpicBox}) {
        ASSERT_NE(box, nullptr);
        const auto* animator = box->GetComponent<host::Animator>();
        ASSERT_NE(animator, nullptr) << box->name();
        ASSERT_NE(animator->controller(), nullptr) << box->name();
        const host::AnimatorController& controller = *animator->controller();
        const int open = controller.FindState("Open");
        ASSERT_GE(open, 0) << box->name();
        // The state holds an index into the controller's clips, not the clip itself.
        const auto& clip = controller.clips()[static_cast<std::size_t>(controller.states()[static_cast<std::size_t>(open)].clip)];
        int bursts = 0;
        // Clips share one event list on the controller, and each owns a slice of it: firstEvent 4
        // with eventCount 3 covers entries 4, 5 and 6. The comparison adds 1 for a match and 0
        // otherwise.
        for (std::size_t i = clip.firstEvent; i < clip.firstEvent + clip.eventCount; ++i) bursts += controller.events()[i].method == "FX";
        EXPECT_EQ(bursts, 1) << box->name();
        // The parameter is looked up apart from the state of the same name, so having one does not
        // prove the other.
        EXPECT_TRUE(animator->HasParameter("Open")) << box->name();
    }
}

}  // namespace
}  // namespace quintet::content
