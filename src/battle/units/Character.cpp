/*
 * Runs a fighting unit frame by frame. OnRunning advances weapons, buffs, target, energy and
 * shields, while Update advances only the visual flash and fade. An attack passes through shared
 * state: GetNextAttackInfo records a weapon choice, Attack fires that recorded choice, and
 * IsAttacking spans StartAttack to AttackDone. Damage is scaled, then taken from the shields, and
 * what is left goes to Creature. Init must find the components before the unit is used, and
 * InitWeapons must fill the attack lists before a weapon can be chosen.
 */
#include "battle/units/Character.h"

#include <algorithm>
#include <cmath>

#include "battle/units/BuffFactory.h"
#include "battle/units/CharacterAnimator.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/InGameHealthBar.h"
#include "battle/units/UIStatusBar.h"
#include "battle/units/UnitAnimatorIds.h"
#include "battle/units/Weapon.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "data/WeaponDataConfig.h"
#include "host/anim/Animator.h"
#include "host/log/Log.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/random/Random.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"

namespace quintet {

namespace {

// Red, dark and clear make one round of three frames; this is the number of rounds after a hit.
constexpr int kFlashes = 4;
const host::Color kFlashRed{1.0f, 0.0f, 0.0f, 1.0f};
const host::Color kFlashDark{0.8f, 0.0f, 0.0f, 1.0f};

// The kinds whose time is halved when they are refreshed on a boss.
bool IsControlKind(BuffType type) { return type == BuffType::DISARM || type == BuffType::SILENCE || type == BuffType::STUN; }

}  // namespace

// Looks up only what is not already set, so components assigned beforehand are kept. The
// animator's object also supplies the CharacterAnimator and the renderer; without an animator both
// stay as they were, and the code that uses them checks for null.
void Character::Init() {
    Creature::Init();
    if (m_Rigidbody == nullptr) m_Rigidbody = GetComponent<host::Rigidbody2D>();
    if (m_Collider == nullptr) m_Collider = GetComponent<host::Collider2D>();
    if (m_Animator == nullptr) m_Animator = gameObject().GetComponentInChildren<host::Animator>(true);
    // Remembered so that Reset can restore it after anything in a fight has changed the body's
    // gravity.
    m_GravityScale = m_Rigidbody != nullptr ? m_Rigidbody->gravityScale : 1.0f;
    m_NextAttackInfo = AttackInfo{};
    if (m_Animator != nullptr) {
        m_CharacterAnimator = m_Animator->GetComponent<CharacterAnimator>();
        if (m_CharacterAnimator != nullptr) m_CharacterAnimator->m_Character = this;
        m_MeshRenderer = m_Animator->GetComponent<host::MeshRenderer>();
    }
    m_PropertyBlock.Clear();
    if (m_MeshRenderer != nullptr) m_MeshRenderer->SetPropertyBlock(m_PropertyBlock);
    m_ShaderFill = host::Shader::Find("Skeleton Fill");
    m_ShaderTint = host::Shader::Find("Skeleton Tint");
    m_ShieldPoints.reserve(8);
    m_Status.reserve(16);
}

void Character::Update() {
    StepHitFlash();
    StepFade();
}

// The tag goes on the collider because bullets tell sides apart by comparing the tag of what they
// touch. Without a collider only the field changes, and Init does not apply the tag later, so call
// this once the collider is known.
void Character::SetTeam(IngameTeam team) {
    m_IngameTeam = team;
    if (m_Collider != nullptr) m_Collider->SetTag(std::string(TeamName(team)));
}

IngameTeam Character::GetTargetTeam() const {
    if (m_IngameTeam == IngameTeam::Team1) return IngameTeam::Team2;
    if (m_IngameTeam == IngameTeam::Team2) return IngameTeam::Team1;
    return IngameTeam::None;
}

// Registers under the team held at this moment, so SetTeam has to come first.
void Character::RegisterInScene() {
    IngameObject::RegisterInScene();
    IngameEntityManager::Instance().RegisterTeam(*this, m_IngameTeam);
}

void Character::InitHealthBar() {
    Creature::InitHealthBar();
    if (InGameHealthBar* bar = HealthBar()) {
        bar->Init();
        bar->SetOwner(this);
        bar->offset.y = m_OffSetYHealthBar;
    }
}

void Character::Fight() {
    isHoldingAttack = false;
    IsIncombat = true;
    // The Idle a fight's first state sets cuts an attack in flight short: its End never comes, and
    // a unit left attacking would never attack again.
    IsAttacking = false;
}

void Character::ResetStatus() {
    isHoldingAttack = false;
    IsIncombat = true;
    IsAttacking = false;
}

// Normal weapons all start from the same short reload, while each skill starts within a second of
// its full reload time, so units with equal skills do not cast in step. A 5 second skill starts
// between 4 and 6.
void Character::MixStartCooldown() {
    for (Weapon* weapon : m_NormalAttacks) weapon->SetCurrentReloadTime(0.1f);
    for (Weapon* weapon : m_SkillAttacks) weapon->SetCurrentReloadTime(weapon->GetReloadTime() + host::Random::Range(-1.0f, 1.0f));
}

// RemoveStatConfig mirrors this case by case. A line must be removed with the same type and value
// it was added with, or a remainder stays on the unit; a stat type added here needs its
// counterpart there. Types not listed are ignored by both.
void Character::AddStatConfig(const StatConfig& stat) {
    switch (stat.statType) {
        case StatType::HP_PERCENT: AddBonusHPPercent(stat.value); break;
        case StatType::ATK_PERCENT: AddBonusOutDamage(stat.value); break;
        case StatType::REFLECT: AddBonusReflectPoint(stat.value); break;
        case StatType::HP_POINT: AddBonusHPPoint(BigNumber(stat.value)); break;
        case StatType::ATK_POINT: AddBonusAttackPoint(BigNumber(stat.value)); break;
        default: break;
    }
}

void Character::RemoveStatConfig(const StatConfig& stat) {
    switch (stat.statType) {
        case StatType::HP_PERCENT: SubtractBonusHPPercent(stat.value); break;
        case StatType::ATK_PERCENT: SubtractBonusOutDamage(stat.value); break;
        case StatType::REFLECT: SubtractBonusReflectPoint(stat.value); break;
        case StatType::HP_POINT: SubtractBonusHPPoint(BigNumber(stat.value)); break;
        case StatType::ATK_POINT: SubtractBonusAttackPoint(BigNumber(stat.value)); break;
        default: break;
    }
}

BigNumber Character::GetShield() const {
    BigNumber sum;
    for (const ShieldPoint& shield : m_ShieldPoints) sum = sum + shield.point;
    return sum;
}

BigNumber Character::GetMaxShield() const {
    BigNumber sum;
    for (const ShieldPoint& shield : m_ShieldPoints) sum = sum + shield.maxPoint;
    return sum;
}

// Current points over maximum points across all shields together: 30 of 50 and 20 of 50 give 50 /
// 100 = 0.5. With no shields the maximum is zero, and the early return avoids dividing by it.
float Character::GetShieldProgress() const {
    const BigNumber maximum = GetMaxShield();
    if (maximum == BigNumber() || maximum <= BigNumber()) return 0.0f;
    return (GetShield() / maximum).ToFloat();
}

BigNumber Character::GetNormalAttackDamage() const {
    return m_NormalAttacks.empty() ? BigNumber() : m_NormalAttacks.front()->GetDamage();
}

// Speaks for the first normal weapon only, whichever one attacks next. A unit whose weapon list
// was refused reports 0.
float Character::GetNormalAttackRange() const {
    return m_NormalAttacks.empty() ? 0.0f : m_NormalAttacks.front()->GetAttackRange();
}

float Character::GetNextNormalAttackRange(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_NormalAttacks.size()) return 0.0f;
    return m_NormalAttacks[static_cast<std::size_t>(index)]->GetAttackRange();
}

float Character::GetNextSkillAttackRange(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_SkillAttacks.size()) return 0.0f;
    return m_SkillAttacks[static_cast<std::size_t>(index)]->GetAttackRange();
}

float Character::GetNextAttackRange(const AttackInfo& info) const {
    if (info.attackType == AttackType::SKILL_ATTACK) return GetNextSkillAttackRange(info.attackIndex);
    if (info.attackType == AttackType::NORMAL_ATTACK) return GetNextNormalAttackRange(info.attackIndex);
    return 0.0f;
}

// Resolves a recorded choice to its weapon. The index counts within the skill or normal list, not
// within m_Weapons; type NONE, index -1 or an index past the end gives null.
Weapon* Character::GetWeaponAttack(const AttackInfo& info) const {
    const std::vector<Weapon*>* list = info.attackType == AttackType::SKILL_ATTACK    ? &m_SkillAttacks
                                       : info.attackType == AttackType::NORMAL_ATTACK ? &m_NormalAttacks
                                                                                      : nullptr;
    if (list == nullptr || info.attackIndex < 0 || static_cast<std::size_t>(info.attackIndex) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(info.attackIndex)];
}

// Compares the horizontal distance alone, edge included: x 2 and x 5 are in range 3 whatever their
// heights.
bool Character::IsInRange(host::Vector3 from, host::Vector3 to, float range) const { return std::fabs(from.x - to.x) <= range; }

// Unit vector to the target: one 3 to the right and 4 up gives (0.6, 0.8, 0). Without a target it
// falls back to the transform's forward.
host::Vector3 Character::GetFireDirection() {
    const IngameObject* target = Target();
    if (target == nullptr) return transform().forward();
    const host::Vector3 d = target->gameObject().transform().position() - transform().position();
    const float length = std::sqrt(host::Vector3::Dot(d, d));
    // Two units on the same spot have no direction; returning zero avoids dividing by a length
    // near zero.
    if (length < 0.00001f) return {};
    return d * (1.0f / length);
}

void Character::AddEnergy(float amount) { m_Energy = std::min(m_MaxEnergy, m_Energy + amount); }

// The result indexes m_Weapons, so it must not be used as an AttackInfo index. The last ready
// weapon wins, and -1 means none is ready.
int Character::GetNextAttackWeaponIndex() const {
    int index = -1;
    for (std::size_t i = 0; i < m_Weapons.size(); ++i) {
        if (m_Weapons[i] != nullptr && m_Weapons[i]->IsReadyToAttack()) index = static_cast<int>(i);
    }
    return index;
}

void Character::SetTriggerAnimator(std::string_view trigger) {
    if (m_Animator != nullptr) m_Animator->SetTrigger(trigger);
}

void Character::SetTriggerAnimator(int id) {
    if (m_Animator != nullptr) m_Animator->SetTrigger(id);
}

void Character::OnRunning() {
    if (IsDead()) return;
    const float dt = host::Time::deltaTime();
    OnWeaponRunning(dt);
    OnBuffRunning();
    OnFindingTarget();
    OnEnergyRegen(dt);
    // Erasing moves the next shield into slot i, so i advances only when nothing was erased. The
    // check comes before Update, so a shield that runs out during this Update stays listed until
    // the next call.
    for (std::size_t i = 0; i < m_ShieldPoints.size();) {
        if (m_ShieldPoints[i].IsGoodToRemove()) {
            m_ShieldPoints.erase(m_ShieldPoints.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            m_ShieldPoints[i].Update(dt);
            ++i;
        }
    }
}

void Character::OnWeaponRunning(float deltaTime) {
    // Weapons get no running time outside combat or while the attack is held.
    if (!IsIncombat || isHoldingAttack) return;
    for (Weapon* weapon : m_Weapons) {
        if (weapon != nullptr) weapon->OnRunning(deltaTime);
    }
}

// Lets the buffs tick, rebuilds the status list from those still active, then shows it on a bar
// above the head. Two buffs of one kind from different owners appear twice in the list.
void Character::OnBuffRunning() {
    Creature::OnBuffRunning();
    m_Status.clear();
    for (const auto& buff : m_AddedBuffes) m_Status.push_back(buff->buffType);
    if (IsDead()) return;  // a tick may have killed the unit; its bar would only go back
    // Bars are pooled and can be handed to another unit, so a held one counts only while it still
    // names this unit as owner and is active. Otherwise writing to it would change someone else's
    // bar.
    if (UIStatusBar* held = m_StatusBar.Get(); held != nullptr && (held->Owner() != this || !held->gameObject().activeInHierarchy())) {
        m_StatusBar.Reset();  // it went back to its pool while this unit was away
    }
    if (!m_StatusBar) {
        PrefabManager* prefabs = PrefabManager::Instance();
        host::GameObject* spawned =
            prefabs != nullptr ? prefabs->SpawnPool("UIStatusBar", HeadPoint().position() + host::Vector3{0.0f, 0.5f, 0.0f})
                               : nullptr;
        UIStatusBar* bar = spawned != nullptr ? spawned->GetComponent<UIStatusBar>() : nullptr;
        if (bar != nullptr) bar->SetOwner(this);
        m_StatusBar = Handle<UIStatusBar>(bar);
    }
    if (UIStatusBar* bar = m_StatusBar.Get()) bar->SetupStatus(m_Status);
}

// Keeps a living target even when another enemy comes nearer; a new one is sought only once the
// old is gone or dead. The search may find nobody, and Attack then does nothing.
void Character::OnFindingTarget() {
    const IngameObject* target = m_Target.Get();
    if (target == nullptr || target->IsDead()) {
        SetTarget(IngameEntityManager::Instance().GetNearestEnemy(transform(), m_IngameTeam));
    }
}

void Character::OnEnergyRegen(float dt) {
    // The cap is applied after the step: at 99 of 100, a rate of 20 over 0.1 seconds gives 100,
    // not 101.
    if (m_Energy < m_MaxEnergy) m_Energy = std::min(m_MaxEnergy, m_Energy + m_EnergyRegenRate * dt);
}

// Pairs configs with m_Weapons by position and sorts the paired weapons into the skill and normal
// lists, keeping their order. Null entries on either side are skipped, and weapons beyond the last
// config join neither list. An empty config list is no error and leaves the unit unarmed.
void Character::InitWeapons(const std::vector<const WeaponDataConfig*>& configs) {
    m_NormalAttacks.clear();
    m_SkillAttacks.clear();
    for (std::size_t i = 0; i < configs.size() && i < m_Weapons.size(); ++i) {
        Weapon* weapon = m_Weapons[i];
        if (weapon == nullptr || configs[i] == nullptr) continue;
        weapon->SetWeaponDataConfig(configs[i]);
        if (weapon->attackType == AttackType::SKILL_ATTACK) {
            m_SkillAttacks.push_back(weapon);
        } else if (weapon->attackType == AttackType::NORMAL_ATTACK) {
            weapon->SetCurrentReloadTime(0.01f);
            m_NormalAttacks.push_back(weapon);
        }
    }
    // The content checks refuse such templates; one built anyway is refused here and fights with
    // nothing (range 0, damage 0) rather than with a half-set weapon list.
    const char* fault = configs.size() > m_Weapons.size() ? "carries too few weapons"
                        : !configs.empty() && m_NormalAttacks.empty() ? "has no normal weapon"
                                                                      : nullptr;
    // The rows are gathered for the log only; a null config shows as 0. Both lists are emptied
    // before returning, so no weapon that was already sorted can be chosen.
    if (fault != nullptr) {
        std::string rows;
        for (const WeaponDataConfig* config : configs) rows += (rows.empty() ? "" : ", ") + std::to_string(config ? config->id : 0);
        host::Log::Error("Unit \"" + gameObject().name() + "\" " + fault + " for its weapon rows " + rows + " (" +
                         std::to_string(m_Weapons.size()) + " weapons for " + std::to_string(configs.size()) + " rows)");
        m_NormalAttacks.clear();
        m_SkillAttacks.clear();
        return;
    }
    // These run after the fault check because they read each weapon's config and pass on the
    // unit's level and rank, which must be set by now.
    InitNormalWeapon();
    InitSkillWeapon();
}

void Character::InitNormalWeapon() {
    for (Weapon* weapon : m_NormalAttacks) {
        const WeaponDataConfig* config = weapon->GetWeaponDataConfig();
        weapon->Init(config->id, m_Level, m_Rank, this);
        weapon->InitWeapon(config, m_TargetType);
        weapon->SetCurrentReloadTime(0.01f);
    }
}

void Character::InitSkillWeapon() {
    for (Weapon* weapon : m_SkillAttacks) {
        const WeaponDataConfig* config = weapon->GetWeaponDataConfig();
        weapon->Init(config->id, m_Level, m_Rank, this);
        weapon->InitWeapon(config, m_TargetType);
    }
}

// Pushes the unit's current level into the weapons already sorted by InitWeapons; the configs
// passed in are not read. The level is set first because UpdateWeaponLevel takes no argument.
void Character::UpdateWeapon(const std::vector<const WeaponDataConfig*>& /*configs*/) {
    for (Weapon* weapon : m_NormalAttacks) {
        weapon->SetLevel(m_Level);
        weapon->UpdateWeaponLevel();
    }
    for (Weapon* weapon : m_SkillAttacks) {
        weapon->SetLevel(m_Level);
        weapon->UpdateWeaponLevel();
    }
}

// Skills are tried before normal attacks, each kind only if its silence or disarm flag is clear.
// Within a kind the last ready weapon wins: with skills 0 and 2 ready the record becomes index 2,
// SKILL_ATTACK. The reference points at the member that Attack reads, so another call before
// Attack replaces the choice.
const AttackInfo& Character::GetNextAttackInfo() {
    if (!IsSilence && m_Energy >= 0.0f) {
        int ready = -1;
        for (std::size_t i = 0; i < m_SkillAttacks.size(); ++i) {
            if (m_SkillAttacks[i]->IsReadyToAttack()) ready = static_cast<int>(i);
        }
        if (ready >= 0) {
            m_NextAttackInfo = {ready, AttackType::SKILL_ATTACK};
            return m_NextAttackInfo;
        }
    }
    if (!IsDisarm) {
        int ready = -1;
        for (std::size_t i = 0; i < m_NormalAttacks.size(); ++i) {
            if (m_NormalAttacks[i]->IsReadyToAttack()) ready = static_cast<int>(i);
        }
        if (ready >= 0) {
            m_NextAttackInfo = {ready, AttackType::NORMAL_ATTACK};
            return m_NextAttackInfo;
        }
    }
    m_NextAttackInfo = {-1, AttackType::NONE};
    return m_NextAttackInfo;
}

// Answers whether something is ready without touching the recorded choice, so it can be asked at
// any time, even in the middle of an attack.
bool Character::IsGoodToAttack() const {
    if (IsDead() || isHoldingAttack) return false;
    const auto anyReady = [](const std::vector<Weapon*>& list) {
        return std::any_of(list.begin(), list.end(), [](const Weapon* w) { return w->IsReadyToAttack(); });
    };
    if (!IsSilence && anyReady(m_SkillAttacks)) return true;
    return !IsDisarm && anyReady(m_NormalAttacks);
}

void Character::StartAttack(const AttackInfo& /*info*/) { IsAttacking = true; }

// Fires the choice recorded by the last GetNextAttackInfo. If the target or the weapon is missing
// it returns before the cooldown starts, so nothing is spent. IsAttacking stays set here;
// AttackDone clears it.
void Character::Attack() {
    if (Target() == nullptr) return;
    Weapon* weapon = GetWeaponAttack(m_NextAttackInfo);
    if (weapon == nullptr) return;
    weapon->Attack();
    weapon->StartCooldown();
    if (m_CharacterAnimator != nullptr) m_CharacterAnimator->m_AttackType = weapon->attackType;
    if (weapon->attackType == AttackType::NORMAL_ATTACK) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayAttackSound(0);
    }
}

void Character::AttackDone() { IsAttacking = false; }

// Goes through m_Weapons rather than the sorted lists, so a weapon that was left out of them is
// stopped as well.
void Character::StopAttack() {
    for (Weapon* weapon : m_Weapons) {
        if (weapon != nullptr) weapon->StopAttack();
    }
}

// The bonus is added before the shields, so they absorb the raised amount: 100 damage with 50
// bonus and 20 reduction is a net of 30 percent, and 130 reaches ConsumeShield. The flash and the
// callback follow even when shields leave nothing for the health.
void Character::OnDamaged(BigNumber damage, const DamageInfo& damageInfo) {
    if (damage > BigNumber()) {
        const float net = GetBonusInDamage() - GetReduceInDamage();
        if (net > 0.0f) damage = damage + damage * BigNumber(net / 100.0f);
        damage = ConsumeShield(damage);
    }
    Creature::OnDamaged(damage, damageInfo);
    OnGetHit();
    if (m_OnDamagedCallback) m_OnDamagedCallback();
}

// Spends the oldest shield first, each passing on what it could not take, and returns what is left
// for the health. The loop relies on a shield that passes something on also reporting itself
// removable; otherwise the same one would be asked again without end.
BigNumber Character::ConsumeShield(BigNumber amount) {
    BigNumber remaining = amount;
    while (remaining > BigNumber() && !m_ShieldPoints.empty()) {
        remaining = m_ShieldPoints.front().Consume(remaining);
        if (m_ShieldPoints.front().IsGoodToRemove()) m_ShieldPoints.erase(m_ShieldPoints.begin());
    }
    return remaining;
}

void Character::AddShield(BigNumber amount) {
    ShieldPoint shield;
    shield.Init(amount);
    m_ShieldPoints.push_back(shield);
}

int Character::ApplyBuff(const std::shared_ptr<Buff>& buff) { return ApplyBuffFor(buff, false); }

// Gives the id of the buff now in effect, or 0 if there was none to apply or the factory made
// none. A match on both owner and kind refreshes the running buff instead of adding one, so the
// same kind from two owners runs side by side.
int Character::ApplyBuffFor(const std::shared_ptr<Buff>& buff, bool isBoss) {
    if (!buff) return 0;
    for (const auto& active : m_AddedBuffes) {
        if (active->ownerID == buff->ownerID && active->buffType == buff->buffType) {
            // The time is replaced, not added: a new 4 second stun over one with 3 seconds left
            // sets 4, or 2 on a boss. A permanent buff keeps its time.
            if (!active->IsPernamentBuff) {
                const bool halve = isBoss && IsControlKind(buff->buffType);
                active->m_AffectedTime = halve ? buff->m_AffectedTime * 0.5f : buff->m_AffectedTime;
            }
            return active->id;
        }
    }
    std::shared_ptr<Buff> added = buff;
    // A plain buff serves as a template, and the factory's new one goes on the list. A linked buff
    // is listed as the very object passed in, and an owner it already has is kept.
    if (!buff->isLinkedBuff) {
        added = BuffFactory::GetNewBuff(*buff, isBoss);
        if (!added) return 0;
        added->ApplyToOwner(*this);
    } else if (added->GetOwner() == nullptr) {
        added->SetOwner(this);
    }
    // Listed before Begin, so whatever Begin sets off already finds the buff among the active
    // ones.
    m_AddedBuffes.push_back(added);
    added->Begin();
    return added->id;
}

void Character::Dead() {
    Creature::Dead();
    RemoveAllBuff();
    StopAttack();
}

void Character::BeginDeath() {
    // The qualified call skips virtual dispatch, so a subclass whose own Dead calls BeginDeath
    // does not end up calling itself.
    Character::Dead();
    // The death cuts the attack short: its end event never comes.
    IsAttacking = false;
    if (m_OnDeadCallback) m_OnDeadCallback();
    SetTriggerAnimator(UnitAnimatorIds::Die());
}

// The state is paused or resumed before anything else. Only a living unit coming out of a stun
// reaches ResetStatus, which clears the attack flags so that it can attack again.
bool Character::BeginStun(bool stun) {
    IsStun = stun;
    PauseCurrentState(stun);
    if (stun || IsDead()) {
        SetTriggerAnimator(UnitAnimatorIds::Stun());
        return true;
    }
    ResetStatus();
    return false;
}

// Returns the unit to full health with no energy, shields, buffs or running effects, ready to be
// used again. Both callbacks are dropped, so whoever listens must register again afterwards.
void Character::Reset() {
    IngameObject::Reset();
    // A reset is no fight: the buffs end without their last words.
    EndAllBuffs(false);
    if (m_MeshRenderer != nullptr) m_MeshRenderer->material().shader = m_ShaderFill;
    if (m_Rigidbody != nullptr) m_Rigidbody->gravityScale = m_GravityScale;
    IsIncombat = false;
    IsAttacking = false;
    isHoldingAttack = false;
    m_HP = MaxHp;
    m_Energy = 0.0f;
    m_ShieldPoints.clear();
    transform().SetLocalRotation(host::Quaternion::Identity());
    MixStartCooldown();
    m_OnDamagedCallback = nullptr;
    m_OnDeadCallback = nullptr;
    m_FlashStep = 0;
    m_FlashCount = 0;
    m_Fading = false;
    // Clearing the step only stops the flash from advancing; this write takes the colour off a
    // unit that was reset in mid-flash.
    WriteFlash(0.0f, kFlashDark);
}

void Character::WriteFlash(float phase, host::Color color) {
    m_PropertyBlock.SetFloat("_FillPhase", phase);
    m_PropertyBlock.SetColor("_FillColor", color);
    if (m_MeshRenderer != nullptr) m_MeshRenderer->SetPropertyBlock(m_PropertyBlock);
}

void Character::OnGetHit() {
    // A running flash is dropped and a new one starts with this hit.
    m_FlashCount = 0;
    m_PropertyBlock.SetFloat("_FillPhase", 1.0f);
    m_PropertyBlock.SetColor("_FillColor", kFlashRed);
    if (m_MeshRenderer != nullptr) m_MeshRenderer->SetPropertyBlock(m_PropertyBlock);
    m_FlashStep = 2;
    // Marks this frame as used, so an Update later in the same frame cannot replace the red before
    // it has been drawn.
    m_FlashFrame = host::Time::frameCount();
}

// One step a frame: 2 darkens, 3 clears, 4 counts the round and starts the next in red. A hit in
// frame 100 is dark in 101, clear in 102 and red again in 103; the fourth count, in 112, ends it.
void Character::StepHitFlash() {
    if (m_FlashStep == 0 || m_FlashFrame == host::Time::frameCount()) return;
    m_FlashFrame = host::Time::frameCount();
    switch (m_FlashStep) {
        case 0: return;
        case 2:
            m_PropertyBlock.SetColor("_FillColor", kFlashDark);
            m_FlashStep = 3;
            break;
        case 3:
            m_PropertyBlock.SetFloat("_FillPhase", 0.0f);
            m_FlashStep = 4;
            break;
        default:
            if (++m_FlashCount >= kFlashes) {
                m_FlashStep = 0;
                return;
            }
            m_PropertyBlock.SetFloat("_FillPhase", 1.0f);
            m_PropertyBlock.SetColor("_FillColor", kFlashRed);
            m_FlashStep = 2;
            break;
    }
    if (m_MeshRenderer != nullptr) m_MeshRenderer->SetPropertyBlock(m_PropertyBlock);
}

// Only the shader changes at once; the property set here reaches the renderer with the next write
// of the block. Reset puts the fill shader back, which the hit flash needs.
void Character::StartFade() {
    if (m_MeshRenderer == nullptr) return;
    m_MeshRenderer->material().shader = m_ShaderTint;
    m_PropertyBlock.SetFloat("_StraightAlphaInput", 1.0f);
    m_FadeAlpha = 1.0f;
    m_Fading = true;
}

void Character::StepFade() {
    if (!m_Fading) return;
    // Alpha falls by one per second, so the fade lasts about a second at any frame rate.
    m_FadeAlpha -= host::Time::deltaTime();
    if (m_FadeAlpha <= 0.0f) {
        m_Fading = false;
        return;
    }
    m_PropertyBlock.SetColor("_Color", host::Color{1.0f, 1.0f, 1.0f, m_FadeAlpha});
    if (m_MeshRenderer != nullptr) m_MeshRenderer->SetPropertyBlock(m_PropertyBlock);
}

}  // namespace quintet
