/*
 * Drives an enemy from its data row to its return to the pool. InitLevel comes first, then
 * InitDataConfig, which reads hit points, gold and weapons for that level. From then on a state
 * machine moves the unit through waiting, chasing, attacking, dying and dead, and the handlers for
 * those states are the On methods here. Chase and attack share the target and m_AttackRangeOffset.
 * Dead pays out gold, items and mission progress, and the dead step later resets the unit before
 * despawning it.
 */
#include "battle/units/Enemy.h"

#include <cmath>

#include "battle/units/CharacterAnimator.h"
#include "battle/units/EnemyAttackPlayerState.h"
#include "battle/units/EnemyChasePlayerState.h"
#include "battle/units/EnemyDeadState.h"
#include "battle/units/EnemyDyingStateState.h"
#include "battle/units/EnemyGlobalState.h"
#include "battle/units/EnemyWaitState.h"
#include "battle/units/InGameHealthBar.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/UnitAnimatorIds.h"
#include "battle/units/Weapon.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/SimplePool.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "host/anim/Animator.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "host/math/Quaternion.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/random/Random.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {
namespace {

constexpr float kDeadTime = 3.5f;
// Below this distance the chase does not move, which also avoids dividing by a length of zero.
constexpr float kSameSpot = 0.00001f;
constexpr float kGoldShare = 0.6f;
const host::Vector2 kDeathPush{500.0f, 500.0f};

// May be null, so each caller checks it before use.
UnitsDirector* Director() { return host::Seam<UnitsDirector>::Current(); }

void Notify(MissionTargetID mission) {
    host::Seam<MissionNotifier>::Call([&](MissionNotifier& notifier) { notifier.NotifyMission(static_cast<int>(mission), "1"); });
}

}  // namespace

Enemy::Enemy() : m_StateMachine(*this) {}

Enemy::~Enemy() = default;

void Enemy::Init() {
    Character::Init();
    InitStateMachine();
    m_Configs.reserve(8);
}

void Enemy::InitStateMachine() {
    m_StateMachine.SetCurrentState(EnemyWaitState::Instance());
    m_StateMachine.SetGlobalState(EnemyGlobalState::Instance());
}

void Enemy::Update() {
    Character::Update();
    m_StateMachine.Update();
    const State<Enemy>* current = m_StateMachine.CurrentState();
    // The name is rebuilt only when the state pointer changes, not on every frame.
    if (current != m_NamedState) {
        m_NamedState = current;
        if (current != nullptr) m_CurrentState = current->ToString(); else m_CurrentState.clear();
    }
}

// Call this before InitDataConfig, which uses m_Level for hit points, experience and gold.
void Enemy::InitLevel(int level, int rank) {
    m_Rank = rank;
    m_Level = level < 1 ? 1 : level;
}

// The last entry whose world has been reached wins, so entries must be in ascending order of
// world. With entries for worlds 1, 5 and 10, world 7 picks the second. A world before the first
// entry still gets the first id, and an empty list keeps the present one.
int Enemy::GetIDByWorld(int world) const {
    if (m_EnemyIDConfigs.empty()) return m_EnemyID;
    int id = m_EnemyIDConfigs.front().id;
    for (const EnemyIDConfig& entry : m_EnemyIDConfigs)
        if (world >= entry.world) id = entry.id;
    return id;
}

// Looks up by the current m_EnemyID, so the id has to be settled first; null means no data or no
// such row.
const EnemyDataConfig* Enemy::Row() const {
    const GameData* data = GameData::m_Instance;
    return data != nullptr ? data->GetEnemyData(m_EnemyID) : nullptr;
}

// Returns false when the unit cannot be used, and the caller must then not field it. By then some
// fields may already have been changed.
bool Enemy::InitDataConfig(int world) {
    m_EnemyID = GetIDByWorld(world);
    m_World = world;
    const EnemyDataConfig* row = Row();
    if (row == nullptr) {
        host::Log::Error("Enemy \"" + gameObject().name() + "\" has no row " + std::to_string(m_EnemyID) +
                         " in the \"Enemy\" table; the unit is refused");
        return false;
    }
    m_Movement = row->movement;
    MaxHp = row->GetHP(m_Level);
    m_HP = MaxHp;
    // Experience grows by a fixed amount per level: base 10 with 2 per level gives 16 at level 3.
    m_EXP = row->exp + m_Level * row->incEXP;
    // The unit carries 60 % of the row's gold, so 100 in the row becomes 60.
    m_Gold = row->GetGold(m_Level) * BigNumber(kGoldShare);
    m_DyingTime = 0.0f;
    if (m_Animator != nullptr) m_CharacterAnimator = m_Animator->GetComponent<CharacterAnimator>();
    m_Weapons.clear();
    if (m_AttackBehavior != nullptr) {
        for (std::size_t i = 0; i < m_AttackBehavior->childCount(); ++i)
            m_Weapons.push_back(m_AttackBehavior->GetChild(i)->gameObject().GetComponent<Weapon>());
    }
    // Every attack in the row needs a weapon child; spare children are allowed.
    if (row->attacks.size() > m_Weapons.size()) {
        host::Log::Error("Enemy \"" + gameObject().name() + "\" (row " + std::to_string(m_EnemyID) + ") has " +
                         std::to_string(m_Weapons.size()) + " weapon children for " + std::to_string(row->attacks.size()) +
                         " attacks; the unit is refused");
        m_Weapons.clear();
        InitWeapons({});
        return false;
    }
    m_Configs.clear();
    const GameData* data = GameData::m_Instance;
    // No null check is needed on data, since the row found above came from the same GameData.
    for (int attack : row->attacks) m_Configs.push_back(data->GetEnemyWeaponData(attack));
    InitWeapons(m_Configs);
    // Drops listeners from an earlier use of a pooled unit, so new ones must be attached after
    // this call.
    m_OnDamagedCallback = nullptr;
    m_OnDeadCallback = nullptr;
    return true;
}

// Refills the unit for its next use. Without a row the movement and hit points stay as they are,
// but the timer and fill effect are still cleared.
void Enemy::ResetDataConfig() {
    if (const EnemyDataConfig* row = Row()) {
        m_Movement = row->movement;
        MaxHp = row->GetHP(m_Level);
        m_HP = MaxHp;
    }
    m_DyingTime = 0.0f;
    if (m_MeshRenderer != nullptr) {
        m_PropertyBlock.SetFloat("_FillPhase", 0.0f);
        m_MeshRenderer->SetPropertyBlock(m_PropertyBlock);
    }
}

// Each skill weapon must already hold its config, which is read back here. The level passed is
// fixed at 1, and only the rank follows the unit.
void Enemy::InitSkillWeapon() {
    for (Weapon* weapon : m_SkillAttacks) {
        const WeaponDataConfig* config = weapon->GetWeaponDataConfig();
        weapon->Init(config->id, 1, m_Rank, this);
        weapon->InitWeapon(config, m_TargetType);
    }
}

void Enemy::BattleCry() {
    m_StateMachine.ChangeState(EnemyWaitState::Instance());
    if (m_Collider != nullptr) m_Collider->SetEnabled(true);
}

void Enemy::Fight() {
    Character::Fight();
    m_StateMachine.ChangeState(EnemyChasePlayerState::Instance());
}

void Enemy::Reset() {
    Character::Reset();
    if (m_Collider != nullptr) m_Collider->SetEnabled(true);
    m_StateMachine.ChangeState(EnemyWaitState::Instance());
    ResetDataConfig();
}

// Does not restore any stats; OnDeadExecute calls Reset first.
void Enemy::Deactive() {
    // The bar goes back now: the pool may hand it to another unit.
    DeactiveHPBar();
    SimplePool::Despawn(gameObject());
}

void Enemy::StartAttack(const AttackInfo& info) {
    Character::StartAttack(info);
    Weapon* weapon = GetWeaponAttack(info);
    if (weapon == nullptr) return;
    weapon->StartAttack();
    SetTriggerAnimator(weapon->GetTriggerName());
}

void Enemy::OnDamaged(BigNumber damage, const DamageInfo& damageInfo) {
    // Reports the full damage before hit points are cut, so overkill counts: a hit of 80 on a unit
    // with 50 left reports 80.
    if (UnitsDirector* director = Director())
        director->AddDamageDeal(m_IngameTeam, damageInfo.characterID, damageInfo.classType, damage);
    Character::OnDamaged(damage, damageInfo);
    SetTriggerAnimator("GetHit");
}

int Enemy::ApplyBuff(const std::shared_ptr<Buff>& buff) { return ApplyBuffFor(buff, m_EnemyType == EnemyType::BOSS); }

void Enemy::PauseCurrentState(bool pause) { m_StateMachine.PauseCurrentState(pause); }

void Enemy::Stun(bool stun) {
    // When BeginStun returns false, the unit goes back to the chase.
    if (!BeginStun(stun)) m_StateMachine.ChangeState(EnemyChasePlayerState::Instance());
}

void Enemy::Dead() {
    BeginDeath();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEnemyDieFx();
    const host::Vector3 at = transform().position();
    m_StateMachine.ChangeState(EnemyDyingStateState::Instance());
    UnitsDirector* director = Director();
    if (director != nullptr) director->MarkKillCharacter(m_IngameTeam);
    // AddGold may change the amount, and its result is what gets dropped. With no director the
    // unit's own gold is used, though nothing is then dropped.
    const BigNumber gain = director != nullptr ? director->AddGold(m_Gold) : m_Gold;
    // Varies the drop by up to 5 % either way, so 100 becomes 95 to 105.
    const BigNumber amount = gain * BigNumber(host::Random::Range(0.95f, 1.05f));
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Ten levels share one item group through integer division: levels 1 to 10 give 1, level 11
    // gives 2 and level 25 gives 3. Without a profile the group is 1.
    const int group = profile != nullptr ? (profile->GetCurrentLevel() - 1) / 10 + 1 : 1;
    if (m_EnemyType == EnemyType::BIG_BOSS) {
        const int drops = host::Random::Range(1, 3);
        for (int i = 0; i < drops; ++i)
            if (director != nullptr) director->DropRandomItem(group, m_EnemyType, at);
        Notify(MissionTargetID::KILL_BOSS);
    } else if (m_EnemyType == EnemyType::BOSS) {
        // A boss drops one item about once in twenty kills, while a big boss drops without this
        // roll.
        if (host::Random::Range(0, 100) <= 4 && director != nullptr)
            director->DropRandomItem(group, m_EnemyType, transform().position());
        Notify(MissionTargetID::KILL_BOSS);
    }
    // Sent for every kind of enemy, so a boss counts for both missions.
    Notify(MissionTargetID::KILL_ENEMY);
    if (director != nullptr) director->DropGoldFromEnemy(amount, at);
}

void Enemy::UpdateFacingToTarget() {
    IngameObject* target = Target();
    if (target == nullptr) return;
    // The unit faces left at a y angle of 0 and right at 180; a target at the same x counts as
    // left.
    const bool right = target->transform().position().x > transform().position().x;
    transform().SetLocalEulerAngles({0.0f, right ? 180.0f : 0.0f, 0.0f});
}

void Enemy::FaceLeft() { transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f}); }

void Enemy::FaceRight() { transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f}); }

void Enemy::OnWaitStart() { SetTriggerAnimator(UnitAnimatorIds::Idle()); }

void Enemy::OnChaseStart() {
    SetTriggerAnimator(UnitAnimatorIds::Idle());
    SetTarget(IngameEntityManager::Instance().GetNearestEnemy(transform(), m_IngameTeam));
    // Shifts the stopping distance for this chase: a range of 2 becomes anything from 1.6 to 2.5.
    m_AttackRangeOffset = host::Random::Range(-0.4f, 0.5f);
}

void Enemy::OnChaseExecute() {
    IngameObject* target = Target();
    // A lost or dead target is replaced at once; if none is found, the unit stands still and tries
    // again on the next step.
    if (target == nullptr || target->IsDead()) {
        SetTarget(IngameEntityManager::Instance().GetNearestEnemy(transform(), m_IngameTeam));
        target = Target();
        m_AttackRangeOffset = static_cast<float>(host::Random::Range(0, 1));
    }
    if (target == nullptr || target->IsDead()) return;
    const host::Vector3 from = transform().position();
    const host::Vector3 to = target->transform().position();
    const host::Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float speed = m_Movement.moveSpeed * (1.0f - m_Movement.slowRate / 100.0f);
    // The share of the whole way covered in this frame. With the target 5 away, a speed of 2 and a
    // frame of 0.1 s, it is 0.04, which moves the unit 0.2.
    const float step = length < kSameSpot ? 0.0f : speed * host::Time::deltaTime() / length;
    const host::Vector3 now{from.x + d.x * step, from.y + d.y * step, from.z + d.z * step};
    transform().SetPosition(now);
    const AttackInfo info = GetNextAttackInfo();
    // With no attack ready, the normal attack range decides where to stop.
    const float range = info.attackType == AttackType::NONE ? GetNormalAttackRange() : GetNextAttackRange(info);
    // Only the horizontal gap counts here, although the movement above follows all three axes.
    if (std::fabs(now.x - to.x) <= range + m_AttackRangeOffset) {
        m_StateMachine.ChangeState(EnemyAttackPlayerState::Instance());
    } else if (m_Animator != nullptr) {
        m_Animator->SetBool(UnitAnimatorIds::IsRunning(), true);
    }
}

void Enemy::OnChaseExit() {
    // A dead unit's animator is left alone.
    if (!IsDead() && m_Animator != nullptr) m_Animator->SetBool(UnitAnimatorIds::IsRunning(), false);
}

void Enemy::OnAttackExecute() {
    // A running attack is never interrupted from here; the checks below wait until it is over.
    if (IsAttacking) return;
    IngameObject* target = Target();
    if (target == nullptr || target->IsDead()) {
        m_StateMachine.ChangeState(EnemyChasePlayerState::Instance());
        return;
    }
    UpdateFacingToTarget();
    m_NextAttackInfo = GetNextAttackInfo();
    // Nothing is ready yet, so the unit stays in this state and asks again on the next step.
    if (m_NextAttackInfo.attackType == AttackType::NONE) return;
    const float distance = std::fabs(transform().position().x - target->transform().position().x);
    // Uses the same offset as the chase, so a unit that has just come into range is not sent
    // straight back.
    if (distance <= GetNextAttackRange(m_NextAttackInfo) + m_AttackRangeOffset) {
        if (IsGoodToAttack()) StartAttack(m_NextAttackInfo);
    } else {
        m_StateMachine.ChangeState(EnemyChasePlayerState::Instance());
    }
}

void Enemy::OnDyingExecute() {
    m_DyingTime -= host::Time::deltaTime();
    // A unit whose m_DyingTime is still 0 moves on at its first step.
    if (m_DyingTime <= 0.0f) m_StateMachine.ChangeState(EnemyDeadState::Instance());
}

void Enemy::OnDeadStart() {
    m_DeadTimer = kDeadTime;
    if (m_Rigidbody != nullptr) m_Rigidbody->AddForce(kDeathPush);
}

void Enemy::OnDeadExecute() {
    m_DeadTimer -= host::Time::deltaTime();
    if (m_DeadTimer > 0.0f) return;
    // Reset has to come before the despawn, so that the pool receives a waiting unit with its hit
    // points restored.
    Reset();
    Deactive();
}

bool Enemy::InRangeDetect(host::Vector3 from, host::Vector3 to, float range) const {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= range;
}

bool Enemy::IsLockTarget(const host::Transform& target, float rotateSpeed) {
    const host::Vector3 from = transform().position();
    const host::Vector3 to = target.position();
    // Heading around the y axis in degrees, where 0 points along positive z; the factor converts
    // from radians.
    const float wanted = std::atan2(to.x - from.x, to.z - from.z) * 57.29578f;
    const float current = transform().localEulerAngles().y;
    // Wraps the difference into -180 to 180 so the turn takes the shorter way: from 350 to 10
    // gives 20, not -340.
    float delta = std::fmod(wanted - current + 540.0f, 360.0f) - 180.0f;
    const float most = rotateSpeed * host::Time::deltaTime();
    // Tested before the clamp, so true means that this frame's turn reaches the target heading.
    const bool faces = std::fabs(delta) <= most;
    delta = std::fmax(-most, std::fmin(most, delta));
    const host::Vector3 angles = transform().localEulerAngles();
    transform().SetLocalEulerAngles({angles.x, current + delta, angles.z});
    return faces;
}

// Tells where the hit points lie between two percentages of the maximum. With 1000 maximum and
// bounds of 80 and 30, 550 points give 50. The result is not clamped: 900 points give 120, and
// values under the lower bound are negative. State 0 and equal bounds return 0.
float Enemy::GetCurrentPercentState(float percentHigh, float percentLow, int state) const {
    if (state == 0) return 0.0f;
    const double max = MaxHp.ToFloat();
    const double high = max * percentHigh / 100.0, low = max * percentLow / 100.0;
    if (high == low) return 0.0f;
    return static_cast<float>((m_HP.ToFloat() - low) / (high - low) * 100.0);
}

// Measured on the x and z axes only, so height is ignored, unlike in InRangeDetect.
float Enemy::GetDistanceToTarget(host::Vector3 from, host::Vector3 to) const {
    const float dx = to.x - from.x, dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Enemy::IsHitAgent(host::Vector3 /*from*/, host::Vector3 /*to*/) const { return false; }

host::Vector3 Enemy::GetFightingPoint() const {
    const host::Camera* camera = host::Camera::main();
    const host::Vector3 at = transform().position();
    if (camera == nullptr) return at;
    host::Vector3 viewport = camera->WorldToViewportPoint(at);
    // Only the horizontal place is replaced, at 60 % across the view; height and depth stay the
    // unit's own.
    viewport.x = 0.6f;
    return camera->ViewportToWorldPoint(viewport);
}

}  // namespace quintet
