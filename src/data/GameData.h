#pragma once

#include "core/Enums.h"
#include "data/DataText.h"
#include "data/DropTables.h"
#include "data/EnemyTables.h"
#include "data/EquipmentTables.h"
#include "data/GameTextSource.h"
#include "data/HeroTables.h"
#include "data/IncomeTables.h"
#include "data/LanguageTables.h"
#include "data/MineTables.h"
#include "data/MissionTables.h"
#include "data/PackCatalogue.h"
#include "data/SkillTables.h"
#include "data/StatDes.h"
#include "data/StoneTables.h"
#include "data/WeaponTables.h"
#include "host/object/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quintet {

// The one holder of the game's configuration. At creation it reads every table once,
// in a fixed order (later tables resolve ids of earlier ones), and keeps the records for
// the rest of the run. Each table group is a base class; this class adds the load order,
// the asset access and the stat, class and race names.
class GameData : public host::Singleton<GameData>,
                 public GameTextSource,
                 public LanguageTables,
                 public HeroTables,
                 public WeaponTables,
                 public EnemyTables,
                 public SkillTables,
                 public PackCatalogue,
                 public EquipmentTables,
                 public DropTables,
                 public StoneTables,
                 public MineTables,
                 public MissionTables,
                 public IncomeTables {
public:
    GameData() = default;
    ~GameData() override;

    // The live instance; nullptr before the first creation and once it is destroyed.
    static inline GameData* m_Instance = nullptr;

    // Runs every loader in the load order; creation does this once.
    void LoadAllTables();

    // The text of the table asset of that name; none when there is no such asset.
    std::optional<std::string> GetDataAssets(std::string_view name) const { return m_DataText.GetTable(name); }

    void LoadStatDes();
    static StatType GetStatTypeByName(std::string_view name);
    // The shown name of a stat; "" when "Stats" has no row for it.
    std::string GetStatName(StatType stat) const;
    std::string GetClassName(Class classType) const;
    std::string GetRaceName(Race race) const;
    // The short label of a base stat line: "AS", "HP", "ATK"; "" for the others.
    static std::string GetBaseStat(StatType stat);

    std::string GameText(int id) const override { return GetGameTextByID(id); }
    std::string StatName(StatType stat) const override { return GetStatName(stat); }

    DataText m_DataText;
    std::map<StatType, StatDes> m_StatDesConfigs;

protected:
    void AwakeSingleton() override;
};

}  // namespace quintet
