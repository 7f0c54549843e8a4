/*
 * Runs a hero from its configuration row and profile record through its fights. InitHero comes
 * first, since base HP and skill lines are read from the row; UpdateHeroProfile then refreshes
 * level, rank, skin, skill, equipment and HP figures, and the bonus getters add up their sources
 * on each call. Update ticks the state machine, whose states lead to the On... methods: wait,
 * chase the nearest enemy, attack while it is in range, walk back to the line-up, or lie dead. A
 * dead Team1 hero is parked for revival, while others return to their pool.
 */
#include "battle/units/Hero.h"

#include <cmath>
#include <string>

#include "battle/units/CharacterAnimator.h"
#include "battle/units/HeroAttackState.h"
#include "battle/units/HeroChaseEnemyState.h"
#include "battle/units/HeroDeadState.h"
#include "battle/units/HeroGlobalState.h"
#include "battle/units/HeroMoveToNextCampaignRoundState.h"
#include "battle/units/HeroWaitState.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/UnitAnimatorIds.h"
#include "battle/units/Weapon.h"
#include "battle/units/faces/CameraShake.h"
#include "battle/units/faces/LineUpPositions.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SimplePool.h"
#include "data/DropTables.h"
#include "data/HeroDataConfig.h"
#include "host/anim/Animator.h"
#include "host/anim/SkeletalAnimation.h"
#include "host/engine/Seam.h"
#include "host/object/GameObject.h"
#include "host/physics/Rigidbody2D.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {
namespace {

constexpr float kRankBonusStep = 35.0f;
constexpr float kDeadTime = 3.5f;
constexpr float kArrivalDistance = 0.05f;
// Differences in x up to this size count as standing on the spot, so WalkToward gives no
// direction.
constexpr float kSameX = 0.00001f;
const host::Vector3 kParkedPosition{1000.0f, 1000.0f, 1000.0f};

UnitsDirector* Director() { return host::Seam<UnitsDirector>::Current(); }

// A holder rebuilt in place: its line list keeps its room, so a refresh allocates nothing.
void Rebuild(EquipmentItem& holder) {
    // Cleared field by field: whatever is left out here survives from the previous item unless
    // Init overwrites it.
    holder.m_Values.clear();
    holder.m_DeviceID = 0;
    holder.m_Level = 0;
    holder.m_Rank = 0;
    holder.m_EquipmentType = EquipmentType::NONE;
    holder.m_Race = Race::NONE;
    holder.m_Owner = nullptr;
}

}  // namespace

Hero::Hero() : m_StateMachine(*this) {}

Hero::~Hero() = default;

void Hero::Init() {
    Character::Init();
    InitStateMachine();
    // IsOpponent is read only once, here: setting it after Init does not stop the hero from
    // listening.
    if (!IsOpponent) {
        EventManager::StartListening(std::string(Messages::UpdateHero), *this, [this] {
            // A boss hero (Team2) keeps the figures it was given: an upgrade mid-fight would
            // otherwise shrink it and write the smaller HP back into the boss record.
            if (gameObject().activeInHierarchy() && m_HeroProfileData != nullptr && m_IngameTeam != IngameTeam::Team2)
                UpdateHeroProfile(*m_HeroProfileData);
        });
    }
}

void Hero::InitStateMachine() {
    m_StateMachine.SetCurrentState(HeroWaitState::Instance());
    m_StateMachine.SetGlobalState(HeroGlobalState::Instance());
}

void Hero::Update() {
    Character::Update();
    m_StateMachine.Update();
    // Renamed only on a change: the name is for inspection and must cost no frame.
    const State<Hero>* current = m_StateMachine.CurrentState();
    // States are shared instances, so comparing pointers is enough to notice a change.
    if (current != m_NamedState) {
        m_NamedState = current;
        if (current != nullptr) m_CurrentState = current->ToString(); else m_CurrentState.clear();
    }
}

void Hero::OnEnable() { SetHeroInUI(IsInUI); }

void Hero::InitHero(const HeroDataConfig& config) {
    m_HeroDataConfig = &config;
    m_CharacterID = config.id;
    IsAttacking = false;
    isHoldingAttack = false;
    // Set on every call, so speeds changed during an earlier use of the object do not carry over.
    m_Movement.moveSpeed = 4.0f;
    m_Movement.minSpeed = 4.0f;
    m_Movement.maxSpeed = 4.0f;
    // A pooled object that went back dead must come out full: the refresh keeps the HP
    // percentage, and a hero without hit points counts as new.
    MaxHp = BigNumber();
    m_HP = BigNumber();
    InitAnimator();
    // Callbacks from an earlier use are dropped; an owner has to set its own after this call.
    m_OnDamagedCallback = nullptr;
    m_OnDeadCallback = nullptr;
}

// Can be called repeatedly: an animator or mesh renderer already found is kept, and without an
// animator the method leaves the other pointers as they were.
void Hero::InitAnimator() {
    if (m_Animator == nullptr) m_Animator = gameObject().GetComponentInChildren<host::Animator>(true);
    if (m_Animator == nullptr) return;
    m_CharacterAnimator = m_Animator->GetComponent<CharacterAnimator>();
    if (m_CharacterAnimator != nullptr) m_CharacterAnimator->m_Character = this;
    m_Skeletal = m_Animator->GetComponent<host::SkeletalAnimation>();
    if (m_MeshRenderer == nullptr) m_MeshRenderer = m_Animator->GetComponent<host::MeshRenderer>();
}

// The order counts. Level and rank are stored first because later steps read them, and HP is
// worked out after the skill and equipment steps because it includes their bonuses. The record is
// kept by address, so it must outlive the hero's use of it.
void Hero::UpdateHeroProfile(HeroProfileData& record) {
    m_HeroProfileData = &record;
    m_Level = record.lv;
    m_Rank = record.GetRank();
    UpdateSkinHero(m_Rank);
    UpdateRankStats();
    UpdateEquipItem();
    UpdateHeroStats();
    UpdateSpecialStats();
}

void Hero::UpdateRankStats() {
    // Entries stay and are zeroed: an absent entry and a zero one read the same, and a refresh
    // then adds no node.
    for (auto& entry : m_RankBonusStats) entry.second = 0.0f;
    if (m_HeroDataConfig == nullptr || m_HeroProfileData == nullptr) return;
    const auto& skills = m_HeroDataConfig->heroSkills;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // Skill points are numbered from 1 while the list starts at 0, so skills[0] reads point 1.
        const int level = m_HeroProfileData->GetSkillPoint(static_cast<int>(i) + 1);
        if (level <= 0 || skills[i] == nullptr) continue;
        // A line with value 10 and increase 5 gives 10 + 2 * 5 = 20 at level 2; level 1 already
        // includes one increase.
        for (const StatConfig& line : skills[i]->stats)
            AddBonusRankStat(line.statType, line.value + static_cast<float>(level) * line.increaseValue);
    }
}

// Adds to what is there, so several skills raising the same stat pile up; a stat seen for the
// first time starts from zero.
void Hero::AddBonusRankStat(StatType stat, float value) { m_RankBonusStats[stat] += value; }

void Hero::UpdateEquipItem() {
    EquipmentItem* holders[] = {&m_WeaponItem, &m_HelmetItem, &m_ArmorItem, &m_BootItem};
    // The holders still contain the lines applied by the previous refresh. They must be taken out
    // of the hero before Rebuild clears them, or each refresh would stack the same bonuses again.
    for (EquipmentItem* holder : holders) {
        RemoveStatConfig(holder->GetStatConfig(1));
        RemoveStatConfig(holder->GetStatConfig(2));
    }
    HeroProfileData* record = m_HeroProfileData;
    // Same order as the holders above, since the loop pairs the two arrays by index. Without a
    // record all four are null and the holders end up empty.
    EquipItemData* items[] = {record ? record->GetEquippedWeapon() : nullptr, record ? record->GetEquippedHelmet() : nullptr,
                              record ? record->GetEquippedArmor() : nullptr, record ? record->GetEquippedBoots() : nullptr};
    for (int i = 0; i < 4; ++i) {
        EquipmentItem& holder = *holders[i];
        Rebuild(holder);
        const EquipItemData* item = items[i];
        if (item == nullptr) continue;
        holder.Init(item->id, item->l, item->r, item->et, item->rc, this);
        // The value is already worked out for the item's level, rank and race, so the increase per
        // level is passed as 0.
        const StatConfig first{item->GetStatType1(), item->GetValue1(item->l, item->r, m_Race), 0.0f};
        const StatConfig second{item->GetStatType2(), item->GetValue2(item->l, item->r, m_Race), 0.0f};
        holder.AddStat(first);
        AddStatConfig(first);
        holder.AddStat(second);
        AddStatConfig(second);
    }
}

void Hero::UpdateHeroStats() {
    // Read before MaxHp changes, so that an upgrade keeps the share of health and not the amount.
    // A hero at 40 percent whose new maximum is 1800 ends up with 720.
    const float percent = GetCurrentHpPercentage();
    BigNumber maxHp = GetBonusHPPoint();
    if (m_HeroDataConfig != nullptr) maxHp = m_HeroDataConfig->GetMaxHP(GetLevel()) + maxHp;
    // The percentage applies to the base and the flat bonus together: 1000 base plus 200 flat with
    // 50 percent gives 1800.
    maxHp = maxHp + maxHp * BigNumber(GetBonusHPPercent() / 100.0f);
    MaxHp = maxHp;
    m_HP = maxHp * BigNumber(percent / 100.0f);
}

void Hero::UpdateSpecialStats() {
    for (Weapon* weapon : m_Weapons)
        if (weapon != nullptr) weapon->UpdateSpecialStats();
}

void Hero::SetBonusMultiplerToWeapon(float bonus) {
    for (Weapon* weapon : m_Weapons)
        if (weapon != nullptr) weapon->SetBonusMultipler(bonus);
}

void Hero::SetBonusAttackBooster(float bonus) {
    for (Weapon* weapon : m_Weapons)
        if (weapon != nullptr) weapon->SetBonusAttackBooster(bonus);
}

// The percentage is taken of the maximum, not of the current HP: 25 with a maximum of 800 passes
// 200 to AddHp.
void Hero::AddHPPercent(int per) { AddHp(MaxHp * BigNumber(static_cast<float>(per) / 100.0f)); }

// Reads the record directly, so it shows a new level at once, whereas m_Level follows only at the
// next UpdateHeroProfile.
int Hero::GetLevel() const { return m_HeroProfileData != nullptr ? m_HeroProfileData->lv : m_Level; }

// Point 1 is the active skill; without a record the level is 0, which InitSkillWeapon treats as
// locked.
int Hero::GetActiveSkillPoint() const { return m_HeroProfileData != nullptr ? m_HeroProfileData->GetSkillPoint(1) : 0; }

float Hero::GetBonusSkillTreeStat(StatType stat, Class classType) const {
    UnitsDirector* director = Director();
    return director != nullptr ? director->GetBonusSkillTreeStat(m_IngameTeam, stat, classType) : 0.0f;
}

// The part shared by the bonus getters: the hero's own field, its skill lines and the team's skill
// tree. A field of 5 with 10 from skills and 3 from the tree gives 18. Lookup by find keeps this
// const and adds no entry for an absent stat.
float Hero::Common(float field, StatType stat) const {
    const auto rank = m_RankBonusStats.find(stat);
    return field + (rank != m_RankBonusStats.end() ? rank->second : 0.0f) + GetBonusSkillTreeStat(stat, m_Class);
}

// Rank 1 adds nothing and each rank above it adds 35: rank 3 gives 3 * 35 - 35 = 70. Rank 0 would
// give -35.
float Hero::RankTerm(StatType /*stat*/) const { return static_cast<float>(m_Rank) * kRankBonusStep - kRankBonusStep; }

float Hero::StoneTerm(StatType stat) const {
    return m_HeroProfileData != nullptr ? m_HeroProfileData->GetBonusValueFromStone(stat) : 0.0f;
}

float Hero::EquipTerm(StatType stat) const {
    return m_HeroProfileData != nullptr ? m_HeroProfileData->GetBonusValueFromEquipItem(stat) : 0.0f;
}

// This getter and GetBonusOutDamage are the two that also count rank and equipped items.
float Hero::GetBonusHPPercent() const {
    const StatType s = StatType::HP_PERCENT;
    return Common(m_BonusHPPercent, s) + RankTerm(s) + StoneTerm(s) + EquipTerm(s);
}
float Hero::GetBonusOutDamage() const {
    const StatType s = StatType::ATK_PERCENT;
    return Common(m_BonusOutDamage, s) + RankTerm(s) + StoneTerm(s) + EquipTerm(s);
}
// From here on there is no rank or equipment term; stones still count for damage reduction, attack
// speed, skill damage and critical chance.
float Hero::GetReduceInDamage() const {
    return Common(m_ReduceInDamage, StatType::REDUCE_DAMAGE) + StoneTerm(StatType::REDUCE_DAMAGE);
}
float Hero::GetBonusAttackSpeed() const {
    return Common(m_BonusAttackSpeed, StatType::ATK_SPEED) + StoneTerm(StatType::ATK_SPEED);
}
float Hero::GetBonusSkillDamage() const {
    return Common(m_BonusSkillDamage, StatType::SKILL_DAMAGE) + StoneTerm(StatType::SKILL_DAMAGE);
}
float Hero::GetBonusCritChance() const { return Common(m_BonusCriticalChance, StatType::CRIT) + StoneTerm(StatType::CRIT); }
float Hero::GetBonusCritDamage() const { return Common(m_BonusCriticalDamage, StatType::CRIT_DAMAGE); }
float Hero::GetBonusBlockChance() const { return Common(m_BonusBlockChance, StatType::BLOCK); }
float Hero::GetBonusEvadeChance() const { return Common(m_BonusEvadeChance, StatType::MISS); }
float Hero::GetBonusBuffTime() const { return Common(m_BonusBuffTime, StatType::BUFF_TIME); }
float Hero::GetBonusHealRate() const { return Common(m_BonusHealRate, StatType::HEALTH); }
float Hero::GetDoubleShotChance() const { return Common(m_BonusDoubleShotChance, StatType::DOUBLE_SHOT); }
float Hero::GetBonusStunChance() const { return Common(m_BonusStunChance, StatType::STUN_CHANCE); }
float Hero::GetBonusReflectPoint() const { return Common(m_ReflectPoint, StatType::REFLECT); }
float Hero::GetBonusTrueShootChance() const { return Common(m_BonusTrueShootChance, StatType::TRUE_SHOT_CHANCE); }
float Hero::GetBonusLastWordDamage() const { return Common(m_BonusLastWordDamage, StatType::LAST_WORD); }

void Hero::InitWeapons(const std::vector<const WeaponDataConfig*>& configs) {
    Character::InitWeapons(configs);
    // Runs after the base has set up the weapons, so that the new ones receive the hero's special
    // stats as well.
    UpdateSpecialStats();
}

// Skill weapons take the active skill's points as their level, not the hero's level. Each must
// already hold its configuration, which is read here without a check. At level 0 the weapon is
// still initialised and then switched off.
void Hero::InitSkillWeapon() {
    const int level = GetActiveSkillPoint();
    for (Weapon* weapon : m_SkillAttacks) {
        const WeaponDataConfig* config = weapon->GetWeaponDataConfig();
        weapon->Init(config->id, level, m_Rank, this);
        weapon->InitWeapon(config, m_TargetType);
        if (level == 0) weapon->SetActive(false);
    }
}

// Refreshes levels in place and ignores the configurations: normal attacks follow the hero's
// level, skill attacks the active skill's points.
void Hero::UpdateWeapon(const std::vector<const WeaponDataConfig*>& /*configs*/) {
    const int skillLevel = GetActiveSkillPoint();
    for (Weapon* weapon : m_NormalAttacks) {
        weapon->SetLevel(m_Level);
        weapon->UpdateWeaponLevel();
    }
    for (Weapon* weapon : m_SkillAttacks) {
        weapon->SetLevel(skillLevel);
        weapon->UpdateWeaponLevel();
    }
}

void Hero::StartAttack(const AttackInfo& info) {
    Character::StartAttack(info);
    Weapon* weapon = GetWeaponAttack(info);
    // Without a weapon for this attack no animation is triggered, though the base class part has
    // already run.
    if (weapon == nullptr) return;
    weapon->StartAttack();
    SetTriggerAnimator(weapon->GetTriggerName());
}

void Hero::Attack() {
    // Relies on m_NextAttackInfo still describing the attack under way; OnAttackExecute stores it
    // just before StartAttack.
    if (m_NextAttackInfo.attackType == AttackType::SKILL_ATTACK && m_Class == Class::WARRIOR) {
        host::Seam<CameraShake>::Call([](CameraShake& camera) { camera.ShakeCamera(); });
    }
    Character::Attack();
}

host::Vector3 Hero::GetSummonPosition() {
    LineUpPositions* positions = host::Seam<LineUpPositions>::Current();
    // Without a line-up the hero's present position is returned, so callers that move it there
    // leave it in place.
    return positions != nullptr ? positions->GetFreePosition(m_SlotID, m_Platform) : transform().position();
}

void Hero::UpdateFacingToTarget() {
    IngameObject* target = Target();
    if (target == nullptr) return;
    // Turning is a half rotation about y, with 0 degrees meaning right. A target at exactly the
    // same x therefore makes the hero face right.
    const bool left = target->transform().position().x < transform().position().x;
    transform().SetLocalEulerAngles({0.0f, left ? 180.0f : 0.0f, 0.0f});
}

void Hero::FaceLeft() { transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f}); }

void Hero::FaceRight() { transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f}); }

void Hero::OnDamaged(BigNumber damage, const DamageInfo& damageInfo) {
    if (m_IngameTeam == IngameTeam::Team1) {
        // The booster helps Team1 only. Its value is the percentage of damage that remains: at 70,
        // a hit of 200 becomes 140.
        const PlayerProfile* profile = ProfileManager::MyProfile();
        if (profile != nullptr && profile->IsActiveArmorBoosterTime())
            damage = damage * BigNumber(static_cast<float>(DropTables::GetBoosterBonusValue(BoosterType::ARMOR)) / 100.0f);
    }
    Character::OnDamaged(damage, damageInfo);
    // Damage was passed to the base by value, so the tally gets the figure after the booster but
    // before anything the base class does to it.
    if (UnitsDirector* director = Director())
        director->AddDamageDeal(m_IngameTeam, damageInfo.characterID, damageInfo.classType, damage);
}

int Hero::ApplyBuff(const std::shared_ptr<Buff>& buff) { return ApplyBuffFor(buff, m_IngameTeam == IngameTeam::Team2); }

void Hero::Reset() {
    Character::Reset();
    // The reset ends a stun, whose end sends the hero chasing: a living hero waits instead.
    if (!IsDead()) m_StateMachine.ChangeState(HeroWaitState::Instance());
}

void Hero::Deactive() {
    DeactiveHPBar();
    UnregisterInScene();
    // Despawning comes last: bar and registration go first, so the pooled object is no longer
    // listed in the scene.
    SimplePool::Despawn(gameObject());
}

void Hero::PauseCurrentState(bool pause) { m_StateMachine.PauseCurrentState(pause); }

void Hero::Stun(bool stun) {
    // When BeginStun returns false the hero goes chasing, which also picks its nearest enemy
    // afresh instead of resuming the old target.
    if (!BeginStun(stun)) m_StateMachine.ChangeState(HeroChaseEnemyState::Instance());
}

void Hero::Dead() {
    BeginDeath();
    m_StateMachine.ChangeState(HeroDeadState::Instance());
    if (UnitsDirector* director = Director()) director->MarkKillCharacter(m_IngameTeam);
}

void Hero::OpenFight() {
    Character::Fight();
    BattleCry();
}

void Hero::Fight() { OpenFight(); }

void Hero::Reborn(bool isResetPosition) {
    // A living hero stays where it stands unless a reset is asked for. IsDead is read at this
    // moment, so a hero brought to life before the call is not moved without the flag.
    if (IsDead() || isResetPosition) {
        const host::Vector3 position = GetSummonPosition();
        transform().SetPosition(position);
        if (UnitsDirector* director = Director()) director->PutSummonEffect(position);
    }
    SetTriggerAnimator(UnitAnimatorIds::Idle());
    m_StateMachine.ChangeState(HeroWaitState::Instance());
}

// Unlike Reborn, moves the hero in every case and shows no summon effect.
void Hero::ReturnLineUp() {
    transform().SetPosition(GetSummonPosition());
    SetTriggerAnimator(UnitAnimatorIds::Idle());
    m_StateMachine.ChangeState(HeroWaitState::Instance());
}

void Hero::SetHeroInUI(bool value) {
    IsInUI = value;
    if (m_Animator != nullptr) m_Animator->SetBool("UI", value);
}

void Hero::SetSortingLayer(std::string_view layer) {
    // Looks the renderer up first, so the layer can be set on a hero that InitHero has not seen
    // yet.
    InitAnimator();
    if (m_MeshRenderer != nullptr) m_MeshRenderer->sortingLayerName = std::string(layer);
}

void Hero::SetSortingOrder(int order) {
    InitAnimator();
    if (m_MeshRenderer != nullptr) m_MeshRenderer->sortingOrder = order;
}

void Hero::UpdateSkinHero(int rank) {
    if (m_Skeletal == nullptr) InitAnimator();
    if (m_Skeletal == nullptr) return;
    if (!m_Skeletal->valid()) m_Skeletal->Initialize();
    // Ranks below 2 share skin 1; from rank 2 on the skin number equals the rank.
    const int skin = rank < 2 ? 1 : rank;
    const char name[2] = {static_cast<char>('0' + (skin % 10)), '\0'};
    // Skins are named by their number. One digit is built on the stack without a string; for 10
    // and above the temporary string lives until SetSkin returns, so the view stays valid during
    // the call.
    m_Skeletal->SetSkin(skin < 10 ? std::string_view(name) : std::string_view(std::to_string(skin)));
    m_Skeletal->SetSlotsToSetupPose();
}

void Hero::SetRunning(bool running) {
    if (m_Animator != nullptr) m_Animator->SetBool(UnitAnimatorIds::IsRunning(), running);
}

// Sets the walking velocity toward x and returns the distance measured before that step, which
// callers compare with their range. At speed 4 and a slow rate of 25 the hero walks at 3; at 100
// it stands still. Vertical velocity is set to zero each time.
float Hero::WalkToward(float x) {
    const float dx = x - transform().position().x;
    const float direction = std::fabs(dx) <= kSameX ? 0.0f : (dx > 0.0f ? 1.0f : -1.0f);
    if (m_Rigidbody != nullptr)
        m_Rigidbody->SetVelocity({direction * m_Movement.moveSpeed * (1.0f - m_Movement.slowRate / 100.0f), 0.0f});
    return std::fabs(dx);
}

void Hero::OnWaitStart() {
    if (m_Rigidbody != nullptr) m_Rigidbody->SetVelocity({0.0f, 0.0f});
    SetRunning(false);
}

void Hero::OnChaseEnemyStart() {
    SetTriggerAnimator(UnitAnimatorIds::Idle());
    // Chosen anew on each entry, so a target left over from an earlier attack is replaced by the
    // nearest one.
    SetTarget(IngameEntityManager::Instance().GetNearestEnemy(transform(), m_IngameTeam));
}

void Hero::OnChaseEnemyExecute() {
    IngameObject* target = Target();
    if (target == nullptr || target->IsDead()) {
        SetTarget(IngameEntityManager::Instance().GetNearestEnemy(transform(), m_IngameTeam));
        target = Target();
        // No one left: the body keeps its velocity until a target shows.
        if (target == nullptr) return;
    }
    const float distance = WalkToward(target->transform().position().x);
    const AttackInfo info = GetNextAttackInfo();
    // With no attack ready the hero still closes in to its normal attack range instead of stopping
    // where it is.
    const float range = info.attackType == AttackType::NONE ? GetNormalAttackRange() : GetNextAttackRange(info);
    if (distance <= range) {
        // WalkToward has already set a velocity this frame, so it has to be cancelled once in
        // range.
        if (m_Rigidbody != nullptr) m_Rigidbody->SetVelocity({0.0f, 0.0f});
        SetRunning(false);
        m_StateMachine.ChangeState(HeroAttackState::Instance());
    } else {
        SetRunning(true);
    }
}

void Hero::OnChaseEnemyExit() {
    SetRunning(false);
    // Repeated here because a stun or death can end the chase in mid-walk, without passing through
    // the in-range branch.
    if (m_Rigidbody != nullptr) m_Rigidbody->SetVelocity({0.0f, 0.0f});
}

void Hero::OnAttackStart() { SetTriggerAnimator(UnitAnimatorIds::Idle()); }

void Hero::OnAttackExecute() {
    // An attack under way is left to finish: even if the target dies, no new target or state is
    // chosen here until the flag drops.
    if (IsAttacking) return;
    IngameObject* target = Target();
    if (target == nullptr || target->IsDead()) {
        m_StateMachine.ChangeState(HeroChaseEnemyState::Instance());
        return;
    }
    UpdateFacingToTarget();
    // Kept in the member because Attack reads it later.
    m_NextAttackInfo = GetNextAttackInfo();
    // Nothing is ready, so the hero stays in this state and asks again next frame.
    if (m_NextAttackInfo.attackType == AttackType::NONE) return;
    const float distance = std::fabs(transform().position().x - target->transform().position().x);
    if (distance <= GetNextAttackRange(m_NextAttackInfo)) {
        // In range but not yet able to attack, the hero holds its place and tries again next
        // frame.
        if (IsGoodToAttack()) StartAttack(m_NextAttackInfo);
    } else {
        m_StateMachine.ChangeState(HeroChaseEnemyState::Instance());
    }
}

void Hero::OnDeadStart() {
    IsIncombat = false;
    m_DeadTimer = kDeadTime;
}

void Hero::OnDeadExecute() {
    m_DeadTimer -= host::Time::deltaTime();
    if (m_DeadTimer > 0.0f) return;
    if (m_IngameTeam != IngameTeam::Team1) {
        // Leaves the dead state before going to the pool, so the object does not come back out
        // still dead in its state machine.
        m_StateMachine.ChangeState(HeroWaitState::Instance());
        Deactive();
        return;
    }
    // Parked off the field until the line-up manager revives it.
    transform().SetPosition(kParkedPosition);
    // Stops the parked body from falling. The timer stays at or below zero, so parking repeats
    // each frame until the state changes; a revival must leave the dead state for a new position
    // to hold.
    if (m_Rigidbody != nullptr) m_Rigidbody->gravityScale = 0.0f;
}

// The destination is fixed once on entry; the walk then compares x only.
void Hero::OnMoveToNextRoundStart() { m_TargetPosition = GetSummonPosition(); }

void Hero::OnMoveToNextRoundExecute() {
    const float distance = WalkToward(m_TargetPosition.x);
    m_NextAttackInfo = GetNextAttackInfo();
    // A tolerance is needed because steps seldom land exactly on the spot: at speed 4 and 60
    // frames a second, each covers about 0.067.
    if (distance <= kArrivalDistance) {
        if (m_Rigidbody != nullptr) m_Rigidbody->SetVelocity({0.0f, 0.0f});
        SetRunning(false);
        m_StateMachine.ChangeState(HeroWaitState::Instance());
    } else {
        SetRunning(true);
    }
}

void Hero::OnMoveToNextRoundExit() {
    if (m_Rigidbody != nullptr) m_Rigidbody->SetVelocity({0.0f, 0.0f});
}

}  // namespace quintet
