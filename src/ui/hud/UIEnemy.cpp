/*
 * Flattens a level's waves 1 to 4 into one list and shows entry i on icon i, hiding the icons left
 * over. Fill drives the rest: Init sets the count and the frame, then SetSprite the picture.
 * Entries beyond the last icon are not shown.
 */
#include "ui/hud/UIEnemy.h"

#include <string>

#include "core/SpriteManager.h"
#include "data/EnemyWaveConfig.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

std::string WithoutBoss(std::string name) {
    constexpr std::string_view kBoss = "_Boss";
    // Searches from the start after each cut, so repeated markers go too: "A_Boss_Boss" becomes
    // "A".
    for (std::size_t at = name.find(kBoss); at != std::string::npos; at = name.find(kBoss)) name.erase(at, kBoss.size());
    return name;
}

}  // namespace

void UIEnemy::Init(int enemyID, int amount, bool isBoss) {
    m_EnemyID = enemyID;
    SetLabel(m_TextAmount, std::to_string(amount));
    IsBoss = isBoss;
    // A boss shows frame 1 alone; a normal enemy shows every frame but 1.
    for (std::size_t i = 0; i < m_ImageBGs.size(); ++i)
        if (m_ImageBGs[i] != nullptr) SetShown(&m_ImageBGs[i]->gameObject(), (i == 1) == isBoss);
}

void UIEnemy::SetSprite(const std::string& sprite) { quintet::SetSprite(m_ImageEnemy, sprite); }

void UIEnemy::Fill(const std::vector<UIEnemy*>& icons, const EnemyWaveConfig& config) {
    std::vector<const WaveConfig*> entries;
    for (int wave = 1; wave <= 4; ++wave)
        for (const WaveConfig& entry : config.GetWave(wave)) entries.push_back(&entry);
    const SpriteManager* sprites = SpriteManager::Instance();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        UIEnemy* icon = icons[i];
        if (icon == nullptr) continue;
        SetShown(&icon->gameObject(), i < entries.size());
        if (i >= entries.size()) continue;
        // Boss templates carry "_Boss" in their names; their icon is the plain enemy's.
        const std::string& name = entries[i]->prefab;
        // The frame is decided by the full name, before the marker is cut for the icon lookup.
        icon->Init(0, entries[i]->amount, name.find("_Boss") != std::string::npos);
        if (sprites != nullptr) icon->SetSprite(sprites->GetEnemyIconSprite(WithoutBoss(name)).name());
    }
}

}  // namespace quintet
