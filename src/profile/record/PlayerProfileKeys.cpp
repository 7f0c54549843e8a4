#include "profile/record/PlayerProfile.h"
#include "profile/save/RefillSave.h"

namespace quintet {

namespace {

using P = PlayerProfile;
using Range = SaveRange<PlayerProfile>;
constexpr auto Number = SaveKind::Number;
constexpr auto List = SaveKind::List;

// Values the game cannot run on make the save corrupt.
constexpr Range AtLeast(int least) { return Range{.policy = OutOfRange::Corrupt, .least = least}; }
// Counts the game itself spends without a check (the screens check first) may be written
// below 0: such a slip is set to 0 rather than costing the player the whole save.
constexpr Range Repaired = Range{.policy = OutOfRange::Repair, .least = 0};

constexpr SaveKey<PlayerProfile> kKeys[] = {
    Key<&P::prm>("prm", Number),
    Key<&P::pw>("pw", Number, AtLeast(0)),
    Key<&P::wv>("wv", Number, AtLeast(1)),
    Key<&P::cc>("cc", Number, AtLeast(0)),
    Key<&P::ls>("ls", Number, Repaired),
    Key<&P::es>("es", SaveKind::Amount, Repaired),
    Key<&P::igc>("igc", SaveKind::Amount),
    Key<&P::ex>("ex", SaveKind::Amount),
    Key<&P::OG>("OG", SaveKind::Amount),
    Key<&P::LOT>("LOT", SaveKind::Date),
    Key<&P::dgt>("dgt", SaveKind::Date),
    Key<&P::pd>("pd", SaveKind::Date),
    Key<&P::atk>("atk", Number),
    Key<&P::akb>("akb", Number),
    Key<&P::abfk>("abfk", Number),
    Key<&P::alh>("alh", Number),
    Key<&P::nb>("nb", Number, Repaired),
    Key<&P::eb>("eb", Number, Repaired),
    Key<&P::hb>("hb", Number, Repaired),
    Key<&P::eib>("eib", Number, Repaired),
    Key<&P::ws>("ws", Number, Repaired),
    Key<&P::rst>("rst", Number, AtLeast(0)),
    Key<&P::ra>("ra", Number),
    Key<&P::dd>("dd", Number),
    Key<&P::vp>("vp", Number),
    Key<&P::td>("td", Number, AtLeast(0)),
    Key<&P::bh>("bh", Number),
    Key<&P::ton>("ton", Number),
    Key<&P::toe>("toe", Number),
    Key<&P::ts>("ts", Number),
    Key<&P::dg>("dg", Number, AtLeast(1)),
    Key<&P::st1>("st1", Number),
    Key<&P::st2>("st2", Number),
    Key<&P::st3>("st3", Number),
    Key<&P::st4>("st4", Number),
    Key<&P::qlv>("qlv", Number),
    Key<&P::btl>("btl", Number),
    Key<&P::mu>("mu", Number, AtLeast(0)),
    Key<&P::hwr>("hwr", Number),
    Key<&P::har>("har", Number),
    Key<&P::hhr>("hhr", Number),
    Key<&P::hbr>("hbr", Number),
    Key<&P::tu>("tu", Number),
    Key<&P::v>("v", Number),
    Key<&P::asp>("asp", Number),
    Key<&P::hip>("hip", Number, Range{.policy = OutOfRange::Corrupt, .least = 1, .most = 4}),
    Key<&P::pbf>("pbf", Number),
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
    Key<&P::cp>("cp", List),
    Key<&P::acs>("acs", List),
    Key<&P::cacs>("cacs", List),
    Key<&P::ql>("ql", List),
    Key<&P::heroes>("scpd", List),
    Key<&P::lu>("lu", List),
    Key<&P::stones>("sd", List),
    Key<&P::dlq>("dlq", List),
    Key<&P::sps>("sps", List),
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

SaveKeys<PlayerProfile> PlayerProfile::SaveKeyList() { return kKeys; }

}  // namespace quintet
