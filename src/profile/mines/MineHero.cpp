#include "profile/mines/MineHero.h"

#include "profile/save/SaveFields.h"

namespace quintet {

void to_json(nlohmann::json& out, const MineHero& hero) {
    out = nlohmann::json{{"id", hero.id}, {"lv", hero.lv}, {"cl", hero.cl}};
}

void from_json(const nlohmann::json& in, MineHero& hero) {
    ReadKey(in, "id", hero.id);
    ReadKey(in, "lv", hero.lv);
    ReadKey(in, "cl", hero.cl);
}

}  // namespace quintet
