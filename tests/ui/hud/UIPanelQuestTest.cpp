/*
 * Checks the quest bar from progress to claim. Progress edits the active main quest in place and
 * sends UpdateQuest; the bar then animates its fill, offers Claim once a completed quest's fill
 * arrives, grants the reward, sends icons flying and moves on to the next quest. Since the fill
 * takes time, the tests let the clock run before they click. Rewards are followed through the
 * profile, the recorded messages and the number of pooled icons in use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/flow/Flyer.h"
#include "battle/flow/GameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/Button.h"
#include "profile/missions/Quest.h"
#include "profile/missions/quests/QuestManager.h"
#include "ui/hud/HudPanelsFixture.h"
#include "ui/hud/UIPanelQuest.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {
namespace {

constexpr std::string_view kBar = "PanelIngame/QuestBar";
constexpr std::string_view kClaim = "PanelIngame/QuestBar/Buttons/ButtonClaim";
constexpr std::string_view kGo = "PanelIngame/QuestBar/Buttons/ButtonGo";

// Objects in use are those made minus those lying idle: 10 made with 6 idle gives 4 out. A pool
// that is not listed counts as 0, which suits a reward that never spawned an icon.
int Out(std::string_view pool) {
    for (const SimplePool::PoolSize& size : SimplePool::Sizes())
        if (size.name == pool) return size.made - size.inactive;
    return 0;
}

// The HUD over a new player, the reward flights' shell, and the active main quest at hand.
class QuestBarTest : public test::HudPanelTest {
protected:
    // The order counts: the templates are registered before Find looks them up, and the prefab
    // list is filled before InitPrefab runs. The reward flights need these prefabs and the two
    // icon anchors set below.
    QuestBarTest() {
        host::Templates::Register("FlyingReward", [](host::GameObject& root) {
            root.AddComponent<host::SpriteRenderer>();
            root.AddComponent<Flyer>();
        });
        host::Templates::Register("Effect_Reward", [](host::GameObject&) {});
        auto& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        prefabs.m_IngameObjectPrefabs = {host::Templates::Find("FlyingReward"), host::Templates::Find("Effect_Reward")};
        prefabs.InitPrefab();
        host::GameObject::Create("GameManager").AddComponent<GameManager>();
        // The counters' anchors come with the HUD's own template.
        hud->m_GoldIconPos = &host::GameObject::Create("GoldIcon").transform();
        hud->m_GemIconPos = &host::GameObject::Create("GemIcon").transform();
        m_Messages->Listen({Messages::UpdateGold, Messages::UpdateGem, Messages::QuestLevelUp});
        // Lets the fill of the starting quest finish, so that it does not mix with the fills
        // measured by the tests.
        driver->Advance(1.0);  // the first quest's fill
    }
    std::shared_ptr<Quest> Active() const { return m_Manager->GetQuestManager().GetQuest(); }
    // The active quest at count / 10, shown as the quest system shows it.
    void Progress(int count, std::optional<ItemPackage> reward = std::nullopt) {
        // The live quest is changed, not a copy, so a claim acts on these very numbers. The target
        // is set to 10, which makes a count of 3 a fill of 0.3. Without a reward argument the
        // quest keeps its own.
        std::shared_ptr<Quest> quest = Active();
        quest->SetTarget(10);
        quest->SetCollected(count);
        if (reward) quest->rw = *reward;
        EventManager::TriggerEvent(Messages::UpdateQuest);
    }
    float Fill() const { return Widget<UIProgressBar>(std::string(kBar) + "/Progress").GetCurrentProgress(); }
};

TEST_F(QuestBarTest, AFillRunsAWholeBarASecondAndAJumpDownShowsAtOnce) {
    // At one bar a second, 0.3 is reached after 0.3 s. From there to 0.8 takes 0.5 s: after 0.3 s
    // the fill is near 0.6, and after 0.55 s it has arrived and stays.
    Progress(3);
    driver->Advance(0.5);
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    Progress(8);
    driver->Advance(0.3);
    EXPECT_GT(Fill(), 0.5f);
    EXPECT_LT(Fill(), 0.8f);
    driver->Advance(0.25);
    EXPECT_FLOAT_EQ(Fill(), 0.8f);

    Progress(2);  // the same quest lower: no animation down
    driver->Frames(1);
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
}

TEST_F(QuestBarTest, ClaimAppearsOnlyWhenTheFillReachesACompletedQuest) {
    // Empties the bar first, so that the way to a full one takes the whole second: half full at
    // 0.5 s with Go still showing, complete by 1.1 s.
    Progress(0);
    driver->Advance(0.1);
    Progress(10);
    driver->Advance(0.5);
    EXPECT_FALSE(Shown(kClaim));
    EXPECT_TRUE(Shown(kGo));
    driver->Advance(0.6);
    EXPECT_TRUE(Shown(kClaim));
    EXPECT_FALSE(Shown(kGo));
    EXPECT_TRUE(Shown(std::string(kBar) + "/Tick"));
    EXPECT_TRUE(driver->IsClickable(kClaim));
}

TEST_F(QuestBarTest, AClaimGrantsOnceWhateverTheTapsAndMovesToTheNextQuest) {
    Progress(10, ItemPackage(Item::GEM, 7));
    driver->Advance(1.2);
    // Read after the fill and before the click, so the difference is the claim's grant alone.
    const int gems = Profile().GetGem();
    const Quest* claimed = Active().get();
    driver->Click(kClaim);
    driver->Frames(1);
    driver->ForceClick(kClaim);  // the second tap of a double tap
    driver->Advance(0.2);
    // By now the bar holds a quest that has not been completed, so the call must neither grant nor
    // advance anything.
    Widget<UIPanelQuest>(kBar).OnClaim();  // a stale call once the next quest is shown
    driver->Advance(0.2);
    EXPECT_EQ(Profile().GetGem(), gems + 7);
    EXPECT_EQ(m_Messages->Count(Messages::QuestLevelUp), 1);
    EXPECT_NE(Active().get(), claimed);
    EXPECT_EQ(Widget<UIPanelQuest>(kBar).ShownQuest(), Active().get());  // the next quest is shown
}

TEST_F(QuestBarTest, TheClaimedRewardFliesByItsKind) {
    const struct {
        ItemPackage reward;
        std::string_view message;
        int icons;
    } cases[] = {
        {ItemPackage(Item::GOLD, 123456), Messages::UpdateGold, 10},  // any gold: ten icons
        {ItemPackage(Item::GEM, 3), Messages::UpdateGem, 3},
        {ItemPackage(Item::GEM, 50), Messages::UpdateGem, 10},  // the flight spawns ten at most
        {ItemPackage(Item::ESSENCE, 5), "", 0},                 // granted, nothing flies
    };
    // The rounds share one HUD. Each claim moves to another quest, and Progress completes
    // whichever is active then with the reward of the row.
    for (const auto& c : cases) {
        Progress(10, c.reward);
        driver->Advance(1.2);
        m_Messages->heard.clear();
        driver->Click(kClaim);
        driver->Advance(0.8);  // every icon is out, none has landed
        EXPECT_EQ(Out("FlyingReward"), c.icons) << static_cast<int>(c.reward.item);
        // The grant may send the same message as a landing icon. Counting before the first landing
        // and subtracting later leaves the landings: for 3 gems, three further UpdateGem.
        const int granted = c.message.empty() ? 0 : m_Messages->Count(c.message);  // the grant's own
        driver->Advance(1.2);
        if (!c.message.empty()) {
            EXPECT_EQ(m_Messages->Count(c.message) - granted, c.icons) << static_cast<int>(c.reward.item);
        }
        // Every icon is back in its pool, so the next round counts from zero.
        EXPECT_EQ(Out("FlyingReward"), 0);
    }
}

TEST_F(QuestBarTest, HeroPiecesFlyToTheHeroTabWithoutAMessage) {
    ItemPackage pieces;
    pieces.initHeroPiece(1, Class::WARRIOR, 4);
    Progress(10, pieces);
    driver->Advance(1.2);
    m_Messages->heard.clear();
    driver->Click(kClaim);
    driver->Advance(0.5);
    // Four pieces give four icons, checked while they are still on their way.
    EXPECT_EQ(Out("FlyingReward"), 4);
    driver->Advance(1.5);
    // The record was cleared before the click, so neither the grant nor the landings may have sent
    // one of these.
    EXPECT_EQ(m_Messages->Count(Messages::UpdateGold) + m_Messages->Count(Messages::UpdateGem), 0);
}

TEST_F(QuestBarTest, ANewTargetFillsFromZeroAndAHiddenBarCatchesUpWhenShown) {
    Progress(6);
    driver->Advance(1.0);
    auto next = std::make_shared<Quest>();
    // Picks a target that differs from the active quest's, whichever that is. With the same target
    // the bar could take it for the same quest going down, which jumps and does not refill.
    next->tgID = Active()->GetTargetID() == MissionTargetID::PASSED_LEVEL ? MissionTargetID::KILL_ENEMY
                                                                          : MissionTargetID::PASSED_LEVEL;
    next->SetTarget(4);
    next->SetCollected(1);
    auto& bar = Widget<UIPanelQuest>(kBar);
    bar.Setup(next);
    driver->Frames(1);
    // The old fill was 0.6, so a value this low after one frame shows that the bar restarted. It
    // then reaches 1 / 4 = 0.25 within 0.3 s.
    EXPECT_LT(Fill(), 0.1f);  // a new target starts from an empty bar
    driver->Advance(0.3);
    EXPECT_FLOAT_EQ(Fill(), 0.25f);

    next->SetCollected(3);
    // Hidden before Setup, so the new count of 3 arrives while the bar cannot animate. Once it is
    // shown, the step from 0.25 to 0.75 needs 0.5 s of the 0.6 s given.
    bar.gameObject().SetActive(false);
    bar.Setup(next);
    EXPECT_FLOAT_EQ(Fill(), 0.25f);  // nothing moves while hidden
    bar.gameObject().SetActive(true);
    driver->Advance(0.6);
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
    bar.Setup(nullptr);  // no quest keeps the shown one
    EXPECT_EQ(bar.ShownQuest(), next.get());
}

}  // namespace
}  // namespace quintet
