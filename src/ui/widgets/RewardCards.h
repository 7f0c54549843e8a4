#pragma once

#include <string>
#include <vector>

#include "core/MiniPool.h"
#include "data/ItemPackage.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "ui/widgets/UIItem.h"

namespace quintet {

// Fills a list of reward cards: it grows to the rewards' count, card i shows reward i and the
// cards left over are hidden. `owner` names the screen in the log when it has no card template.
inline void ShowRewardCards(MiniPool<UIItem>& cards, const host::Template* cardTemplate, host::Transform* parent,
                            const std::vector<ItemPackage>& rewards, const char* owner) {
    const int count = static_cast<int>(rewards.size());
    if (count > cards.Count()) {
        if (cardTemplate != nullptr) cards.Init(count, *cardTemplate, parent);
        else host::Log::Error(std::string(owner) + ": no card template");
    }
    for (int i = 0; i < cards.Count(); ++i) {
        UIItem* card = cards[static_cast<std::size_t>(i)];
        const bool used = i < count;
        if (used) card->Setup(rewards[static_cast<std::size_t>(i)]);
        card->gameObject().SetActive(used);
    }
}

}  // namespace quintet
