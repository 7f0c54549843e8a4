/*
 * Switches between three backgrounds and recycles a row of campaign tiles around a moving target.
 * Awake collects the tile transforms that UpdateBGPosition later sorts and shifts, while
 * m_CampaignBGs keeps its authored order, which ResetBackgroundPosition uses to lay the row out
 * again.
 */
#include "battle/flow/BackgroundManager.h"

#include <algorithm>

#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/Graphic.h"

namespace quintet {
namespace {

constexpr float kRowStartX = -5.12f;
constexpr float kTileY = 1.751f;
constexpr float kTileZ = 100.0f;
// The reference tile of the sorted row; a row has at least three.
constexpr std::size_t kReferenceTile = 2;

// Past the authored entries a list starts again: world N reuses entry (N - 1) mod count.
const host::Sprite* Entry(const std::vector<host::Sprite>& list, int index) {
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    // The second modulo keeps a negative index in range: with 3 entries, index -1 gives (-1 + 3) %
    // 3 = 2.
    return &list[static_cast<std::size_t>(((index % count) + count) % count)];
}

}  // namespace

void BackgroundManager::Awake() {
    m_CampaignBGTransforms.clear();
    for (host::SpriteRenderer* tile : m_CampaignBGs)
        if (tile != nullptr) m_CampaignBGTransforms.push_back(&tile->transform());
}

void BackgroundManager::Show(host::GameObject* shown) {
    for (host::GameObject* background : {m_CampaignBG, m_BossFightBG, m_MineBossFightBG})
        if (background != nullptr) background->SetActive(background == shown);
}

void BackgroundManager::SetupCampaign(int world) {
    Show(m_CampaignBG);
    const host::Sprite* sprite = Entry(m_BackgroundSprites, world - 1);
    if (sprite == nullptr) return;
    for (host::SpriteRenderer* tile : m_CampaignBGs)
        if (tile != nullptr) tile->sprite = *sprite;
}

void BackgroundManager::SetupBossFight() { Show(m_BossFightBG); }

void BackgroundManager::SetupMineBossFight(int mineID) {
    Show(m_MineBossFightBG);
    // Ten mines share a picture: IDs 1 to 10 use entry 0, 11 to 20 entry 1.
    const host::Sprite* sprite = Entry(m_MineBGSprites, (mineID - 1) / 10);
    if (sprite != nullptr && m_ImageMineBG != nullptr) m_ImageMineBG->texture = sprite->name();
}

void BackgroundManager::SetPosition(float x) {
    const host::Vector3 at = transform().position();
    transform().SetPosition({x, at.y, at.z});
}

void BackgroundManager::ResetBackgroundPosition() {
    SetPosition(0.0f);
    m_FirstIndex = 0;
    for (std::size_t i = 0; i < m_CampaignBGs.size(); ++i) {
        if (m_CampaignBGs[i] == nullptr) continue;
        // The first three tiles land at x = -5.12, 2.03 and 9.18.
        m_CampaignBGs[i]->transform().SetPosition({static_cast<float>(i) * kTileWidth + kRowStartX, kTileY, kTileZ});
    }
    SetPlatformPosition({0.0f, 0.0f, 0.0f});
}

void BackgroundManager::SetPlatformPosition(host::Vector3 position) {
    if (m_Platform == nullptr) return;
    const host::Vector3 at = m_Platform->position();
    m_Platform->SetPosition({position.x, at.y, at.z});
}

// Moves at most one tile per call, so a target that jumps several tile widths needs several calls
// before the row catches up.
void BackgroundManager::UpdateBGPosition(const host::Transform& target) {
    auto& row = m_CampaignBGTransforms;
    if (row.size() <= kReferenceTile) return;
    // Sorted on each call because a recycled tile changes ends.
    std::sort(row.begin(), row.end(), [](host::Transform* a, host::Transform* b) { return a->position().x < b->position().x; });
    const float cx = target.position().x;
    const float m = row[kReferenceTile]->position().x;
    host::Transform& leftmost = *row.front();
    host::Transform& rightmost = *row.back();
    // With three tiles at -5.12, 2.03 and 9.18 and the target at 0, the limit is 9.18 - 7.15 =
    // 2.03, so the rightmost tile moves to -12.27.
    if (cx < m - kTileWidth) {
        const host::Vector3 l = leftmost.position();
        rightmost.SetPosition({l.x - kTileWidth, l.y, l.z});
    } else if (cx > m + kTileWidth) {
        const host::Vector3 r = rightmost.position();
        leftmost.SetPosition({r.x + kTileWidth, r.y, r.z});
    }
}

}  // namespace quintet
