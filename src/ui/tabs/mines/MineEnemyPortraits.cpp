/*
 * Draws a floor's guards into a fixed set of portrait images. Show reads the floor's row, gives
 * portrait i to guard i and switches off portraits that have no enemy. Content faults go through
 * Report, which remembers the floors it has logged.
 */
#include "ui/tabs/mines/MineEnemyPortraits.h"

#include <set>

#include "core/SpriteManager.h"
#include "data/EnemyDataConfig.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// The floors already reported in this run.
struct ReportedFloors {
    // Both faults share this set, so a floor logs just the first one found.
    std::set<int> floors;
};

void Report(int floor, const std::string& fault) {
    if (!host::Engine::Current().Local<ReportedFloors>().floors.insert(floor).second) return;
    host::Log::Error("Mine floor " + std::to_string(floor) + " " + fault);
}

}  // namespace

std::string MineEnemyPortraits::GetEnemySprite(const std::string& name) {
    std::string plain = name;
    // The search starts over after each erase until nothing is found, so "Ogre_Boss_Boss" becomes
    // "Ogre". The 5 is the length of "_Boss".
    for (std::size_t at = plain.find("_Boss"); at != std::string::npos; at = plain.find("_Boss")) plain.erase(at, 5);
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetEnemyIconSprite(plain).name() : plain;
}

void MineEnemyPortraits::Show(int floor, const std::vector<host::Image*>& portraits, host::GameObject* panel) {
    const GameData* data = GameData::m_Instance;
    const MineBossConfig* config = data != nullptr ? data->GetMineBossConfig(floor) : nullptr;
    if (config == nullptr) {
        SetShown(panel, false);
        Report(floor, "has no challenge row (\"MineBoss\"); its guards are not shown");
        return;
    }
    // With 5 guards and 3 portraits this logs the fault, and the loop below still draws the first
    // 3.
    if (config->enemies.size() > portraits.size()) {
        Report(floor, "has " + std::to_string(config->enemies.size()) + " guards for " +
                          std::to_string(portraits.size()) + " portraits; the others are not shown");
    }
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        host::Image* portrait = portraits[i];
        if (portrait == nullptr) continue;
        // data cannot be null here, since config was read from it.
        const EnemyDataConfig* enemy =
            i < config->enemies.size() ? data->GetEnemyData(config->enemies[i]) : nullptr;
        portrait->gameObject().SetActive(enemy != nullptr);
        if (enemy != nullptr) SetSprite(portrait, GetEnemySprite(enemy->GetSpriteName()));
    }
}

}  // namespace quintet
