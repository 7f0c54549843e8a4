/*
 * Defines which PlayerProfile fields go into the save, under what key, in what form and with what
 * limits on their values. The rules are held in one constant table, which SaveKeyList hands to the
 * save code. Working state such as m_HeroLineUp and m_LastDailyGiftTime has no entry, so it has to
 * be restored from saved fields such as lu and dgt. A new field that should survive a restart
 * needs an entry here.
 */
#include "profile/record/PlayerProfile.h"
#include "profile/save/RefillSave.h"

namespace quintet {

namespace {

using P = PlayerProfile;
using Range = SaveRange<PlayerProfile>;

// Values the game cannot run on make the save corrupt.
constexpr Range AtLeast(int least) { return Range{.policy = OutOfRange::Corrupt, .least = least}; }
// Counts the game itself spends without a check (the screens check first) may be written
// below 0: such a slip is set to 0 rather than costing the player the whole save.
constexpr Range Repaired = Range{.policy = OutOfRange::Repair, .least = 0};

// The quoted text, not the member name, identifies a value in the save: heroes is stored as scpd
// and stones as sd. Changing a text cuts existing saves off from that field, while renaming a
// member is harmless as long as its text stays. Limits differ in what a bad value costs: an nb of
// -1 is set to 0 and loading goes on, but an rst of -1 makes the save corrupt. The dg key starts
// at 1 because that is the first gift day, and hip must lie between 1 and 4. Entries without a
// range state no limit of their own.
constexpr SaveKey<PlayerProfile> kKeys[] = {
    Key<&P::prm>("prm", SaveKind::Number),
    Key<&P::pw>("pw", SaveKind::Number, AtLeast(0)),
    Key<&P::wv>("wv", SaveKind::Number, AtLeast(1)),
    Key<&P::cc>("cc", SaveKind::Number, AtLeast(0)),
    Key<&P::ls>("ls", SaveKind::Number, Repaired),
    Key<&P::es>("es", SaveKind::Amount, Repaired),
    Key<&P::igc>("igc", SaveKind::Amount),
    Key<&P::ex>("ex", SaveKind::Amount),
    Key<&P::OG>("OG", SaveKind::Amount),
    Key<&P::LOT>("LOT", SaveKind::Date),
    Key<&P::dgt>("dgt", SaveKind::Date),
    Key<&P::pd>("pd", SaveKind::Date),
    Key<&P::atk>("atk", SaveKind::Number),
    Key<&P::akb>("akb", SaveKind::Number),
    Key<&P::abfk>("abfk", SaveKind::Number),
    Key<&P::alh>("alh", SaveKind::Number),
    Key<&P::nb>("nb", SaveKind::Number, Repaired),
    Key<&P::eb>("eb", SaveKind::Number, Repaired),
    Key<&P::hb>("hb", SaveKind::Number, Repaired),
    Key<&P::eib>("eib", SaveKind::Number, Repaired),
    Key<&P::ws>("ws", SaveKind::Number, Repaired),
    Key<&P::rst>("rst", SaveKind::Number, AtLeast(0)),
    Key<&P::ra>("ra", SaveKind::Number),
    Key<&P::dd>("dd", SaveKind::Number),
    Key<&P::vp>("vp", SaveKind::Number),
    Key<&P::td>("td", SaveKind::Number, AtLeast(0)),
    Key<&P::bh>("bh", SaveKind::Number),
    Key<&P::ton>("ton", SaveKind::Number),
    Key<&P::toe>("toe", SaveKind::Number),
    Key<&P::ts>("ts", SaveKind::Number),
    Key<&P::dg>("dg", SaveKind::Number, AtLeast(1)),
    Key<&P::st1>("st1", SaveKind::Number),
    Key<&P::st2>("st2", SaveKind::Number),
    Key<&P::st3>("st3", SaveKind::Number),
    Key<&P::st4>("st4", SaveKind::Number),
    Key<&P::qlv>("qlv", SaveKind::Number),
    Key<&P::btl>("btl", SaveKind::Number),
    Key<&P::mu>("mu", SaveKind::Number, AtLeast(0)),
    Key<&P::hwr>("hwr", SaveKind::Number),
    Key<&P::har>("har", SaveKind::Number),
    Key<&P::hhr>("hhr", SaveKind::Number),
    Key<&P::hbr>("hbr", SaveKind::Number),
    Key<&P::tu>("tu", SaveKind::Number),
    Key<&P::v>("v", SaveKind::Number),
    Key<&P::asp>("asp", SaveKind::Number),
    Key<&P::hip>("hip", SaveKind::Number, Range{.policy = OutOfRange::Corrupt, .least = 1, .most = 4}),
    Key<&P::pbf>("pbf", SaveKind::Number),
    Key<&P::isp>("isp", SaveKind::Optional),
    Key<&P::spq>("spq", SaveKind::Optional),
    Key<&P::edm>("edm", SaveKind::Record),
    Key<&P::bf>("bf", SaveKind::Optional),
    Key<&P::mtk>("mtk", SaveKind::Record),
    Key<&P::gad>("gad", SaveKind::Record),
    Key<&P::trb>("trb", SaveKind::Record),
    Key<&P::bte>("bte", SaveKind::Record),
    Key<&P::trfb>("trfb", SaveKind::Record),
    Key<&P::trfs>("trfs", SaveKind::Record),
    Key<&P::ars>("ars", SaveKind::Record),
    Key<&P::stp>("stp", SaveKind::Record),
    Key<&P::nbr>("nbr", SaveKind::Record),
    Key<&P::cp>("cp", SaveKind::List),
    Key<&P::acs>("acs", SaveKind::List),
    Key<&P::cacs>("cacs", SaveKind::List),
    Key<&P::ql>("ql", SaveKind::List),
    Key<&P::heroes>("scpd", SaveKind::List),
    Key<&P::lu>("lu", SaveKind::List),
    Key<&P::stones>("sd", SaveKind::List),
    Key<&P::dlq>("dlq", SaveKind::List),
    Key<&P::sps>("sps", SaveKind::List),
    Key<&P::md>("md", SaveKind::Record),
    Key<&P::ga>("ga", SaveKind::Optional),
    Key<&P::ea>("ea", SaveKind::Optional),
    Key<&P::ia>("ia", SaveKind::Optional),
    Key<&P::sa>("sa", SaveKind::Optional),
    Key<&P::aqe>("aqe", SaveKind::Optional),
    Key<&P::aqn>("aqn", SaveKind::Optional),
    Key<&P::aqg>("aqg", SaveKind::Optional),
    Key<&P::abt>("abt", SaveKind::Optional),
    Key<&P::gbt>("gbt", SaveKind::Optional),
    Key<&P::arbt>("arbt", SaveKind::Optional),
    Key<&P::atbt>("atbt", SaveKind::Optional),
};

}  // namespace

// The table is private to this source file, so this is the way to reach it. It has static
// lifetime, so a result that refers to it stays valid for the whole run.
SaveKeys<PlayerProfile> PlayerProfile::SaveKeyList() { return kKeys; }

}  // namespace quintet
