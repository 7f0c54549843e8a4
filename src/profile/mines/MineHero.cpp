/*
 * Writes and reads a mine hero through one key table; lv is saved too, so the floor keeps its own
 * level whatever the hero record says later.
 */
#include "profile/mines/MineHero.h"

#include "data/SaveKeys.h"

namespace quintet {

namespace {

constexpr SaveKey<MineHero> kMineHeroKeys[] = {
    Key<&MineHero::id>("id", SaveKind::Number),
    Key<&MineHero::lv>("lv", SaveKind::Number),
    Key<&MineHero::cl>("cl", SaveKind::Number),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const MineHero& hero) { out = WriteKeys(hero, SaveKeys<MineHero>(kMineHeroKeys)); }

void from_json(const nlohmann::json& in, MineHero& hero) { ReadKeys(in, hero, SaveKeys<MineHero>(kMineHeroKeys)); }

}  // namespace quintet
