/*
 * Turns two lists of scene markers into slot positions, with the marker's index plus one as the
 * slot, and moves those stored positions one screen shift forward or back as rounds pass; reading
 * the markers again drops every shift made since.
 */
#include "battle/flow/HeroPositions.h"

#include <string>

#include "battle/flow/BattlefieldShift.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/render/SpriteRenderer.h"

namespace quintet {
namespace {

void Read(const std::vector<host::Transform*>& markers, std::map<int, host::Vector3>& slots) {
    slots.clear();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // A null marker leaves its slot without a key but still uses up the number: with markers
        // A, null, C the keys are 1 and 3.
        if (markers[i] == nullptr) continue;
        // The marker's sprite only shows it while editing.
        if (auto* sprite = markers[i]->gameObject().GetComponent<host::SpriteRenderer>()) sprite->SetEnabled(false);
        slots[static_cast<int>(i) + 1] = markers[i]->position();
    }
}

}  // namespace

void HeroPositions::ResetHeroPosition() {
    Read(m_HeroGroundPositions, m_GroundPosDic);
    Read(m_HeroFlyPositions, m_FlyPosDic);
}

host::Vector3 HeroPositions::GetFreePosition(int slotID, Platform platform) const {
    const auto& slots = platform == Platform::FLY ? m_FlyPosDic : m_GroundPosDic;
    const auto found = slots.find(slotID);
    if (found != slots.end()) return found->second;
    host::Log::Error("Hero formation \"" + gameObject().name() + "\" has no " +
                     (platform == Platform::FLY ? "fly" : "ground") + " marker for slot " + std::to_string(slotID));
    return {};
}

void HeroPositions::Shift(float dx) {
    // The markers stay where they are; only the stored copies move.
    for (auto& slot : m_GroundPosDic) slot.second.x += dx;
    for (auto& slot : m_FlyPosDic) slot.second.x += dx;
}

void HeroPositions::SetupNextRoundPosition() { Shift(kScreenShift); }

void HeroPositions::SetupPreviousRoundPosition() { Shift(-kScreenShift); }

}  // namespace quintet
