/*
 * Pins the text form of a saved player. One test drives a new profile through a fixed list of
 * operations and compares the stored text with kGoldenSave, character by character. The other
 * starts from that same constant, turns the key order of its objects around, reads the result into
 * an empty profile and expects the constant back. Both rest on the one text, so a deliberate
 * change of the format means updating the constant once, and the first test shows whether the new
 * text is right.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "profile/record/PlayerProfileFixture.h"
#include "data/GameData.h"

namespace quintet::test {
namespace {

// A fixed player on a fixed clock and the exact text its save writes: any change to a key, its
// order or a value's form shows here. Every record writes its keys in declaration order, the
// nested ones (heroes, items, stones, the boss record, rewards, quests) included.
class ProfileGoldenTest : public PlayerProfileTest {};

// Adjacent raw literals are joined by the compiler without a separator, so a piece may end in the
// middle of a key or a value, as "it" and "em" of "item" do in spq. No line break belongs to the
// text. Part of it comes from the steps of the first test, such as cc 77 from AddGem; the rest is
// what a new player holds at 10:00:00 on the fixture's start date. The boosters that were not
// accepted are written as null, not left out.
constexpr const char* kGoldenSave =
    R"({"prm":0,"pw":6,"wv":7,"cc":77,"ls":0,"es":"40","igc":"12.345678M","ex":"0","OG":"0",)"
    R"("LOT":"05/10/2025 10:00:00","dgt":"05/10/2025 10:00:00","pd":"05/10/2025 10:00:00","atk":0,"akb":0,)"
    R"("abfk":0,"alh":0,"nb":0,"eb":0,"hb":0,"eib":0,"ws":0,"rst":0,"ra":0,"dd":0,"vp":0,"td":0,"bh":0,"ton":0,)"
    R"("toe":0,"ts":0,"dg":1,"st1":0,"st2":0,"st3":0,"st4":0,"qlv":0,"btl":1,"mu":0,"hwr":0,"har":0,"hhr":0,)"
    R"("hbr":0,"tu":0,"v":1,"asp":0,"hip":4,"pbf":1,)"
    R"("isp":{"pid":"starterpack","dt":"05/10/2025 10:00:00","t":86400},)"
    R"("spq":{"tgID":0,"id":1,"iid":0,"qif":{"id":1,"dID":3801},"rk":0,"clds":"6","tgs":"30","iclm":0,"rw":{"it)"
    R"(em":13,"am":"3","k":1,"i2":0,"i3":0},"sid":0,"subPs":[],"lv":1,"ft":0},)"
    R"("edm":{"eq":[{"iv":1,"id":1,"l":0,"r":1,"p":0,"rc":3,"et":3}],"nid":1},)"
    R"("bf":{"i":1,"c":1,"r":4,"l":6,"f":1,"tt":0,"h":"23.6858718818663K","m":"23.6858718818663K","t":"3599.983)"
    R"(4","dt":"05/10/2025 10:00:00","s":2,"rw":[{"item":12,"am":"5","k":1,"i2":3,"i3":3},{"item":18,"am":"1",")"
    R"(k":1,"i2":3,"i3":2},{"item":0,"am":"50K","k":1,"i2":0,"i3":0}]},)"
    R"("mtk":{"tr":900,"mv":5,"cv":5,"dv":5,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"MTK","kt":"LastTimeAddMTK)"
    R"(","etn":"MTK","fft":""},)"
    R"("gad":{"tr":900,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"GAD","kt":"LastTimeAddGAD)"
    R"(","etn":"GAD","fft":""},)"
    R"("trb":{"tr":1800,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"BossFight","kt":"LastTim)"
    R"(eAddBossFight","etn":"UpdateBF","fft":""},)"
    R"("bte":{"tr":600,"mv":5,"cv":5,"dv":5,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"BT","kt":"LastTimeAddBT",)"
    R"("etn":"UpdateBT","fft":""},)"
    R"("trfb":{"tr":14400,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"BoxTime","kt":"LastTim)"
    R"(eAddBoxTime","etn":"UpdateBox","fft":""},)"
    R"("trfs":{"tr":7200,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"SpinTime","kt":"LastTim)"
    R"(eAddSpinTime","etn":"UpdateSpin","fft":""},)"
    R"("ars":{"tr":300,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"AdsSpinTime","kt":"LastTi)"
    R"(meAddAdsSpinTime","etn":"UpdateSpin","fft":""},)"
    R"("stp":{"tr":345600,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"ST","kt":"LastTimeAddS)"
    R"(T","etn":"","fft":""},)"
    R"("nbr":{"tr":7200,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"NB","kt":"LastTimeAddNB")"
    R"(,"etn":"","fft":""},"cp":[{"cl":1,"sk":[]},{"cl":2,"sk":[]},{"cl":3,"sk":[]},{"cl":4,"sk":[]}],)"
    R"("acs":[0,0,0,0,0,0,0,0,0,0],"cacs":[0,0,0,0,0,0,0,0,0,0],)"
    R"("ql":[{"tgID":0,"id":1,"iid":0,"qif":{"id":1,"dID":3801},"rk":0,"clds":"1","tgs":"1","iclm":0,"rw":{"ite)"
    R"(m":12,"am":"5","k":1,"i2":1,"i3":2},"sid":0,"subPs":[],"lv":1,"ft":0}],)"
    R"("scpd":[{"cid":1,"clt":1,"rk":1,"lv":1,"p":1,"ul":1,"sk":[0,0,0,0,0],"sd":[0],"iw":0,"ih":0,"ia":0,"ib":)"
    R"(0},{"cid":2,"clt":3,"rk":1,"lv":1,"p":2,"ul":1,"sk":[0,0,0,0,0],"sd":[0],"iw":0,"ih":0,"ia":0,"ib":0}],)"
    R"("lu":[{"sid":1,"cid":1,"clt":1},{"sid":2,"cid":2,"clt":3},{"sid":3,"cid":0,"clt":0},{"sid":4,"cid":-1,"c)"
    R"(lt":0},{"sid":5,"cid":-1,"clt":0}],"sd":[{"i":3,"a":4}],)"
    R"("dlq":[{"tgID":13,"id":2,"iid":0,"qif":{"id":2,"dID":206},"rk":0,"clds":"0","tgs":"1","iclm":0,"rw":{"it)"
    R"(em":1,"am":"50","k":1,"i2":0,"i3":0},"sid":0,"subPs":[],"lv":1,"ft":0,"iud":0,"r":3},{"tgID":10,"id":5,")"
    R"(iid":0,"qif":{"id":5,"dID":171},"rk":0,"clds":"0","tgs":"1","iclm":0,"rw":{"item":3,"am":"1","k":1,"i2":)"
    R"(0,"i3":0},"sid":1,"subPs":[],"lv":1,"ft":0,"iud":1,"r":1},{"tgID":3,"id":7,"iid":0,"qif":{"id":7,"dID":1)"
    R"(68},"rk":0,"clds":"0","tgs":"5","iclm":0,"rw":{"item":3,"am":"1","k":1,"i2":0,"i3":0},"sid":2,"subPs":[])"
    R"(,"lv":1,"ft":0,"iud":2,"r":1},{"tgID":1,"id":1,"iid":0,"qif":{"id":1,"dID":166},"rk":0,"clds":"0","tgs":)"
    R"("150","iclm":0,"rw":{"item":1,"am":"20","k":1,"i2":0,"i3":0},"sid":3,"subPs":[],"lv":1,"ft":0,"iud":3,"r)"
    R"(":1},{"tgID":6,"id":3,"iid":0,"qif":{"id":3,"dID":175},"rk":0,"clds":"0","tgs":"3","iclm":0,"rw":{"item")"
    R"(:12,"am":"2","k":1,"i2":1,"i3":1},"sid":4,"subPs":[],"lv":1,"ft":0,"iud":4,"r":2},{"tgID":5,"id":4,"iid")"
    R"(:0,"qif":{"id":4,"dID":170},"rk":0,"clds":"0","tgs":"3","iclm":0,"rw":{"item":12,"am":"2","k":1,"i2":1,")"
    R"(i3":1},"sid":5,"subPs":[],"lv":1,"ft":0,"iud":5,"r":2},{"tgID":2,"id":9,"iid":0,"qif":{"id":9,"dID":167})"
    R"(,"rk":0,"clds":"0","tgs":"50","iclm":0,"rw":{"item":5,"am":"1","k":1,"i2":0,"i3":0},"sid":6,"subPs":[],")"
    R"(lv":1,"ft":0,"iud":6,"r":3},{"tgID":14,"id":6,"iid":0,"qif":{"id":6,"dID":208},"rk":0,"clds":"0","tgs":")"
    R"(3","iclm":0,"rw":{"item":3,"am":"2","k":1,"i2":0,"i3":0},"sid":7,"subPs":[],"lv":1,"ft":0,"iud":7,"r":3})"
    R"(],)"
    R"("sps":[{"p":{"item":12,"am":"10","k":1,"i2":2,"i3":1},"cr":1,"c":500,"b":0},{"p":{"item":12,"am":"5","k")"
    R"(:1,"i2":1,"i3":1},"cr":0,"c":200000,"b":0},{"p":{"item":18,"am":"1","k":1,"i2":304,"i3":1},"cr":1,"c":10)"
    R"(00,"b":0},{"p":{"item":17,"am":"1","k":1,"i2":3,"i3":2},"cr":0,"c":200000,"b":0}],"md":{"mds":[]},)"
    R"("ga":{"sps":[{"ip":{"item":0,"am":"30K","k":1,"i2":0,"i3":0},"p":0,"cy":2},{"ip":{"item":0,"am":"60K","k)"
    R"(":1,"i2":0,"i3":0},"p":0,"cy":2},{"ip":{"item":0,"am":"100K","k":1,"i2":0,"i3":0},"p":0,"cy":2}],"ci":0,)"
    R"("r":{"tr":480,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"GA","kt":"LastTimeAddGA","e)"
    R"(tn":"","fft":""}},)"
    R"("ea":{"sps":[{"ip":{"item":21,"am":"1K","k":1,"i2":0,"i3":0},"p":0,"cy":2},{"ip":{"item":21,"am":"1K","k)"
    R"(":1,"i2":0,"i3":0},"p":0,"cy":2},{"ip":{"item":21,"am":"1K","k":1,"i2":0,"i3":0},"p":0,"cy":2}],"ci":0,")"
    R"(r":{"tr":480,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"EA","kt":"LastTimeAddEA","et)"
    R"(n":"","fft":""}},)"
    R"("ia":{"sps":[{"ip":{"item":19,"am":"1","k":1,"i2":302,"i3":3},"p":0,"cy":2},{"ip":{"item":19,"am":"1","k)"
    R"(":1,"i2":102,"i3":2},"p":0,"cy":2},{"ip":{"item":19,"am":"1","k":1,"i2":302,"i3":1},"p":0,"cy":2}],"ci":)"
    R"(0,"r":{"tr":480,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"IA","kt":"LastTimeAddIA",)"
    R"("etn":"","fft":""}},)"
    R"("sa":{"sps":[{"ip":{"item":10,"am":"1","k":1,"i2":0,"i3":0},"p":0,"cy":2},{"ip":{"item":10,"am":"1","k":)"
    R"(1,"i2":0,"i3":0},"p":0,"cy":2},{"ip":{"item":10,"am":"1","k":1,"i2":0,"i3":0},"p":0,"cy":2}],"ci":0,"r":)"
    R"({"tr":480,"mv":1,"cv":1,"dv":1,"ltc":"05/10/2025 10:00:00","tna":0,"kv":"SA","kt":"LastTimeAddSA","etn":)"
    R"("","fft":""}},)"
    R"("aqe":{"i":1,"c":0,"g":5,"m":0,"l":1,"t":{"ta":180,"cv":1,"ltc":"05/10/2025 10:00:00","tta":0,"kt":"LTAa)"
    R"(1","kv":"a1"}},)"
    R"("aqn":{"i":2,"c":0,"g":1,"m":0,"l":5,"t":{"ta":600,"cv":1,"ltc":"05/10/2025 10:00:00","tta":0,"kt":"LTAa)"
    R"(2","kv":"a2"}},)"
    R"("aqg":{"i":3,"c":0,"g":1,"m":0,"l":1,"t":{"ta":43200,"cv":1,"ltc":"05/10/2025 10:00:00","tta":0,"kt":"LT)"
    R"(Aa3","kv":"a3"}},"abt":null,"gbt":{"dt":"05/10/2025 10:00:00","t":"600.000"},"arbt":null,"atbt":null})";

// The steps below each leave a trace in the golden text, so changing an amount or removing a step
// changes the expected save. The clock is not advanced by the test, which is why the dates in the
// text all read 10:00:00.
TEST_F(ProfileGoldenTest, AFixedPlayerSavesThisExactText) {
    StartGame();
    PlayerProfile& p = Profile();
    // Stored as text in a short form: 12345678 becomes "12.345678M" under igc, with no digit lost.
    p.AddGold(BigNumber(12345678), false);
    p.AddGem(77);
    p.AddEssence(BigNumber(40), false);
    // Seven pieces go in and the unlock on the next line uses five, so the hero with cid 2 and clt
    // 3 is saved with p 2.
    p.AddHeroPiece(2, Class::MAGE, 7);
    p.UnlockHero(2, Class::MAGE, false, true);
    // Slot 2 gets hero 2, saved in lu as sid 2, cid 2, clt 3. The class is stored as its number.
    p.SetLineup(2, 2, Class::MAGE);
    // Saved in sd as i 3 with a 4: the first argument is the stone, the second the amount.
    p.AddStoneToInventory(3, 4);
    // Fills gbt with its start date and "600.000"; the length is text with three decimals, not a
    // number.
    p.AcceptGoldBooster(600);
    p.AddNewItem(1, Item::WEAPON_ITEM, Race::ELF);
    // Six wins from the start give pw 6 and wv 7: the highest level won and the one to play next.
    // The fifth win also opens line-up slot 3, so its cid is 0 in the text while slots 4 and 5
    // still hold -1.
    for (int k = 0; k < 6; ++k) p.LevelUp();
    p.AcceptBossFight(*GameData::m_Instance->GetHeroDataConfig(1, Class::WARRIOR));
    p.SaveDataToLocal(false);
    // Compares the stored text, not the record in memory, so the write to the preferences is
    // covered as well. A std::string against a const char* compares characters, not addresses.
    EXPECT_EQ(SavedText(), kGoldenSave);
}

// Reading does not depend on the key order: the golden text with every object's keys reversed
// reads back to the same player, saved in declaration order again.
TEST_F(ProfileGoldenTest, ASaveWithItsKeysInAnyOrderLoadsTheSamePlayer) {
    // A std::function is used because the lambda calls itself by name. It works on ordered_json,
    // which keeps keys in insertion order; the plain json type sorts them, and the reversal would
    // be lost.
    std::function<nlohmann::ordered_json(const nlohmann::ordered_json&)> reversed =
        [&](const nlohmann::ordered_json& value) {
            // The order of an array is data, such as the slots of lu, so the elements keep their
            // places and only the objects inside them are reversed.
            if (value.is_array()) {
                nlohmann::ordered_json list = nlohmann::ordered_json::array();
                for (const auto& entry : value) list.push_back(reversed(entry));
                return list;
            }
            // Numbers, texts and nulls such as abt have no keys and go through unchanged.
            if (!value.is_object()) return value;
            // The entries are collected first and then written back from the last to the first:
            // {"prm":0,"pw":6,"wv":7} becomes {"wv":7,"pw":6,"prm":0}. The values are already
            // reversed at this point, so nested objects are turned around too.
            std::vector<std::pair<std::string, nlohmann::ordered_json>> items;
            for (const auto& [key, entry] : value.items()) items.emplace_back(key, reversed(entry));
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            // Assigning to a key that is not there yet appends it, so the order of this loop is
            // the order dump writes.
            for (auto it = items.rbegin(); it != items.rend(); ++it) object[it->first] = it->second;
            return object;
        };
    // Without an indent argument dump writes no spaces or line breaks, the same compact form as
    // the golden text, so only the key order differs.
    const std::string shuffled = reversed(nlohmann::ordered_json::parse(kGoldenSave)).dump();
    // Guards the test itself: if the reversal changed nothing, the comparison below would say
    // nothing about key order.
    ASSERT_NE(shuffled, kGoldenSave);
    // StartGame is not called here. The record is filled from the text alone, with the tables and
    // the engine of the fixture around it.
    PlayerProfile copy;
    copy.ReadSaveText(shuffled);
    // Asks the record for its text directly instead of going through the stored save. A key that
    // the reader missed would show here as a new player's value, for example cc without its 77.
    EXPECT_EQ(copy.ToJsonString(), kGoldenSave);
}

}  // namespace
}  // namespace quintet::test
