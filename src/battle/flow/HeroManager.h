#pragma once

#include <map>
#include <vector>

#include "battle/flow/values/HeroDamaged.h"
#include "battle/units/Handle.h"
#include "battle/units/faces/LineUpPositions.h"
#include "host/engine/Seam.h"
#include "host/object/Component.h"

namespace quintet {

class Hero;
class HeroPositions;
class HeroProfileData;

// Puts the player's line-up on the field and keeps it in step with the profile: one hero per
// occupied slot, revived and reset before every level, replaced on a line-up edit (at once, or
// at the next level when the edit comes during combat); keeps the per-hero damage tally and
// answers the slots' positions (host::Seam<LineUpPositions>).
class HeroManager : public host::Component, public LineUpPositions {
public:
    using LineUp = std::map<int, HeroProfileData*>;

    void Awake() override;
    void Start() override;

    void InitHeroes();
    void InitHeroDamage();
    void UpdateLineUp();
    void RefreshLineUp();
    void ResetHeroes(bool isResetPosition);
    void HeroFight(float power);
    void SetHeroAttackBooster(float power);
    void MoveToNextRound();
    bool IsAllHeroDead() const;
    void AddDamageDeal(int heroID, Class classType, BigNumber damage);
    void UpdateHeroStats();
    // The positions of the living heroes of that id and class, for the level-up effect; none
    // for slot 0 or below.
    std::vector<host::Vector3> GetLevelUpPositions(int slotID, int heroID, Class classType) const;
    host::Vector3 GetFreePosition(int slotID, Platform platform) override;
    void ClearHeroDamage() { InitHeroDamage(); }
    void ResetHeroPosition();
    int GetTotalInstageEXP() const { return m_InstageEXP; }
    void AddInstageEXP(int /*exp*/) {}
    void ClearInstageEXP() { m_InstageEXP = 0; }

    // The line-up read: the live profile's, or the one a test hands in.
    void SetLineUpSource(const LineUp* lineUp) { m_LineUpSource = lineUp; }
    Hero* GetHero(int slot) const;
    const std::vector<HeroDamaged>& InstageTeamDamage() const { return m_InstageTeamDamage; }

    HeroPositions* m_HeroPoisitons = nullptr;
    std::vector<Handle<Hero>> m_Heros;
    int m_InstageEXP = 0;
    bool IsNeedUpdate = false;
    std::vector<HeroDamaged> m_InstageTeamDamage;

private:
    const LineUp& CurrentLineUp() const;
    static HeroProfileData* EntryAt(const LineUp& lineUp, int slot);
    // A unit from the hero's pool on its slot, or nullptr (logged) when its template is missing.
    Hero* SpawnHero(HeroProfileData& entry, int slot, host::Vector3& at);
    static bool IsSameHero(const Hero& hero, const HeroProfileData& entry);

    const LineUp* m_LineUpSource = nullptr;
    host::Seam<LineUpPositions>::Registration m_PositionsSeam;
};

}  // namespace quintet
