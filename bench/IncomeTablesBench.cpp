/*
 * Times two lookups on game data tables: the gold earned at a level and the draw of a random
 * equipment item by rarity. Each benchmark creates an engine, registers small JSON texts as
 * resources, and loads its tables from them before the timed loop. The loop then repeats one query
 * with a cycling argument, so registering the texts and the explicit load calls stay out of the
 * measured time.
 */
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "data/DataText.h"
#include "data/EnemyTables.h"
#include "data/EquipmentTables.h"
#include "data/GameTextSource.h"
#include "data/IncomeTables.h"
#include "host/engine/Engine.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

// A world of 25 levels whose first wave holds three kinds of enemy.
std::string BenchWorld() {
    nlohmann::json levels = nlohmann::json::array();
    // The level number never enters the entry, so all 25 levels hold the same eight enemies (4 + 3
    // + 1).
    for (int level = 1; level <= 25; ++level)
        levels.push_back({{"waves", {{{"enemy", "Enemy_A"}, {"amount", 4}},
                                     {{"enemy", "Enemy_B"}, {"amount", 3}},
                                     {{"enemy", "Enemy_C"}, {"amount", 1}}}}});
    return nlohmann::json{{"world", 1}, {"waveConfigs", levels}}.dump();
}

// The profile values box, wheel and offline gold from one level's gold, often per frame.
void BM_GoldEarnByWave(benchmark::State& state) {
    host::Engine engine;
    host::Resources::AddText("tables/Enemy", R"([
        {"ID":"1","GoldEarn":"100","IncGold":"10","Weapons":""},
        {"ID":"2","GoldEarn":"300","IncGold":"20","Weapons":""},
        {"ID":"3","GoldEarn":"5000","IncGold":"100","Weapons":""}])");
    // These names must match those in BenchWorld, and each m_EnemyID an ID in the table above.
    host::Resources::AddText("templates/Enemies", R"([
        {"name":"Enemy_A","m_EnemyID":1},{"name":"Enemy_B","m_EnemyID":2},{"name":"Enemy_C","m_EnemyID":3}])");
    host::Resources::AddText("Levels/World_1", BenchWorld());
    EnemyTables enemies;
    enemies.LoadEnemy(DataText{});
    IncomeTables income;
    income.SetEnemyTables(enemies);
    int level = 0;
    for (auto _ : state) {
        // Cycles through levels 1 to 25: counter 0 asks for level 1, 24 for 25, and 25 for 1
        // again.
        benchmark::DoNotOptimize(income.GetGoldEarnByWave(level % 25 + 1));
        ++level;
    }
}
BENCHMARK(BM_GoldEarnByWave);

class NoTexts : public GameTextSource {
public:
    std::string GameText(int) const override { return {}; }
    std::string StatName(StatType) const override { return {}; }
};

// A boss drop and every equipment reward draw one item of a rarity.
void BM_RandomItemByRarity(benchmark::State& state) {
    host::Engine engine;
    std::string rows = "[";
    // Rarity is id % 5 + 1, so id 1 gets 2 and id 5 gets 1, which leaves 40 of the 200 rows for
    // each rarity.
    for (int id = 1; id <= 200; ++id)
        rows += (id > 1 ? "," : "") + std::string(R"({"ID":")") + std::to_string(id) + R"(","Rarity":")" +
                std::to_string(id % 5 + 1) + R"(","Value1":"1","Value2":"1"})";
    rows += "]";
    for (const char* table : {"tables/ItemWeapon", "tables/ItemHelmet", "tables/ItemArmor", "tables/ItemBoost"})
        host::Resources::AddText(table, rows);
    NoTexts texts;
    EquipmentTables equipment;
    equipment.LoadEquipItem(DataText{}, texts);
    int draw = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(equipment.GetRandomItemByRarity(static_cast<Rarity>(draw % 5 + 1)));
        ++draw;
    }
}
BENCHMARK(BM_RandomItemByRarity);

}  // namespace
