#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/GameTextSource.h"

namespace quintet {

// The description format of one main quest.
struct QuestInfo {
    int id = 0;
    int dID = 0;

    // The format in the current language; "" without texts.
    std::string GetDesFormat() const { return m_Texts ? m_Texts->GameText(dID) : ""; }

    const GameTextSource* m_Texts = nullptr;
};

// The saved part: `id` and `dID`.
void to_json(nlohmann::ordered_json& out, const QuestInfo& info);
void from_json(const nlohmann::json& in, QuestInfo& info);

}  // namespace quintet
