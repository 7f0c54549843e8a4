/*
 * Follows a mine floor through digging, speeding up, claiming and being challenged, by tapping the
 * tab's rows and the popups they open. The base fixture owns four heroes and a tab with five
 * floors unlocked; the derived one adds the director and the challenge manager for the fights.
 * Changes go into the profile first, and the rows follow by message or over the next frames, so
 * the tests run frames or settle before they look. Many taps are repeated at once with a forced
 * click to show that a payment, price or reward happens a single time.
 */
#include <gtest/gtest.h>

#include "battle/flow/IngameManager.h"
#include "battle/flow/MineChallengeManager.h"
#include "host/storage/PlayerPrefs.h"
#include "host/time/Clock.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/mines/MineData.h"
#include "ui/tabs/mines/MineScreensFixture.h"
#include "ui/tabs/mines/PopupAddHeroToMine.h"
#include "ui/tabs/mines/PopupChallengeMine.h"
#include "ui/tabs/mines/PopupClaimMine.h"
#include "ui/tabs/mines/PopupEndChallengeMine.h"
#include "ui/tabs/mines/PopupMineSpeedUp.h"
#include "ui/tabs/mines/PopupMineTicketShop.h"
#include "ui/tabs/mines/UIMineHero.h"
#include "ui/tabs/mines/UIMineSlotHero.h"
#include "ui/tabs/mines/UIMinerFloor.h"
#include "ui/tabs/mines/UIPanelMiner.h"

namespace quintet::test {
namespace {

// Floor 2 digs for one hour.
constexpr int kHourFloor = 2;

class MineRowsTest : public MineScreensTest {
protected:
    // The heroes and the progress are set before Setup, which builds the rows from them. With five
    // floors unlocked the tab shows floors 1 to 10, and floor 6 is the next to be challenged.
    MineRowsTest() {
        heroes = OwnHeroes({10, 20, 35, 40});
        Profile().mu = 5;
        Profile().pw = 120;
        tab = &Page<UIPanelMiner>("UI/Pages/Mines");
        tab->Setup();
        driver->Frames(1);
    }
    // Floors count from 1, the rows and their scene names from 0: floor 2 is m_UIMinerFloors[1]
    // and "Floor1". This holds only while the tab shows its first ten floors.
    UIMinerFloor& Row(int floor) { return *tab->m_UIMinerFloors[static_cast<std::size_t>(floor - 1)]; }
    std::string RowPath(int floor) { return "Mines/FloorList/Floors/Floor" + std::to_string(floor - 1); }
    // The numbers are indexes into heroes, not hero ids. The profile is written directly, so the
    // message is needed to make the tab rebuild its rows.
    void PutToDig(int floor, std::initializer_list<int> which = {0, 1, 2}) {
        for (int i : which) Profile().AddHeroToMine(floor, heroes[static_cast<std::size_t>(i)]->cid, heroes[static_cast<std::size_t>(i)]->clt);
        EventManager::TriggerEvent(Messages::UpdateMine);
    }
    // Null when the popup on top is of another type, so a test must assert the result before using
    // it.
    template <class Popup>
    Popup* Top() { return dynamic_cast<Popup*>(Manager().GetCurrentPopup()); }
    static bool Shown(const host::Button* button) { return button->gameObject().activeInHierarchy(); }

    std::vector<HeroProfileData*> heroes;
    UIPanelMiner* tab = nullptr;
};

TEST_F(MineRowsTest, ARowFollowsItsDigOverTheWallClockToItsBag) {
    UIMinerFloor& row = Row(kHourFloor);
    EXPECT_TRUE(Shown(row.m_ButtonChangeLineUp)) << "idle: heroes can be put to dig";
    EXPECT_TRUE(row.m_PanelAddHero->activeSelf());
    EXPECT_FALSE(Shown(row.m_ButtonClaim));
    EXPECT_EQ(row.m_ImageStatus->sprite, row.m_StatusSprites[1]);

    PutToDig(kHourFloor);
    driver->Frames(2);
    EXPECT_FALSE(Shown(row.m_ButtonChangeLineUp));
    EXPECT_TRUE(Shown(row.m_ButtonSpeedUp));
    EXPECT_TRUE(row.m_IconWorking->activeSelf());
    EXPECT_TRUE(row.m_UIProgressTime->gameObject().activeSelf());
    // Two frames have already taken a sliver of the hour, and the fraction of a second is cut off,
    // so 01:00:00 is never seen here.
    EXPECT_EQ(row.m_UIProgressTime->m_TextProgress->text, "00:59:59");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(row.m_UIHeroIcons[static_cast<std::size_t>(i)]->gameObject().activeSelf());

    // The wall clock moves on without frames (the app in the background, a clock change).
    host::Clock::Advance(1800);
    // One frame is enough for half an hour, which shows that the row reads the clock instead of
    // adding up frame times.
    driver->Frames(1);
    // The seconds depend on the frames run so far, so only hours and minutes are compared.
    EXPECT_EQ(row.m_UIProgressTime->m_TextProgress->text.substr(0, 5), "00:29");
    host::Clock::Advance(1800);
    driver->Advance(0.5);
    EXPECT_TRUE(Shown(row.m_ButtonClaim)) << "the bag is ready within half a second";
    EXPECT_FALSE(Shown(row.m_ButtonSpeedUp));
    EXPECT_FALSE(row.m_UIProgressTime->gameObject().activeSelf());

    // Read before the first tap, so that both taps fall into the measured difference.
    const BigNumber gold = Profile().GetGold();
    driver->Click(RowPath(kHourFloor) + "/ButtonClaim");
    driver->ForceClick(RowPath(kHourFloor) + "/ButtonClaim");  // a stale second tap
    Settle();
    ASSERT_NE(Top<PopupClaimMine>(), nullptr);
    // One hour of floor 2's gold, with the heroes' 6.5 % and the 2 to 5 % draw.
    const double paid = (Profile().GetGold() - gold).ToFloat();
    // A floor without mine data is idle; the value is 0 in that case and -1 when the claim left
    // the dig in place.
    const double base = Profile().GetMineData(kHourFloor) == nullptr ? 0.0 : -1.0;
    EXPECT_EQ(base, 0.0) << "the floor is idle again";
    const MineEssenceConfig* config = GameData::m_Instance->GetMineEssenceConfig(kHourFloor);
    const double hour = static_cast<double>(config->gold) * config->time;
    // The heroes' 6.5 % plus a draw of 2 to 5 % gives 8.5 to 11.5 % on top, hence the factors
    // 1.085 and 1.115, with 1 gold of room for rounding. A second payment would more than double
    // the sum and break the upper bound.
    EXPECT_GE(paid, hour * 1.085 - 1.0);
    EXPECT_LE(paid, hour * 1.115 + 1.0) << "paid once";
    EXPECT_TRUE(Shown(row.m_ButtonChangeLineUp));
}

TEST_F(MineRowsTest, HeroChoiceCountsTheBonusAndConfirmsOnlyThree) {
    driver->Click(RowPath(kHourFloor) + "/ButtonChangeLineUp");
    Settle();
    auto* popup = Top<PopupAddHeroToMine>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TextTime->text, "01:00:00");
    EXPECT_FALSE(popup->m_ButtonConfirm->interactable);
    // The button is checked before each tap, so it is seen to stay off with none, one and two
    // heroes chosen.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(popup->m_ButtonConfirm->interactable);
        driver->Click("PopupAddHeroToMine/Panel/Heroes/#" + std::to_string(i));
    }
    // The levels 10, 20 and 35 give 1 + 2 + 3.5 = 6.5 %. The leading space in the search keeps a
    // figure such as 16.5% from matching.
    EXPECT_NE(popup->m_TextBonusFromHeroes->text.find(" 6.5%"), std::string::npos) << popup->m_TextBonusFromHeroes->text;
    EXPECT_TRUE(popup->m_ButtonConfirm->interactable);
    driver->Click("PopupAddHeroToMine/Panel/Heroes/#3");  // a fourth hero
    EXPECT_FALSE(popup->m_UIMineHeroList[3]->IsSelected);
    EXPECT_EQ(popup->FilledSlots(), 3);

    // Slots in paths count from 1, so Slot2 is m_UIMineSlotHero[1]. It holds the level 20 hero,
    // and without its 2 % the bonus falls to 4.5 %.
    driver->Click("PopupAddHeroToMine/Panel/Slots/Slot2/ButtonRemove");
    Settle();
    EXPECT_FALSE(popup->m_ButtonConfirm->interactable);
    EXPECT_NE(popup->m_TextBonusFromHeroes->text.find(" 4.5%"), std::string::npos);
    EXPECT_FALSE(popup->m_UIMineHeroList[1]->IsSelected);
    driver->Click("PopupAddHeroToMine/Panel/Heroes/#3");  // the free slot takes the fourth
    EXPECT_EQ(popup->m_UIMineSlotHero[1]->CharacterID(), heroes[3]->cid);

    driver->Click("PopupAddHeroToMine/Panel/ButtonConfirm");
    driver->ForceClick("PopupAddHeroToMine/Panel/ButtonConfirm");
    Settle();
    const MineData* mine = Profile().GetMineData(kHourFloor);
    ASSERT_NE(mine, nullptr);
    // The heroes are stored in slot order, so the one put into slot 2 later is still at index 1,
    // between the two that stayed.
    ASSERT_EQ(mine->ha.size(), 3u);
    EXPECT_EQ(mine->ha[1].id, heroes[3]->cid);
    EXPECT_EQ(mine->ha[1].lv, 40);
    EXPECT_TRUE(Shown(Row(kHourFloor).m_ButtonSpeedUp)) << "the tab rebuilt on \"UpdateMine\"";

    // Reopened: the slots hold the floor's heroes and their cards are ticked.
    Row(kHourFloor).OnChangeLineUp();
    Settle();
    EXPECT_EQ(popup->m_UIMineSlotHero[0]->CharacterID(), heroes[0]->cid);
    EXPECT_TRUE(popup->m_UIMineHeroList[3]->IsSelected);
    // SlotID counts from 1 like the slots' names, though the lists are indexed from 0.
    EXPECT_EQ(popup->m_UIMineHeroList[3]->SlotID(), 2);
    EXPECT_TRUE(popup->m_ButtonConfirm->interactable);
    EXPECT_FALSE(popup->m_UIMineHeroList[1]->IsSelected);

    // Another floor's choice: the working heroes' cards are locked and ignore taps.
    popup->OnClose();
    Settle();
    Row(1).OnChangeLineUp();
    Settle();
    // Hero 0 digs on floor 2 since the confirm above, so floor 1 must not offer it.
    EXPECT_TRUE(popup->m_UIMineHeroList[0]->IsWorking());
    EXPECT_TRUE(popup->m_UIMineHeroList[0]->m_PanelLock->activeSelf());
    // Called on the card itself, so the refusal is the card's own and not that of a panel covering
    // it.
    popup->m_UIMineHeroList[0]->OnClick();
    EXPECT_EQ(popup->FilledSlots(), 0);
    // A hero who started digging elsewhere after the choice was made is not written twice.
    popup->AddHeroToSlot(1, heroes[1]->cid, heroes[1]->clt, heroes[1]->GetRace(), 20, 1);
    // Filling the slots by hand goes round the locked cards: heroes 0 and 2 still dig on floor 2
    // and only hero 1 is free.
    popup->AddHeroToSlot(2, heroes[0]->cid, heroes[0]->clt, heroes[0]->GetRace(), 10, 1);
    popup->AddHeroToSlot(3, heroes[2]->cid, heroes[2]->clt, heroes[2]->GetRace(), 35, 1);
    popup->UpdateBonusPercentage();
    popup->OnConfirm();
    // The confirm is all or nothing: hero 1 is not written either, and floor 1 stays idle.
    EXPECT_EQ(Profile().GetMineData(1), nullptr);
}

TEST_F(MineRowsTest, SpeedUpsFreeOnceThenVideoOrGems) {
    PutToDig(kHourFloor);
    // This reference is used only until the bag is claimed. Claiming removes the floor's data, so
    // later checks fetch it anew.
    MineData& mine = *Profile().GetMineData(kHourFloor);
    mine.BoostTime(2600, false);  // 1000 s left
    driver->Advance(0.6);
    driver->Click(RowPath(kHourFloor) + "/ButtonSpeedUp");
    Settle();
    auto* popup = Top<PopupMineSpeedUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->m_ButtonFree));
    EXPECT_FALSE(popup->m_PanelButton->activeInHierarchy());
    driver->Click("PopupMineSpeedUp/m_ButtonFree");
    driver->Frames(1);
    driver->ForceClick("PopupMineSpeedUp/m_ButtonFree");
    Settle();
    // The speed-up is longer than the time left, and the dig simply ends.
    EXPECT_EQ(Profile().GetMineData(kHourFloor)->ms, MineStatus::COMPLETE) << "1800 s on 1000 s left";
    EXPECT_EQ(host::PlayerPrefs::GetInt("key_free_speed_up", 0), 1);

    // The free one is the device's: later digs, even of another player, see the video and gems.
    Profile().ClaimMineBag(kHourFloor);
    PutToDig(kHourFloor);
    // One speed-up costs 20 gems, so 25 pay for one and leave 5, too few for the next.
    Profile().cc = 25;
    Row(kHourFloor).OnSpeedUp();
    Settle();
    EXPECT_FALSE(Shown(popup->m_ButtonFree));
    EXPECT_TRUE(popup->m_PanelButton->activeInHierarchy());
    EXPECT_NE(popup->m_TextVideoBenefit->text.find("-30 "), std::string::npos);
    EXPECT_EQ(popup->m_TextGemPrice->color, host::Color::White());
    driver->Click("PopupMineSpeedUp/m_ButtonGem");
    driver->ForceClick("PopupMineSpeedUp/m_ButtonGem");
    Settle();
    EXPECT_EQ(Profile().GetGem(), 5) << "twenty gems, once";
    EXPECT_NEAR(Profile().GetMineData(kHourFloor)->GetDigTime(), 0.0f, 1.0f);

    Profile().ClaimMineBag(kHourFloor);
    PutToDig(kHourFloor);
    Row(kHourFloor).OnSpeedUp();
    Settle();
    EXPECT_FALSE(driver->IsClickable("PopupMineSpeedUp/m_ButtonGem")) << "5 gems";
    EXPECT_NE(popup->m_TextGemPrice->color, host::Color::White()) << "the price is red when short";
    // Stands in for a video watched to its end: 3600 s less 1800 s leaves 1800 s, and the wait
    // before the next video begins.
    popup->OnWatchVideoSuccess();
    EXPECT_NEAR(Profile().GetMineData(kHourFloor)->GetDigTime(), 1800.0f, 2.0f);
    EXPECT_EQ(Profile().GetMineData(kHourFloor)->wt, MineData::kAdsWaitSeconds);
    Settle();
    // A video that ends after the bag was claimed grants nothing and breaks nothing.
    Row(kHourFloor).OnSpeedUp();
    Settle();
    // The bag goes while the popup is still open, so the video's end finds no dig on the floor.
    Profile().ClaimMineBag(kHourFloor);
    popup->OnWatchVideoSuccess();
    EXPECT_EQ(Profile().GetMineData(kHourFloor), nullptr);
}

TEST_F(MineRowsTest, TicketsForGemsPassTheCounterMaximum) {
    // Ten tickets cost 100 gems: 150 pay for one purchase, and the 50 left turn the button off.
    Profile().cc = 150;
    const int tickets = Profile().GetTotalMineTicket();
    Manager().ShowUIPopup(Manager().GetUICanvasByID(UIID::POPUP_MINE_TICKET_SHOP), false);
    Settle();
    driver->Click("PopupMineTicket/m_ButtonBuy");
    driver->ForceClick("PopupMineTicket/m_ButtonBuy");
    Settle();
    EXPECT_EQ(Profile().GetGem(), 50);
    EXPECT_EQ(Profile().GetTotalMineTicket(), tickets + 10);
    EXPECT_FALSE(driver->IsClickable("PopupMineTicket/m_ButtonBuy"));
    EXPECT_TRUE(Manager().HasCurrentPopup(UIID::POPUP_MINE_TICKET_SHOP)) << "the shop stays open";
}

// The director with no field: a mode switch, the level's preparation and its messages.
class MineChallengeFlowTest : public MineRowsTest {
protected:
    // The base constructor has already built the tab when these are added. The two messages must
    // be listened to before a fight starts, or their counts would miss it.
    MineChallengeFlowTest() {
        director = &host::GameObject::Create("IngameManager").AddComponent<IngameManager>();
        mines = &host::GameObject::Create("MineChallengeManager").AddComponent<MineChallengeManager>();
        m_Messages->Listen({Messages::LockAllMine, Messages::CollapseTab});
        driver->Frames(1);
    }
    IngameManager* director = nullptr;
    MineChallengeManager* mines = nullptr;
};

TEST_F(MineChallengeFlowTest, AChallengeCostsOneTicketAndItsResultPaysOnceAndReturnsToTheCampaign) {
    // Empties the ticket counter, so the fight button has to be off when the popup opens.
    Profile().GetMineTicketRefill().cv = 0;
    // Floor5 in the path is floor 6, the one after the five unlocked.
    driver->Click("Mines/FloorList/Floors/Floor5/ButtonFight");
    Settle();
    auto* challenge = Top<PopupChallengeMine>();
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(Profile().GetSelectedMineID(), 6);
    EXPECT_FALSE(driver->IsClickable("PopupChallengeMine/m_ButtonFight")) << "no ticket";

    Profile().AddMineTicket(2);
    // The popup is already open when the tickets arrive; this frame lets it turn its button on.
    driver->Frames(1);
    driver->Click("PopupChallengeMine/m_ButtonFight");
    driver->Frames(1);
    driver->ForceClick("PopupChallengeMine/m_ButtonFight");
    Settle();
    // Two tickets less one: the forced second tap took nothing.
    EXPECT_EQ(Profile().GetTotalMineTicket(), 1);
    EXPECT_EQ(director->GameMode(), GameMode::MINE_CHALLENGE);
    EXPECT_EQ(m_Messages->Count(Messages::LockAllMine), 1) << "one challenge started";
    EXPECT_EQ(m_Messages->Count(Messages::CollapseTab), 1);
    EXPECT_FALSE(Shown(Row(6).m_ButtonFight));

    // The manager's win, three seconds after the last guard fell.
    const BigNumber gold = Profile().GetGold();
    const BigNumber essence = Profile().GetEssence();
    // No fight was played here, so the manager is told by hand which floor it won.
    mines->m_MineID = 6;
    mines->Win();
    Settle();
    auto* result = Top<PopupEndChallengeMine>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Profile().GetPassedMines(), 6);
    const MineEssenceConfig* config = GameData::m_Instance->GetMineEssenceConfig(6);
    EXPECT_FLOAT_EQ((Profile().GetGold() - gold).ToFloat(), config->GetUnlockMinesGold().ToFloat());
    EXPECT_FLOAT_EQ((Profile().GetEssence() - essence).ToFloat(), config->GetUnlockMinesEssence().ToFloat());
    EXPECT_TRUE(Row(6).m_PanelHero->activeSelf()) << "the floor is open on the tab";

    driver->Click("PopupEndChallengeMine/m_ButtonNext");
    driver->Frames(1);
    driver->ForceClick("PopupEndChallengeMine/m_ButtonNext");
    Settle();
    EXPECT_EQ(director->GameMode(), GameMode::CAMPAIGN);
    // Still measured from before the win, so a reward paid again by the Next button would show.
    EXPECT_FLOAT_EQ((Profile().GetGold() - gold).ToFloat(), config->GetUnlockMinesGold().ToFloat()) << "paid once";
    EXPECT_FALSE(Manager().HasCurrentPopup(UIID::POPUP_END_CHALLENGE_MINE));
}

TEST_F(MineChallengeFlowTest, AChallengeTheDirectorRefusesGivesItsTicketBack) {
    // Without the guards' templates every floor is refused at its first use.
    director->m_MineChallengeManager = mines;
    // With a single ticket, one that was spent and not returned would leave 0.
    Profile().GetMineTicketRefill().cv = 1;
    Row(6).OnFight();
    Settle();
    driver->Click("PopupChallengeMine/m_ButtonFight");
    Settle();
    EXPECT_EQ(director->GameMode(), GameMode::CAMPAIGN);
    EXPECT_EQ(Profile().GetTotalMineTicket(), 1);
    // The message would hide the fight buttons on the tab, so a refused fight must not send it.
    EXPECT_EQ(m_Messages->Count(Messages::LockAllMine), 0);
}

}  // namespace
}  // namespace quintet::test
