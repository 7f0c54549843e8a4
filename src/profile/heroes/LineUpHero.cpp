/*
 * Writes and reads a line-up slot through one shared key table, so both directions agree on names
 * and kinds; the unlocked state follows from cid and has no key.
 */
#include "profile/heroes/LineUpHero.h"

#include "data/SaveKeys.h"

namespace quintet {

namespace {

constexpr SaveKey<LineUpHero> kSlotKeys[] = {
    Key<&LineUpHero::sid>("sid", SaveKind::Number),
    Key<&LineUpHero::cid>("cid", SaveKind::Number),
    Key<&LineUpHero::clt>("clt", SaveKind::Number),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const LineUpHero& slot) { out = WriteKeys(slot, SaveKeys<LineUpHero>(kSlotKeys)); }

void from_json(const nlohmann::json& in, LineUpHero& slot) { ReadKeys(in, slot, SaveKeys<LineUpHero>(kSlotKeys)); }

}  // namespace quintet
