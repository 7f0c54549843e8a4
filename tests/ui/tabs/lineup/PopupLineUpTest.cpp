/*
 * Plays the line-up popup as a player would and reads the outcome back from the profile. A test
 * gives the profile heroes and slots, opens the popup through the line-up face, sends clicks and
 * drags to scene paths, then compares the line-up entries with the heroes' own records. Heroes and
 * slots are mostly prepared before the popup opens, because its grid and models are built from the
 * profile. A few tests call the popup directly to reach states that no gesture gives.
 */
#include "ui/tabs/lineup/PopupLineUp.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/units/Hero.h"
#include "battle/units/IngameEntityManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/engine/Seam.h"
#include "host/physics/Collider2D.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/faces/LineUpScreens.h"
#include "ui/hud/PanelIngame.h"
#include "ui/hud/roll/UIPanelPickPower.h"
#include "ui/tabs/TabsFixture.h"
#include "ui/tabs/lineup/UIHeroLineUpSlot.h"
#include "ui/tutorial/UITutorialPoint.h"

namespace quintet {
namespace {

constexpr const char* kGrid = "PopupLineUp/m_UIHeroParent/#";
constexpr const char* kSlots = "PopupLineUp/m_HeroIconSlots/#";

// k counts from 0 while the profile's slots count from 1, so Slot(1) is the icon of the slot that
// In(2) reads.
std::string Grid(int k) { return kGrid + std::to_string(k); }
std::string Slot(int k) { return kSlots + std::to_string(k); }

class PopupLineUpTest : public test::TabsTest {
protected:
    // Returns a reference, so it cannot use the ASSERT macros, which need a void function; it
    // throws instead, and the test fails at once rather than going on with a null popup.
    PopupLineUp& Open() {
        LineUpScreens* face = host::Seam<LineUpScreens>::Current();
        if (face == nullptr) throw std::runtime_error("no line-up face");
        face->OpenLineUp();
        Settle();
        auto* popup = dynamic_cast<PopupLineUp*>(GUIManager::Instance()->GetRegistered(UIID::POPUP_LINE_UP));
        if (popup == nullptr) throw std::runtime_error("no line-up popup");
        return *popup;
    }
    // A hero is known by id and class together: ranger 1 and mage 1 are two heroes with two
    // records.
    void Own(int id, Class classType) { profile->UnlockHero(id, classType, false, false); }
    // Slot k's hero id (0 free, -1 locked).
    int In(int slot) const { return profile->GetLineUp(slot)->cid; }
    Class ClassIn(int slot) const { return profile->GetLineUp(slot)->clt; }
    const HeroProfileData& Record(int id, Class c) const { return *profile->GetHeroProfile(id, c); }
    // Reads the state in the hierarchy, so a button that is on under a hidden parent counts as not
    // shown.
    bool RemoveShown(int k) const {
        const auto* slot = driver.Find(Slot(k)).GetComponent<UIHeroLineUpSlot>();
        return slot->m_ButtonFreeSlot->gameObject().activeInHierarchy();
    }
};

// The power roll's timed start waits while the line-up is edited.
TEST_F(PopupLineUpTest, TheOpenPopupHoldsThePowerRollsTimedStart) {
    auto* hud = GUIManager::Instance()->GetPanelIngame();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->Roll(), nullptr);
    // Checked before opening too, so that the hold seen next can only come from the popup.
    EXPECT_FALSE(hud->Roll()->IsHoldingAuto);
    Open();
    EXPECT_TRUE(hud->Roll()->IsHoldingAuto);
    GUIManager::Instance()->CloseCurrentPopup();
    Settle();
    EXPECT_FALSE(hud->Roll()->IsHoldingAuto);
}

// The profile starts with warrior 1 in slot 1, slot 2 free and slots 3 to 5 locked; the tests of
// this class build on that.
TEST_F(PopupLineUpTest, ATapPutsTheHeroInTheFirstFreeSlotAndAFullLineUpTakesNoMore) {
    Own(1, Class::RANGER);
    Own(1, Class::MAGE);
    Open();
    driver.Click(Grid(0));  // the mage and the ranger share id 1: the ranger comes first by class
    EXPECT_EQ(In(2), 1);
    EXPECT_EQ(ClassIn(2), Class::RANGER);
    // The slot is readable from both sides, the line-up entry and the hero's record, and the two
    // must agree after every change. A record's slotID of 0 means the hero is in no slot.
    EXPECT_EQ(Record(1, Class::RANGER).slotID, 2);
    driver.Click(Grid(0));  // the mage: no slot is free, the locked ones do not count
    EXPECT_EQ(Record(1, Class::MAGE).slotID, 0);
    EXPECT_EQ(In(3), -1);
}

TEST_F(PopupLineUpTest, DroppingAnOwnedHeroFillsAFreeSlotOrTakesAnOccupiedOne) {
    Own(1, Class::RANGER);
    Own(2, Class::WARRIOR);
    Open();
    driver.Drag(Grid(0), Slot(1));  // the grid runs by id: ranger 1, then warrior 2
    EXPECT_EQ(In(2), 1);
    EXPECT_EQ(ClassIn(2), Class::RANGER);
    // The ranger left the grid with the first drop, so Grid(0) now names warrior 2.
    driver.Drag(Grid(0), Slot(0));  // warrior 2 onto warrior 1
    EXPECT_EQ(In(1), 2);
    EXPECT_EQ(Record(1, Class::WARRIOR).slotID, 0);
    EXPECT_EQ(Record(2, Class::WARRIOR).slotID, 1);
    // The one it replaced is back in the grid.
    const UIHeroIcon* back = driver.Find(Grid(0)).GetComponent<UIHeroIcon>();
    EXPECT_EQ(back->m_CharacterID, 1);
    EXPECT_EQ(back->m_ClassType, Class::WARRIOR);
}

TEST_F(PopupLineUpTest, DraggingASlotsHeroSwapsWithAHeroOrMovesToAFreeSlot) {
    Own(1, Class::RANGER);
    // Slot 3 is opened and left empty for the move further down; slot 2 gets the ranger so that
    // the first drag has someone to swap with.
    profile->UnlockLineUpSlot(3);
    profile->SetLineup(2, 1, Class::RANGER);
    Open();
    driver.Drag(Slot(0) + "/Icon", Slot(1));  // swap
    // Both heroes have id 1, so only the class can show that they changed places.
    EXPECT_EQ(ClassIn(1), Class::RANGER);
    EXPECT_EQ(ClassIn(2), Class::WARRIOR);
    EXPECT_EQ(Record(1, Class::WARRIOR).slotID, 2);
    // After the swap the warrior sits in slot 2, which is Slot(1); Slot(2) is the free slot 3.
    driver.Drag(Slot(1) + "/Icon", Slot(2));  // move: its old slot is freed
    EXPECT_EQ(In(2), 0);
    EXPECT_EQ(ClassIn(3), Class::WARRIOR);
    EXPECT_EQ(Record(1, Class::WARRIOR).slotID, 3);
}

TEST_F(PopupLineUpTest, DropsOutsideOnALockedSlotOrOnTheirOwnSlotChangeNothing) {
    Own(1, Class::RANGER);
    PopupLineUp& popup = Open();
    // A copy, taken before any drag, since the profile's own list would change along with a wrong
    // drop.
    const std::vector<LineUpHero> before = profile->lu;
    struct Case {
        std::string from, to;
    };
    // Two drags start in the grid and three on slot 1's hero. Slot(2) and Slot(3) are the locked
    // slots 3 and 4, and the last target is a part of the panel that is no slot.
    for (const Case& c : {Case{Grid(0), "PopupLineUp/Panel/Title"}, Case{Grid(0), Slot(2)},
                          Case{Slot(0) + "/Icon", Slot(0)}, Case{Slot(0) + "/Icon", Slot(3)},
                          Case{Slot(0) + "/Icon", "PopupLineUp/Panel/Pick"}}) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        host::GameObject& icon = driver.Find(c.from);
        const host::Vector3 home = icon.transform().localPosition();
        driver.Drag(c.from, c.to);
        driver.Frames(1);
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(In(slot), before[static_cast<std::size_t>(slot - 1)].cid);
        EXPECT_FALSE(icon.GetComponent<UIHeroIcon>()->IsDragging);
        if (c.from != Grid(0)) {
            EXPECT_EQ(icon.transform().localPosition(), home);
        }
    }
    // A point that lies over no slot gives null, which callers must expect.
    EXPECT_EQ(popup.FindSlotOnTouch(-1000.0f, -1000.0f), nullptr);
}

TEST_F(PopupLineUpTest, TheOnlyHeroHasNoRemoveButtonAndIsNeverRemoved) {
    Own(1, Class::RANGER);
    PopupLineUp& popup = Open();
    EXPECT_FALSE(RemoveShown(0));
    driver.Click(Grid(0));
    // With two heroes in the line-up either may go, so both slots offer the button.
    EXPECT_TRUE(RemoveShown(0));
    EXPECT_TRUE(RemoveShown(1));
    driver.Click(Slot(1) + "/ButtonRemove");
    driver.Advance(0.1);  // the click's bounce
    EXPECT_EQ(In(2), 0);
    EXPECT_EQ(Record(1, Class::RANGER).slotID, 0);
    EXPECT_FALSE(RemoveShown(0));
    // A remove that reaches the last hero anyway leaves it.
    popup.m_HeroIconSlots[0]->IsShowRemoveButton = true;
    // The handler is called directly with the button's flag forced on, so it is not the hidden
    // button that keeps the hero here.
    popup.OnRemoveHeroInLineUp(*popup.m_HeroIconSlots[0]);
    EXPECT_EQ(In(1), 1);
}

TEST_F(PopupLineUpTest, LockedSlotsSayTheirLevel) {
    Open();
    const GameData& data = *GameData::m_Instance;
    // The first number is the path's index from 0: slot 3 opens at level 6, slot 4 at 21 and slot
    // 5 at 51.
    for (const auto& [slot, level] : {std::pair{2, 6}, std::pair{3, 21}, std::pair{4, 51}}) {
        EXPECT_EQ(driver.Find(Slot(slot) + "/Lock/RequiredLevel").GetComponent<host::Text>()->text,
                  data.GetGameTextByID(142) + " " + std::to_string(level));
    }
    // The loop builds its expected text from the same table as the popup, so a wrong table entry
    // would pass there; this pins the words themselves.
    EXPECT_EQ(data.GetGameTextByID(142) + " 6", "Level 6");
    const std::vector<std::string> texts = driver.Snapshot().texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Level 51"), texts.end());
}

TEST_F(PopupLineUpTest, TheTapDamageChangeShowsOnlyAChangeFromAShownValue) {
    PopupLineUp& popup = Open();
    host::Text& change = *popup.m_TextTapDamageChange;
    const std::string first = change.text;
    // A zero value stands for nothing shown yet, whatever opening the popup has already set.
    popup.m_TapDamage = BigNumber();
    popup.SetTapDamage(100);
    EXPECT_EQ(change.text, first);  // nothing shown before
    // Each change is measured from the value shown last: 150 - 100 gives +50 in green, then 120 -
    // 150 gives -30 in red.
    popup.SetTapDamage(150);
    EXPECT_EQ(change.text, "+50");
    EXPECT_EQ(change.color, (host::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    popup.SetTapDamage(120);
    EXPECT_EQ(change.text, "-30");
    EXPECT_EQ(change.color, (host::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(PopupLineUpTest, ModelsStayOutOfTheBattleAndAreKeptWhileTheLineUpIsUnchanged) {
    for (int slot = 3; slot <= 5; ++slot) profile->UnlockLineUpSlot(slot);
    for (int id = 2; id <= 4; ++id) Own(id, Class::WARRIOR);
    Own(1, Class::RANGER);
    // Slots 2 to 4 take warriors 2 to 4 and slot 5 the ranger; with warrior 1 in slot 1 that makes
    // five models.
    for (int slot = 2; slot <= 4; ++slot) profile->SetLineup(slot, slot, Class::WARRIOR);
    profile->SetLineup(5, 1, Class::RANGER);
    // Counted before the popup opens, so a model that joined the team would show as a difference.
    const std::size_t fighting = IngameEntityManager::Instance().Team1().size();
    PopupLineUp& popup = Open();
    ASSERT_EQ(popup.ModelsMade(), 5);
    EXPECT_EQ(IngameEntityManager::Instance().Team1().size(), fighting);
    for (int i = 0; i < 5; ++i) {
        Hero* model = popup.ModelOf(i);
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->IsInUI);
        // The true also takes in colliders on inactive children, which would otherwise escape the
        // check.
        for (const host::Collider2D* collider : model->gameObject().GetComponentsInChildren<host::Collider2D>(true))
            EXPECT_FALSE(collider->enabled());
    }
    driver.Click("PopupLineUp/Panel/ButtonClose");
    Settle();
    Open();
    EXPECT_EQ(popup.ModelsMade(), 5);  // reopened unchanged: no new model
    profile->GetHeroProfile(2, Class::WARRIOR)->rk = 2;
    // Writing the rank into the record tells nobody, so the message is sent by hand. ModelsMade
    // counts models made so far, not those alive: one changed hero takes it from 5 to 6, and
    // ModelOf(1) is slot 2's.
    EventManager::TriggerEvent(Messages::UpdateLineUp);
    EXPECT_EQ(popup.ModelsMade(), 6);
    EXPECT_EQ(popup.ModelOf(1)->m_Rank, 2);
}

TEST_F(PopupLineUpTest, TheTutorialMarksTheFirstOwnedHeroAndItsTapDoesTheStep) {
    profile->v = 1;
    // Must come before Open, so that the step is already saved when the popup builds its grid.
    TutorialManager::SaveUnlockTutorial(TutorialStep::OPEN_LINE_UP);
    Own(1, Class::RANGER);
    Open();
    const auto* point = driver.Find(Grid(0)).GetComponent<UITutorialPoint>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_TutorialStep, TutorialStep::SELECT_HERO_TO_LINEUP);
    EXPECT_TRUE(point->IsActive());
    // One tap does two things, both checked below: it places the hero and completes the tutorial
    // step.
    driver.Click(Grid(0));
    EXPECT_EQ(In(2), 1);
    EXPECT_TRUE(TutorialManager::Instance()->IsCompletedTutorialStep(TutorialStep::SELECT_HERO_TO_LINEUP));
}

}  // namespace
}  // namespace quintet
