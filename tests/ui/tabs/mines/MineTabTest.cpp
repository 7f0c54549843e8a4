/*
 * Checks what the mine tab shows for a given number of unlocked floors and best level. Each test
 * writes these two values into the profile, opens a page and reads its ten rows, which stand for
 * one world of ten floors at a time. The tab does not follow every profile change by itself, so a
 * test that alters progress or tables afterwards calls Setup again. Paging, the list of working
 * floors, the locks during a battle and the guards' tables are covered on the same page.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/MineBossConfig.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/mines/MineData.h"
#include "ui/system/PopupMessage.h"
#include "ui/tabs/mines/MineScreensFixture.h"
#include "ui/tabs/mines/UIMineTicketBar.h"
#include "ui/tabs/mines/UIMinerFloor.h"
#include "ui/tabs/mines/UIPanelMiner.h"

namespace quintet::test {
namespace {

class MineTabTest : public MineScreensTest {
protected:
    // Both values must be in the profile before Setup, which picks the world and the rows' states
    // from them. Each call adds another copy of the page under the canvas, so a test that opens
    // several destroys the old one first.
    UIPanelMiner& OpenTab(int unlocked, int best) {
        Profile().mu = unlocked;
        Profile().pw = best;
        UIPanelMiner& tab = Page<UIPanelMiner>("UI/Pages/Mines");
        tab.Setup();
        driver->Frames(1);
        return tab;
    }
    // index is the row's place on the page from 0, not a floor number: on world 3 row 0 is floor
    // 21.
    UIMinerFloor& Row(UIPanelMiner& tab, int index) { return *tab.m_UIMinerFloors[static_cast<std::size_t>(index)]; }
    static bool Shown(const host::Button* button) { return button->gameObject().activeInHierarchy(); }
};

TEST_F(MineTabTest, TheTabIsCoveredUntilLevelFortyThenFloorOneCanBeChallenged) {
    UIPanelMiner& early = OpenTab(0, 39);
    EXPECT_TRUE(early.m_PanelLock->activeSelf());
    EXPECT_NE(early.m_TextUnlockRequire->text.find("40"), std::string::npos) << early.m_TextUnlockRequire->text;

    // The page stays as it was built until Setup runs again with the new level.
    Profile().pw = 40;
    early.Setup();
    EXPECT_FALSE(early.m_PanelLock->activeSelf()) << "open although no floor is unlocked";
    EXPECT_EQ(early.CurrentWorld(), 1);
    EXPECT_TRUE(Shown(Row(early, 0).m_ButtonFight));
    EXPECT_TRUE(driver->IsClickable("Mines/FloorList/Floors/Floor0/ButtonFight"));
    EXPECT_FALSE(Row(early, 0).m_PanelLock->activeSelf());
    EXPECT_TRUE(Row(early, 1).m_PanelLock->activeSelf()) << "a floor past the next one says it is locked";
    EXPECT_FALSE(Shown(Row(early, 1).m_ButtonFight));
}

TEST_F(MineTabTest, TheTabOpensOnTheWorldOfTheHighestFloor) {
    UIPanelMiner& tab = OpenTab(25, 80);
    EXPECT_EQ(tab.CurrentWorld(), 3);
    // With 25 floors unlocked the page shows 21 to 30: 21 to 25 take heroes, 26 alone can be
    // fought, and 27 to 30 are locked.
    for (int i = 0; i < 10; ++i) {
        const UIMinerFloor& row = Row(tab, i);
        EXPECT_EQ(row.MineID(), 21 + i);
        const bool unlocked = row.MineID() <= 25;
        EXPECT_EQ(row.m_PanelHero->activeSelf(), unlocked) << row.MineID();
        EXPECT_EQ(Shown(row.m_ButtonChangeLineUp), unlocked) << row.MineID();
        EXPECT_EQ(Shown(row.m_ButtonFight), row.MineID() == 26) << row.MineID();
        EXPECT_EQ(row.m_PanelLock->activeSelf(), row.MineID() > 26) << row.MineID();
    }
    // Only the last two characters are compared, since the words before the number come from the
    // game's texts.
    EXPECT_EQ(Row(tab, 0).m_TextStage->text.substr(Row(tab, 0).m_TextStage->text.size() - 2), "21");
    // The next world needs floor 30 unlocked, and only 25 are.
    EXPECT_FALSE(tab.m_ButtonNextFloor->interactable);
    EXPECT_TRUE(Shown(tab.m_ButtonPreviousFloor));
}

TEST_F(MineTabTest, TheNextWorldNeedsItsFloorOrItsLevels) {
    struct Case {
        int unlocked, best;
        bool clickable;
        int world;  // after the press; 0 for the message
    };
    // World 1 ends at floor 10. With 9 floors the button is off; with 10 and level 20 it can be
    // pressed but only brings the message about level 25; with floor 11 already unlocked, or with
    // 10 floors and level 26, it turns the page.
    for (const Case c : {Case{9, 20, false, 1}, Case{10, 20, true, 0}, Case{11, 20, true, 2}, Case{10, 26, true, 2}}) {
        SCOPED_TRACE(std::to_string(c.unlocked) + " floors, best level " + std::to_string(c.best));
        UIPanelMiner& tab = OpenTab(c.unlocked, c.best);
        // One world at a time: a higher start is paged back to the first.
        while (tab.CurrentWorld() > 1) tab.OnPreviousFloor();
        driver->Frames(1);
        ASSERT_EQ(driver->IsClickable("Mines/ButtonNext"), c.clickable);
        if (!c.clickable) {
            // The next case opens its own page, and the path "Mines/ButtonNext" has to name that
            // one alone.
            host::Destroy(tab.gameObject());
            continue;
        }
        driver->Click("Mines/ButtonNext");
        Settle();
        if (c.world == 0) {
            EXPECT_EQ(tab.CurrentWorld(), 1);
            auto* message = dynamic_cast<PopupMessage*>(Manager().GetCurrentPopup());
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->m_TextTitle->text, "Oops!!!");
            EXPECT_NE(message->m_TextMessage->text.find("25"), std::string::npos);
            message->OnClose();
        } else {
            EXPECT_EQ(tab.CurrentWorld(), c.world);
            EXPECT_EQ(Row(tab, 0).MineID(), 11);
            // Row 5 of world 2 is floor 16, beyond the 10 or 11 unlocked in these cases.
            EXPECT_FALSE(Row(tab, 5).m_PanelAddHero->activeInHierarchy()) << "a locked floor has no hint to add heroes";
        }
        driver->Advance(0.3);
        host::Destroy(tab.gameObject());
        driver->Frames(1);
    }
}

TEST_F(MineTabTest, WorkingModeListsTheWorkingFloorsInTheProfilesOrder) {
    auto heroes = OwnHeroes({10, 20, 30, 40, 50, 60});
    UIPanelMiner& tab = OpenTab(12, 60);
    // Floor 7 is filled before floor 2, so a list sorted by floor would give 2, 7 and fail below.
    for (int i = 0; i < 3; ++i) Profile().AddHeroToMine(7, heroes[i]->cid, heroes[i]->clt);
    for (int i = 3; i < 6; ++i) Profile().AddHeroToMine(2, heroes[i]->cid, heroes[i]->clt);
    driver->Click("Mines/ButtonWorking");
    Settle();
    EXPECT_EQ(tab.CurrentState(), 1);
    EXPECT_FALSE(tab.m_ButtonWorking->interactable);
    EXPECT_TRUE(tab.m_ButtonAll->interactable);
    EXPECT_FALSE(Shown(tab.m_ButtonNextFloor));
    EXPECT_FALSE(Shown(tab.m_ButtonPreviousFloor));
    // Rows left over are switched off rather than removed, so only the active ones count.
    std::vector<int> shown;
    for (UIMinerFloor* row : tab.m_UIMinerFloors)
        if (row->gameObject().activeSelf()) shown.push_back(row->MineID());
    EXPECT_EQ(shown, (std::vector<int>{7, 2}));
    EXPECT_TRUE(Row(tab, 0).m_UIHeroIcons[2]->gameObject().activeSelf());
}

TEST_F(MineTabTest, BackgroundsRepeatFromTheFirstOnceTheWorldsOutnumberThem) {
    UIPanelMiner& tab = OpenTab(60, 200);
    UIMinerFloor& row = Row(tab, 0);
    const std::size_t count = row.m_MineBGSprites.size();
    // With a single background the check of floor 12 would read past the end of the list, so the
    // test stops here.
    ASSERT_GT(count, 1u);
    // The first floor of the world after the last background. With 4 backgrounds it is floor 41:
    // (41 - 1) / 10 = 4, and 4 % 4 = 0 is the first again, while uvX is 41 / 10 = 4.1. Floor 12
    // gives 11 / 10 = 1, the second.
    row.Setup(static_cast<int>(count) * 10 + 1);
    EXPECT_EQ(row.m_ImageBG->texture, row.m_MineBGSprites[0]);
    EXPECT_FLOAT_EQ(row.m_ImageBG->uvX, static_cast<float>(count * 10 + 1) / 10.0f);
    row.Setup(12);
    EXPECT_EQ(row.m_ImageBG->texture, row.m_MineBGSprites[1]);
}

TEST_F(MineTabTest, FightButtonsGoWhileABattleModeRunsAndComeBackAfter) {
    UIPanelMiner& tab = OpenTab(4, 60);
    // Row 4 is floor 5, the next to fight after four unlocked; without this check the hidden
    // button below would prove nothing.
    ASSERT_TRUE(Shown(Row(tab, 4).m_ButtonFight));
    EventManager::TriggerEvent(Messages::LockAllMine);
    EXPECT_FALSE(Shown(Row(tab, 4).m_ButtonFight));
    tab.Setup();  // a rebuild while locked keeps it hidden
    EXPECT_FALSE(Shown(Row(tab, 4).m_ButtonFight));
    EventManager::TriggerEvent(Messages::ReleaseAllMine);
    EXPECT_TRUE(Shown(Row(tab, 4).m_ButtonFight));
}

TEST_F(MineTabTest, TheTicketBarHidesItsWaitFromTenTickets) {
    UIPanelMiner& tab = OpenTab(3, 60);
    auto* bar = tab.gameObject().GetComponentInChildren<UIMineTicketBar>();
    ASSERT_NE(bar, nullptr);
    for (const auto& [tickets, counting] : {std::pair{4, true}, {12, false}}) {
        Profile().GetMineTicketRefill().cv = tickets;
        // Lets more than a second pass, so that the bar has taken up the count written straight
        // into the profile.
        driver->Advance(1.1);
        // The count may stand above the 5 shown as the maximum, as in 12/5.
        EXPECT_EQ(bar->m_TextCurrentAmount->text, std::to_string(tickets) + "/5");
        EXPECT_EQ(bar->m_TextTimeToNextAdd->gameObject().activeSelf(), counting) << tickets;
        if (counting) {
            EXPECT_NE(bar->m_TextTimeToNextAdd->text.find(':'), std::string::npos);
        }
    }
}

TEST_F(MineTabTest, EveryFloorOfTheTablesHasItsGuardsAndRoomForTheirPortraits) {
    UIPanelMiner& tab = OpenTab(0, 40);
    // The tab is opened only for this number; the rest compares it with the tables.
    const std::size_t portraits = Row(tab, 0).m_EnemyImages.size();
    const GameData& data = *GameData::m_Instance;
    // An empty table would let the loop pass without checking a single floor.
    ASSERT_FALSE(data.m_MineEssenceConfigs.empty());
    for (const auto& [floor, config] : data.m_MineEssenceConfigs) {
        const MineBossConfig* guards = data.GetMineBossConfig(floor);
        ASSERT_NE(guards, nullptr) << "floor " << floor;
        EXPECT_LE(guards->enemies.size(), portraits) << "floor " << floor;
    }
}

TEST_F(MineTabTest, AFloorWithoutItsGuardsHidesThemAndSaysSoOnce) {
    UIPanelMiner& tab = OpenTab(0, 40);
    GameData& data = *GameData::m_Instance;
    // Floor 1 loses its guards and floor 2 gets two more than there are portraits. The page was
    // built before this edit, so the reports counted below come from the two Setup calls that
    // follow.
    data.m_MineBossConfigs.erase(1);
    data.m_MineBossConfigs[2].enemies.assign(Row(tab, 0).m_EnemyImages.size() + 2, data.m_MineBossConfigs[2].enemies.front());
    tab.Setup();
    tab.Setup();
    EXPECT_FALSE(Row(tab, 0).m_PanelEnemy->activeSelf());
    EXPECT_TRUE(Row(tab, 0).m_ButtonFight->gameObject().activeSelf()) << "the challenge itself is the director's to refuse";
    // The guards beyond the last portrait are dropped, and every portrait is in use.
    for (host::Image* portrait : Row(tab, 1).m_EnemyImages) EXPECT_TRUE(portrait->gameObject().activeSelf());
    int reports = 0;
    for (const auto& entry : m_Capture->Entries())
        if (entry.text.rfind("Mine floor ", 0) == 0) ++reports;
    // One line for floor 1 and one for floor 2; reporting on both Setup calls would give four.
    EXPECT_EQ(reports, 2) << "one line a floor";
}

}  // namespace
}  // namespace quintet::test
