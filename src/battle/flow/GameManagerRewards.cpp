// The reward flights and the buff factory of the game shell.
#include <algorithm>
#include <utility>

#include "battle/flow/Flyer.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/faces/BattleHud.h"
#include "battle/units/BuffFactory.h"
#include "battle/units/PickupAnchors.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "core/SpriteManager.h"
#include "data/ItemPackage.h"
#include "host/engine/Seam.h"
#include "host/object/Transform.h"
#include "host/random/Random.h"
#include "host/render/SpriteRenderer.h"

namespace quintet {

namespace {

constexpr float kIconScale = 0.55f;
constexpr float kIconEndScale = 0.5f;
constexpr int kMostPackageIcons = 20;
constexpr int kGoldPackageIcons = 10;

// The HUD's gem counter; without a HUD the gold counter's stand-in.
host::Transform& GemCounter() {
    // Stays null when no HUD answers or the HUD has no gem icon; both cases fall back to the gold
    // counter. The lambda writes to this local, so the result relies on the call finishing before
    // the next line.
    host::Transform* anchor = nullptr;
    host::Seam<BattleHud>::Call([&anchor](BattleHud& hud) { anchor = hud.GemIconPos(); });
    return anchor != nullptr ? *anchor : PickupAnchors::GoldIcon();
}

// Gold and gems have sprites of their own, other items are looked up, and without a sprite manager
// the icon gets an empty sprite.
host::Sprite SpriteOf(Item item) {
    const SpriteManager* sprites = SpriteManager::Instance();
    if (sprites == nullptr) return {};
    if (item == Item::GOLD) return sprites->m_GoldSprite;
    if (item == Item::GEM) return sprites->m_GemSprite;
    return sprites->GetItemSprite(item);
}

}  // namespace

std::shared_ptr<Buff> GameManager::GetNewBuff(const Buff& buff, bool isBoss) {
    return BuffFactory::GetNewBuff(buff, isBoss);
}

// Passes no target object, which makes Blow send its icons to the fixed point without pauses
// between them.
void GameManager::BlowReward(host::Sprite sprite, int amount, host::Vector3 startPos, host::Vector3 endPos,
                             std::string trigger) {
    StartCoroutine(Blow(std::move(sprite), amount, startPos, endPos, nullptr, std::move(trigger)));
}

// Keeps both the object and its present position: the icons follow the object while it lives and
// use the position if it goes away.
void GameManager::BlowReward(host::Sprite sprite, int amount, host::Vector3 startPos, host::Transform& endPos,
                             std::string trigger) {
    StartCoroutine(Blow(std::move(sprite), amount, startPos, endPos.position(),
                        host::Ref<host::GameObject>(endPos.gameObject()), std::move(trigger)));
}

void GameManager::BlowReward(const ItemPackage& itemPgk, int amount, host::Vector3 startPos, host::Transform* endPos,
                             std::string trigger) {
    // This limit is looser than the one in Blow, which has the last word. An item amount of 15
    // passes here as 15 and flies 10 icons; an amount of 0 passes as 0 and still flies 1.
    int count = std::clamp(amount, 0, kMostPackageIcons);
    host::Transform* target = endPos;
    // Gold ignores both the amount and endPos, and gems ignore endPos; just the other items use
    // the target the caller gave.
    if (itemPgk.item == Item::GOLD) {
        count = kGoldPackageIcons;
        target = &PickupAnchors::GoldIcon();
    } else if (itemPgk.item == Item::GEM) {
        target = &GemCounter();
    } else if (target == nullptr) {
        target = &PickupAnchors::GoldIcon();
    }
    BlowReward(SpriteOf(itemPgk.item), count, startPos, *target, std::move(trigger));
}

host::Coroutine GameManager::Blow(host::Sprite sprite, int count, host::Vector3 startPos, host::Vector3 endPoint,
                                  host::Ref<host::GameObject> endObject, std::string trigger) {
    count = std::clamp(count, 1, 10);
    // Decided before the first wait, so the icons keep their spacing even if the target disappears
    // during the burst.
    const bool toObject = endObject.IsAlive();
    co_await host::WaitForSeconds{0.1f};
    PrefabManager* prefabs = PrefabManager::Instance();
    if (prefabs == nullptr) co_return;
    // Held as a reference that notices the object's end, because the waits below give it time to
    // go away before it is returned.
    const host::Ref<host::GameObject> burst(prefabs->SpawnPool("Effect_Reward", startPos));
    const int side = transform().position().x < 0.0f ? 1 : -1;
    for (int i = 0; i < count; ++i) {
        host::GameObject* icon = prefabs->SpawnPool("FlyingReward", startPos);
        Flyer* flyer = icon != nullptr ? icon->GetComponent<Flyer>() : nullptr;
        if (flyer != nullptr) {
            // A pooled icon may still carry the scale, place and sprite of an earlier flight, so
            // all three are set again.
            icon->transform().SetLocalScale({kIconScale, kIconScale, kIconScale});
            icon->transform().SetPosition(startPos);
            if (auto* renderer = icon->GetComponent<host::SpriteRenderer>()) renderer->sprite = sprite;
            // Each icon captures its own copy of the name, as the callback runs about a second
            // later and the loop needs the name again for the next icon.
            Flyer::FlyerCallback arrived = [trigger] { EventManager::TriggerEvent(trigger); };
            // Looked up anew for each icon, since the target can vanish during the pauses; the
            // remaining icons then head for endPoint.
            host::GameObject* target = endObject.Get();
            if (target != nullptr) {
                flyer->FlyToTargetOneSide(target->transform(), std::move(arrived), false, side, kIconEndScale);
            } else {
                flyer->FlyToTargetOneSide(endPoint, std::move(arrived), false, side, kIconEndScale);
            }
        }
        // The moving-target form lets the icons go one by one. A plain seconds wait: a shared
        // wait per drawn value would pile up for ever.
        if (toObject) {
            // Ten icons spread their launches over roughly 0.25 to 0.5 seconds in all.
            const float pause = host::Random::Range(0.025f, 0.05f);
            co_await host::WaitForSeconds{pause};
        }
    }
    // As long as one flight, kFlightSeconds, so the burst effect stays until about the time the
    // last icon lands.
    co_await host::WaitForSeconds{1.0f};
    if (host::GameObject* object = burst.Get()) prefabs->DespawnPool(*object);
}

}  // namespace quintet
