/*
 * Checks the small display widgets one by one on objects built by hand: the parts are wired
 * through member pointers, a value is passed in, and the text, sprite, size or active state is
 * read back. Widgets that read their parts or data when they wake are created inactive, wired, and
 * only then switched on. The plain ones need just an engine, while those that show balances, game
 * texts or item sprites run on the profile fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SpriteManager.h"
#include "data/ItemPackage.h"
#include "host/anim/Animator.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "profile/record/PlayerProfileFixture.h"
#include "ui/widgets/UIEquipItem.h"
#include "ui/widgets/UIGameText.h"
#include "ui/widgets/UIGold.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/UIStats.h"

namespace quintet {
namespace {

// The object is switched off before the component is added, so the component does not wake until
// the test activates it. This leaves time to set its pointers, which it would otherwise find
// empty.
template <class T>
T& Inactive(const std::string& name, host::Transform* parent = nullptr) {
    auto& object = host::GameObject::Create(name, parent);
    object.SetActive(false);
    return object.AddComponent<T>();
}

host::Text& Label(const std::string& name, host::Transform* parent = nullptr) {
    return host::GameObject::Create(name, parent).AddComponent<host::Text>();
}

TEST(UIProgressBarTest, TheFillFollowsTheValueAndABarSetWhileHiddenShowsIt) {
    host::Engine engine;
    auto& bar = Inactive<UIProgressBar>("Bar");
    auto& frame = host::GameObject::Create("Frame", &bar.transform()).AddComponent<host::RectTransform>();
    // The frame's width is the full length of the bar, so the fill is 400 times the progress.
    frame.sizeDelta = {400.0f, 40.0f};
    auto& fill = host::GameObject::Create("Fill", &bar.transform()).AddComponent<host::RectTransform>();
    bar.m_FullProgressBar = &frame;
    bar.m_ProgressBar = &fill;

    bar.SetProgress(0.5f);  // hidden: the frame is not measured yet
    bar.gameObject().SetActive(true);
    // The value set while hidden is applied on activation: 400 * 0.5 = 200.
    EXPECT_FLOAT_EQ(fill.sizeDelta.x, 200.0f);
    // Values above 1 are cut to 1, both in the width and in the progress read back.
    bar.SetProgress(1.7f);
    EXPECT_FLOAT_EQ(fill.sizeDelta.x, 400.0f);
    EXPECT_FLOAT_EQ(bar.GetCurrentProgress(), 1.0f);
    bar.SetProgress(-0.2f);
    // The lower end is not cut: 400 * -0.2 = -80.
    EXPECT_FLOAT_EQ(fill.sizeDelta.x, -80.0f);
    // Only the width is written. The fill keeps the height it was created with and does not take
    // the frame's 40.
    EXPECT_FLOAT_EQ(fill.sizeDelta.y, 100.0f);
    bar.SetTextProgress("3/5");  // no label: ignored
}

// The star value and the sprites on hand go in; the number of visible stars and the sprite name
// are expected out.
struct StarCase {
    int star;
    std::vector<std::string> sprites;
    int shown;
    std::string sprite;
};

TEST(UIStarsTest, StarsShowTheCountAndTheSpriteAboveFive) {
    // Seven stars fill the row of five and use the second sprite. With a single sprite in the list
    // the first one stays in use, and with an empty list the images keep no sprite.
    for (const StarCase& c : {StarCase{3, {"star", "star_red"}, 3, "star"}, StarCase{7, {"star", "star_red"}, 5, "star_red"},
                              StarCase{7, {"star"}, 5, "star"}, StarCase{0, {}, 0, ""}}) {
        // A new engine for each case, made before the objects, so that no stars are left over from
        // the case before.
        host::Engine engine;
        auto& stars = host::GameObject::Create("Stars").AddComponent<UIStars>();
        for (int i = 0; i < 5; ++i) {
            auto& star = host::GameObject::Create("Star" + std::to_string(i), &stars.transform());
            star.AddComponent<host::Image>();
            stars.m_Stars.push_back(&star);
        }
        stars.m_StarSprites = c.sprites;
        stars.SetStar(c.star);
        int shown = 0;
        for (host::GameObject* star : stars.m_Stars) {
            shown += star->activeSelf() ? 1 : 0;
            // Hidden stars are checked too: the sprite is set on the whole row, not just on the
            // visible part.
            EXPECT_EQ(star->GetComponent<host::Image>()->sprite, c.sprite) << c.star;
        }
        EXPECT_EQ(shown, c.shown) << c.star;
        // Stars are numbered from one here: Deactive(1) must leave the first entry, index 0,
        // switched off.
        stars.Deactive(1);
        stars.Blink(9);  // outside the row: nothing
        EXPECT_EQ(stars.m_Stars[0]->activeSelf(), false);
    }
}

TEST(UIStatsTest, APercentageKeepsItsShortestText) {
    host::Engine engine;
    auto& stats = host::GameObject::Create("Stat").AddComponent<UIStats>();
    stats.m_TextValue = &Label("Value", &stats.transform());
    // The value is already a percentage and is not multiplied: 15.0 loses its decimals, while 2.5
    // keeps the one it needs.
    stats.Setup("icon_hp", 15.0f);
    EXPECT_EQ(stats.m_TextValue->text, "15%");
    stats.Setup("icon_hp", 2.5f);
    EXPECT_EQ(stats.m_TextValue->text, "2.5%");
}

class WidgetProfileTest : public test::PlayerProfileTest {};

TEST_F(WidgetProfileTest, TheGoldLabelCountsToANewBalanceInASecondWithoutOvershooting) {
    StartGame();
    Profile().ConsumeGold(Profile().GetGold());
    Profile().AddGold(100, false);
    auto& gold = Inactive<UIGold>("Gold");
    gold.m_TextGold = &Label("Text", &gold.transform());
    // On activation the label must show the current balance without counting up to it, so one
    // frame is enough.
    gold.gameObject().SetActive(true);
    m_Engine->RunFrame();
    EXPECT_EQ(gold.m_TextGold->text, BigNumber(100).ToString3());

    // Counts up from 100 to 1100 and then down from 1100 to 300, because overshooting means
    // something different in each direction.
    for (const BigNumber target : {BigNumber(1100), BigNumber(300)}) {
        const BigNumber from = gold.m_CurrentGold;
        // The balance passes through zero on its way to the target. The label must not follow it
        // there, which the check in each frame would catch on the way down to 300.
        Profile().ConsumeGold(Profile().GetGold());
        Profile().AddGold(target, true);
        for (int frame = 0; frame < 70; ++frame) {
            m_Engine->RunFrame();
            const BigNumber now = gold.m_CurrentGold;
            EXPECT_TRUE(from < target ? now <= target : now >= target);
        }
        // Greater-or-equal and less-or-equal together mean that the count ends exactly on the
        // target, not just near it.
        EXPECT_TRUE(gold.m_CurrentGold >= target && gold.m_CurrentGold <= target);
        EXPECT_EQ(gold.m_TextGold->text, target.ToString3());
    }
}

TEST_F(WidgetProfileTest, AGameTextFollowsTheLanguageAndAJapaneseLabelItsPreDrawnOne) {
    auto& data = *GameData::m_Instance;
    // English is loaded before the label wakes, so its first text is already in a known language.
    ASSERT_TRUE(data.LoadGameText(LANGUAGE_ID::EN));
    auto& object = host::GameObject::Create("Title");
    // Kept inactive until the id, the flags and the drawn object are set, as the text is looked up
    // when the component wakes.
    object.SetActive(false);
    auto& label = object.AddComponent<host::Text>();
    auto& text = object.AddComponent<UIGameText>();
    text.id = 78;
    text.IsUppercase = true;
    text.IsJapanFixed = true;
    auto& drawn = host::GameObject::Create("Drawn", &object.transform());
    text.m_JapanFixedText = &drawn;
    object.SetActive(true);
    m_Engine->RunFrame();
    EXPECT_EQ(label.text, "DAMAGE");
    EXPECT_FALSE(drawn.activeSelf());

    // No frame is run after this, so the label has to change during the load itself.
    data.LoadGameText(LANGUAGE_ID::JP);
    // The label is emptied while the drawn object is shown, or the two would overlap. Going to
    // Russian must undo both.
    EXPECT_EQ(label.text, "");
    EXPECT_TRUE(drawn.activeSelf());
    data.LoadGameText(LANGUAGE_ID::RU);
    EXPECT_EQ(label.text, "УРОН");  // upper case beyond ASCII
    EXPECT_FALSE(drawn.activeSelf());
}

// A reward card with every part, and the sprites the tables name.
class UIItemTest : public test::PlayerProfileTest {
protected:
    UIItemTest() {
        // The sprites are loaded before any card is set up, since the tests compare the card's
        // images with names from this manager.
        host::GameObject::Create("SpriteManager").AddComponent<SpriteManager>().InitSprite();
        auto& root = host::GameObject::Create("Card");
        card = &root.AddComponent<UIItem>();
        auto part = [&root](const std::string& name) { return &host::GameObject::Create(name, &root.transform()); };
        card->m_ImageItem = &part("Icon")->AddComponent<host::Image>();
        card->m_ImagePiece = part("Piece");
        card->m_Content = part("Content");
        // The panel and its image sit on the same object, so hiding the panel hides the class icon
        // too.
        card->m_PanelClass = part("Class");
        card->m_ImageClass = &card->m_PanelClass->AddComponent<host::Image>();
        card->m_TextAmount = &part("Amount")->AddComponent<host::Text>();
        card->m_UIStars = &part("Stars")->AddComponent<UIStars>();
        card->m_UIEquipItem = &part("Equip")->AddComponent<UIEquipItem>();
    }
    UIItem* card = nullptr;
};

// One card takes all the rewards in turn, so each step also checks that the look of the one before
// is cleared. The order matters: the plain equipment comes after the hero piece and must switch
// the class panel off again.
TEST_F(UIItemTest, EachKindOfRewardShowsItsOwnLook) {
    const SpriteManager& sprites = *SpriteManager::Instance();
    ItemPackage gold(Item::GOLD, 1500);
    card->Setup(gold);
    EXPECT_EQ(card->m_ImageItem->sprite, sprites.GetItemSprite(Item::GOLD).name());
    EXPECT_EQ(card->m_TextAmount->text, BigNumber(1500).ToString3());
    EXPECT_TRUE(card->m_Content->activeSelf());
    EXPECT_FALSE(card->m_UIStars->gameObject().activeSelf());
    EXPECT_FALSE(card->m_UIEquipItem->gameObject().activeSelf());

    ItemPackage piece;
    piece.initHeroPiece(3, Class::MAGE, 12);
    card->Setup(piece);
    EXPECT_TRUE(card->m_ImagePiece->activeSelf());
    EXPECT_TRUE(card->m_PanelClass->activeSelf());
    EXPECT_EQ(card->m_ImageItem->sprite, sprites.GetHeroSprite(3, Class::MAGE).name());
    EXPECT_EQ(card->m_ImageClass->sprite, sprites.GetMiniClassSprite(Class::MAGE).name());
    EXPECT_EQ(card->m_TextAmount->text, "12");

    ItemPackage unrolled(Item::EQUIP_ITEM, 2);  // not yet rolled: a plain equipment icon
    card->Setup(unrolled);
    EXPECT_TRUE(card->m_Content->activeSelf());
    EXPECT_FALSE(card->m_PanelClass->activeSelf());
    EXPECT_EQ(card->m_ImageItem->sprite, sprites.GetItemSprite(Item::EQUIP_ITEM).name());
    EXPECT_EQ(card->m_TextAmount->text, "2");

    ItemPackage weapon;
    weapon.item = Item::WEAPON_ITEM;
    weapon.i2 = 1;
    weapon.i3 = static_cast<int>(Race::ELF);
    card->Setup(weapon);
    // A rolled weapon is drawn by the equipment widget, so the ordinary content must be hidden or
    // both would show.
    EXPECT_FALSE(card->m_Content->activeSelf());
    ASSERT_TRUE(card->m_UIEquipItem->gameObject().activeSelf());
    EXPECT_EQ(card->m_UIEquipItem->m_DeviceID, 1);
    EXPECT_EQ(card->m_UIEquipItem->m_Race, Race::ELF);
    // The test sets no rank on the package, and the card is expected to show 1.
    EXPECT_EQ(card->m_UIEquipItem->m_Rank, 1);
    // A config that is not null means that the device was found in the game data.
    EXPECT_NE(card->m_UIEquipItem->m_ConfigData, nullptr);

    ItemPackage stone(Item::STONE, 4);
    stone.i2 = 1;
    card->Setup(stone);
    // The stars were hidden for gold and must come back for a stone on the same card.
    EXPECT_TRUE(card->m_UIStars->gameObject().activeSelf());
    EXPECT_EQ(card->m_ImageItem->sprite, sprites.GetStoneSprite(1).name());
    EXPECT_EQ(card->m_TextAmount->text, "4");
}

}  // namespace
}  // namespace quintet
