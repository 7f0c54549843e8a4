#pragma once

#include "data/ItemPackage.h"
#include "data/MineEssenceConfig.h"
#include "host/time/Clock.h"
#include "profile/mines/MineHero.h"
#include "profile/mines/MineStatus.h"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quintet {

class HeroRecordSource;

// One working mine floor. The remaining time is kept as a pair that always describes one
// moment: `dt` seconds left at the wall-clock time `at`. While the game runs the countdown
// follows the scaled frame time; at load and on return from the background it is derived
// again from the pair and the wall clock.
class MineData {
public:
    static constexpr int kAdsWaitSeconds = 3600;

    int id = 0;
    MineStatus ms = MineStatus::EMPTY;
    std::optional<std::string> at;         // fixed date-time form
    std::optional<std::string> dt = "0";   // seconds, '.' as the decimal point
    int wt = 0;                            // seconds before the next advertisement speed-up
    std::vector<MineHero> ha;

    void init(int floorID);
    void Load();
    void Presave();
    void BoostTime(float seconds, bool byAds);
    // The frame countdown, never behind the wall clock; ends the dig when it runs out.
    void Tick(float deltaTime);

    // The profile's hero records, for the level a hero brings to the floor; not owned.
    void SetHeroRecords(const HeroRecordSource* heroes) { m_Heroes = heroes; }
    // With the hero's current level; a hero the records do not hold is refused (logged).
    void AddHero(int heroID, Class classType);
    // Ignored when the hero is already on the floor.
    void AddHero(int heroID, Class classType, int level);
    void ClearHero() { ha.clear(); }
    bool IsHasHero(int heroID, Class classType) const;
    std::vector<ItemPackage> GetRewards() const;

    bool IsGoodToDig() const { return !ha.empty(); }
    bool IsDigging() const { return m_DigTime > 0.0f; }
    // The share still to dig: 1 at the start, 0 at the end.
    float GetDigProgress() const;
    std::string GetRemainingTime() const;
    std::vector<MineHero> GetMineHeroes() const { return ha; }
    float GetDigTime() const { return m_DigTime; }
    float GetMaxDigTime() const { return m_MaxDigTime; }

private:
    void BindConfig();
    void Complete();

    float m_DigTime = 0.0f;
    // The seconds left at m_SaveTime: the pair the frame countdown never lags behind.
    float m_PairDigTime = 0.0f;
    float m_MaxDigTime = 60.0f;
    host::DateTime m_SaveTime{};
    const MineEssenceConfig* m_MineConfig = nullptr;
    const HeroRecordSource* m_Heroes = nullptr;
};

void to_json(nlohmann::ordered_json& out, const MineData& mine);
void from_json(const nlohmann::json& in, MineData& mine);

}  // namespace quintet
