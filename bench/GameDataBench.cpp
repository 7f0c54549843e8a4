// Loading every configuration table against a bare JSON parse of the same bytes (a
// document built and destroyed): the whole load, which reads those bytes itself and then
// converts and stores every record, should cost at most 1.25 times the parse.
#include "AllocationCount.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Resources.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace quintet;

namespace {

const char* const kTables[] = {
    "CampaignDropRate", "BossDropRate", "GoldBase", "FuseCost", "LevelSP", "Fuse", "WarriorWP", "RangerWP",
    "MageWP", "PriestWP", "HeroSkill", "HeroSkillRequiredLevel", "Warrior", "Ranger", "Mage", "Priest", "Enemy",
    "EnemyAttack", "ItemWeapon", "ItemHelmet", "ItemArmor", "ItemBoost", "UpgradeItemPrice", "HeroPrice",
    "WarriorSkill", "RangerSkill", "MageSkill", "PriestSkill", "Achievement", "Quest", "NormalBox", "RareBox",
    "EpicBox", "GoldNormalBox", "GoldRareBox", "GoldEpicBox", "Stats", "SpinChance", "Experience", "DailyGift",
    "HeroSkillPrice", "StoneConfig", "MineEssenceConfig", "MineBoss",
};

// The authored texts, read once and registered in memory so that neither side reads files.
struct AuthoredSet {
    std::vector<std::string> texts;
    std::size_t bytes = 0;

    AuthoredSet() {
        for (const char* name : kTables) Add("tables/" + std::string(name));
        Add("languages/EN");
    }

    void Add(const std::string& path) {
        auto text = host::Resources::LoadText(path);
        if (!text) return;
        bytes += text->size();
        host::Resources::AddText(path, *text);
        texts.push_back(std::move(*text));
    }
};

void ParseAll(const AuthoredSet& set) {
    for (const std::string& text : set.texts) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}

struct Quiet {
    Quiet() { host::Log::SetConsoleEnabled(false); }
    ~Quiet() { host::Log::SetConsoleEnabled(true); }
};

void BM_BareParse(benchmark::State& state) {
    Quiet quiet;
    host::Engine engine;
    const AuthoredSet set;
    for (auto _ : state) ParseAll(set);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_LoadAllTables(benchmark::State& state) {
    Quiet quiet;
    host::Engine engine;
    const AuthoredSet set;
    GameData& data = host::GameObject::Create("GameData").AddComponent<GameData>();
    for (auto _ : state) data.LoadAllTables();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["heroes"] = static_cast<double>(data.GetAllHeroDic().size());
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both in one run, interleaved, so the ratio (of the medians) is read off one line,
// with the heap allocations of one parse and of one load.
void BM_LoadOverParse(benchmark::State& state) {
    Quiet quiet;
    host::Engine engine;
    const AuthoredSet set;
    GameData& data = host::GameObject::Create("GameData").AddComponent<GameData>();
    using Clock = std::chrono::steady_clock;
    std::vector<double> parse, load;
    std::uint64_t parseAllocations = 0, loadAllocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        const auto start = Clock::now();
        ParseAll(set);
        const auto parsed = Clock::now();
        const std::uint64_t between = AllocationCount();
        data.LoadAllTables();
        const auto loaded = Clock::now();
        parseAllocations = between - before;
        loadAllocations = AllocationCount() - between;
        parse.push_back(std::chrono::duration<double, std::milli>(parsed - start).count());
        load.push_back(std::chrono::duration<double, std::milli>(loaded - parsed).count());
    }
    const double p = Median(parse), l = Median(load);
    state.counters["parse_ms"] = p;
    state.counters["load_ms"] = l;
    state.counters["ratio"] = l / p;
    state.counters["parse_allocs"] = static_cast<double>(parseAllocations);
    state.counters["load_allocs"] = static_cast<double>(loadAllocations);
}
BENCHMARK(BM_LoadOverParse)->Unit(benchmark::kMillisecond);

} // namespace
