/*
 * Walks the loaded content and collects every broken reference as a line of text, going on after a
 * fault so that one run shows them together. The world files come first, because their count
 * decides how many drop tiers must exist. Then the templates named in code, by heroes and by enemy
 * attacks are looked up in the prefab manager. The tables must be loaded and the templates
 * registered before Run, since the checks only read them. Sets of names already reported keep one
 * bad template from filling the list.
 */
#include "data/ContentCheck.h"

#include <set>

#include "core/PrefabManager.h"
#include "data/CodeTemplateNames.h"
#include "data/ConfigWorld.h"
#include "data/GameData.h"
#include "host/resources/Resources.h"

namespace quintet {

namespace {

using Faults = std::vector<std::string>;

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Gives the stem of a class's table file for messages, to which the weapon check adds "WP"; a
// class outside the four reads "Hero".
std::string_view ClassTableName(Class classType) {
    switch (classType) {
        case Class::WARRIOR: return "Warrior";
        case Class::RANGER: return "Ranger";
        case Class::MAGE: return "Mage";
        case Class::PRIEST: return "Priest";
        default: return "Hero";
    }
}

// A template's own fault is told once, at the first place that fields it.
void CheckWave(const GameData& data, const PrefabManager& prefabs, const std::vector<WaveConfig>& wave,
               const std::string& where, std::set<std::string>& blamed, Faults& faults) {
    for (const WaveConfig& entry : wave) {
        const std::string at = where + ", enemy " + Quoted(entry.prefab);
        // The layout reader lets an amount of 0 through, so it is caught here. This fault is told
        // for every entry, outside the once-per-template rule.
        if (entry.amount < 1) faults.push_back(at + ": amount " + std::to_string(entry.amount) + " is below 1");
        std::string fault;
        // Looked up ahead of the chain below, whose order matters: the null test on info must come
        // before the branch that reads its m_EnemyID.
        const EnemyTemplateInfo* info = data.GetEnemyTemplates().Find(entry.prefab);
        if (prefabs.GetEnemyPrefabByName(entry.prefab) == nullptr) {
            fault = "no enemy template of that name (templates/EnemyModels.json)";
        } else if (info == nullptr) {
            fault = "not in templates/Enemies.json";
        } else if (data.GetEnemyData(info->m_EnemyID) == nullptr) {
            fault = "its enemy id " + std::to_string(info->m_EnemyID) + " has no row in tables/Enemy.json";
        }
        // The insert runs only when there is a fault and succeeds only for a name not yet in the
        // set, so valid templates are never recorded.
        if (!fault.empty() && blamed.insert(entry.prefab).second) faults.push_back(at + ": " + fault);
    }
}

// Worlds are read from World_1 on while their files follow one another; the first missing
// file ends the authored set. Returns how many there are.
int CheckWorlds(const GameData& data, const PrefabManager& prefabs, Faults& faults) {
    // Shared by all worlds, so a template blamed in World_1 is not reported again in World_2.
    std::set<std::string> blamed;
    int world = 1;
    for (;; ++world) {
        const std::string path = "Levels/World_" + std::to_string(world);
        const std::optional<std::string> text = host::Resources::LoadText(path);
        if (!text) break;
        const std::string file = "levels/World_" + std::to_string(world) + ".json";
        ConfigWorld layout;
        try {
            layout = ConfigWorld::Parse(*text);
        } catch (const LayoutError& e) {
            faults.push_back(file + ": " + e.what());
            // A broken file costs one fault and its levels go unchecked, but the world still
            // counts: with World_1 good, World_2 broken and World_3 missing, the result is 2.
            continue;
        }
        for (int level = 1; level <= ConfigWorld::kLevelsPerWorld; ++level) {
            // The dereference holds because Parse accepts only a layout of exactly kLevelsPerWorld
            // levels.
            const EnemyWaveConfig& waves = *layout.GetLevelConfig(level);
            const std::string where = file + ": level " + std::to_string(level);
            const int total = waves.GetTotalWave();
            if (total < 1 || total > 4) faults.push_back(where + ": " + std::to_string(total) + " waves, not 1 to 4");
            for (int wave = 1; wave <= 4; ++wave)
                CheckWave(data, prefabs, waves.GetWave(wave), where + ", wave " + std::to_string(wave), blamed, faults);
        }
    }
    const int authored = world - 1;
    if (authored == 0) faults.push_back("levels/World_1.json: missing; the campaign has no world");
    return authored;
}

// A boss drops from tier (level - 1) / 10 + 1; every tier the authored levels reach needs its row.
void CheckDropTiers(const GameData& data, int authoredWorlds, Faults& faults) {
    // Two worlds have 50 levels, so the last tier is 49 / 10 + 1 = 5. With no world, -1 / 10
    // truncates to 0 and tier 1 is still required.
    const int lastTier = (authoredWorlds * ConfigWorld::kLevelsPerWorld - 1) / 10 + 1;
    for (int tier = 1; tier <= lastTier; ++tier) {
        if (data.m_CampaignDropRates.count(tier) == 0)
            faults.push_back("tables/CampaignDropRate.json: no row of Level " + std::to_string(tier));
        if (data.m_BossDropRates.count(tier) == 0)
            faults.push_back("tables/BossDropRate.json: no row of Level " + std::to_string(tier));
    }
}

void CheckNamedTemplates(const GameData& data, const PrefabManager& prefabs, Faults& faults) {
    // Objects and bullets are looked up through separate calls, so a name must be registered under
    // the kind its list stands for.
    for (std::string_view name : kCodeIngameObjects)
        if (prefabs.GetPrefabByName(name) == nullptr)
            faults.push_back("templates/IngameObjects.json: no template " + Quoted(name) + ", which the game spawns");
    for (std::string_view name : kCodeBullets)
        if (prefabs.GetBulletPrefabByName(name) == nullptr)
            faults.push_back("templates/Bullets.json: no template " + Quoted(name) + ", which the game spawns");

    // A weapon's bullet comes from either list by its pattern; its end effect from the objects.
    std::set<std::string> reported;
    // Reports a weapon's missing templates once per place and name. The key joins both, so two
    // weapons of one hero that lack the same bullet give one line, while another hero with that
    // bullet gets a line of its own.
    auto checkWeapon = [&](const WeaponDataConfig& weapon, const std::string& where) {
        const std::string& bullet = weapon.bulletPrefabName;
        // An empty name means no bullet and passes. The insert stands last so that only names
        // missing from both lists enter the set.
        if (!bullet.empty() && prefabs.GetBulletPrefabByName(bullet) == nullptr &&
            prefabs.GetPrefabByName(bullet) == nullptr && reported.insert(where + bullet).second)
            faults.push_back(where + ": no bullet template " + Quoted(bullet));
        // Here "None" is accepted as well as an empty name, both meaning no end effect.
        const std::string& effect = weapon.bulletEndEffectName;
        if (!effect.empty() && effect != "None" && prefabs.GetPrefabByName(effect) == nullptr &&
            reported.insert(where + effect).second)
            faults.push_back(where + ": no effect template " + Quoted(effect));
    };
    // With no hero list this part is skipped without a fault.
    if (const auto* heroes = data.GetHeroDataConfigList(Class::NONE)) {
        for (const HeroDataConfig* hero : *heroes) {
            if (hero == nullptr) continue;
            const std::string where = "tables/" + std::string(ClassTableName(hero->classType)) + ".json: hero " +
                                      std::to_string(hero->id);
            if (prefabs.GetHeroPrefabByID(hero->GetPrefabName()) == nullptr)
                faults.push_back(where + ": no hero model template " + Quoted(hero->GetPrefabName()));
            // A weapon row the table reader refused leaves the hero without it: a hero unarmed in play.
            for (const int weaponId : hero->weapons) {
                // The id is resolved together with the hero's class, and the fault names the
                // matching file, such as tables/RangerWP.json.
                if (const WeaponDataConfig* weapon = data.GetWeaponConfigData(weaponId, hero->classType)) {
                    checkWeapon(*weapon, where);
                } else {
                    faults.push_back(where + ": weapon " + std::to_string(weaponId) + " has no row in tables/" +
                                     std::string(ClassTableName(hero->classType)) + "WP.json");
                }
            }
        }
    }
    for (const auto& [id, enemy] : data.m_EnemyDataConfigs) {
        // The place names the attack and not the enemy, so an attack shared by several enemies has
        // its missing templates told once.
        for (int attack : enemy.attacks) {
            const std::string where = "tables/EnemyAttack.json: attack " + std::to_string(attack);
            if (const WeaponDataConfig* weapon = data.GetEnemyWeaponData(attack)) {
                checkWeapon(*weapon, where);
            } else {
                // Not folded through the set: every enemy that lists the missing attack gets its
                // own line.
                faults.push_back("tables/Enemy.json: enemy " + std::to_string(id) + ": attack " +
                                 std::to_string(attack) + " has no row in tables/EnemyAttack.json");
            }
        }
    }
}

}  // namespace

std::vector<std::string> ContentCheck::Run(const GameData& data, const PrefabManager& prefabs) {
    Faults faults;
    // Must run before CheckDropTiers, which needs the number of worlds found.
    const int authored = CheckWorlds(data, prefabs, faults);
    CheckDropTiers(data, authored, faults);
    CheckNamedTemplates(data, prefabs, faults);
    return faults;
}

}  // namespace quintet
