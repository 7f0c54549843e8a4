/*
 * Turns a reward kind into a HUD counter, an icon and an arrival message, then hands them to
 * GameManager's BlowReward. Both entry points share these lookups and do nothing without a counter
 * or a game; they differ in whether the target is a position read once or the counter's transform.
 */
#include "ui/tabs/missions/MissionRewardFlight.h"

#include <string>

#include "battle/flow/GameManager.h"
#include "battle/flow/faces/BattleHud.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "host/engine/Seam.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"

namespace quintet {

namespace {

// Null for kinds other than gold and gem, or while no HUD is registered; both flights take null as
// nothing to fly.
host::Transform* Counter(Item item) {
    BattleHud* hud = host::Seam<BattleHud>::Current();
    if (hud == nullptr) return nullptr;
    if (item == Item::GOLD) return hud->GoldIconPos();
    if (item == Item::GEM) return hud->GemIconPos();
    return nullptr;
}

// Everything but gold gets the gem message, so callers first rule out other kinds through Counter.
std::string Arrival(Item item) { return std::string(item == Item::GOLD ? Messages::UpdateGold : Messages::UpdateGem); }

host::Sprite Icon(Item item) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetItemSprite(item) : host::Sprite();
}

}  // namespace

void MissionRewardFlight::ToCounterPoint(Item item, int count, const host::GameObject& from) {
    host::Transform* counter = Counter(item);
    GameManager* game = GameManager::Instance();
    if (counter == nullptr || game == nullptr) return;
    game->BlowReward(Icon(item), count, from.transform().position(), counter->position(), Arrival(item));
}

void MissionRewardFlight::ToCounter(Item item, int count, const host::GameObject& from) {
    host::Transform* counter = Counter(item);
    GameManager* game = GameManager::Instance();
    if (counter == nullptr || game == nullptr) return;
    game->BlowReward(Icon(item), count, from.transform().position(), *counter, Arrival(item));
}

}  // namespace quintet
