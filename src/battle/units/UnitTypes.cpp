/*
 * Registers the battle's enums, one record and its components by name with host::ComponentTypes,
 * pairing each field or method name with a C++ member pointer. DeclareUnitTypes is the entry
 * point; the templates ahead of it hold the field lists that characters, enemies, heroes, weapons,
 * patterns and bullets have in common. A helper creates the entry for one concrete type and adds
 * the shared fields, and the weapon, pattern and bullet helpers hand the declaration back so that
 * the caller can chain extras. No state is kept here: the result lives in the registry passed in.
 */
#include "battle/units/UnitTypes.h"

#include "battle/units/CharacterAnimator.h"
#include "battle/units/TapControl.h"
#include "battle/units/BulletRanger.h"
#include "battle/units/ItemCoinIngame.h"
#include "battle/units/ItemCoinTaker.h"
#include "battle/units/ItemCoinTap.h"
#include "battle/units/CharacterTriggerCollision.h"
#include "battle/units/Effect.h"
#include "battle/units/EffectBind.h"
#include "battle/units/EffectSkeletal.h"
#include "battle/units/EffectTest.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/Enemy_3.h"
#include "battle/units/Enemy_Boss.h"
#include "battle/units/Enemy_Mage.h"
#include "battle/units/Enemy_Priest.h"
#include "battle/units/Enemy_Ranger.h"
#include "battle/units/Enemy_Warrior.h"
#include "battle/units/Mage.h"
#include "battle/units/MageMaster.h"
#include "battle/units/MageSub.h"
#include "battle/units/Priest.h"
#include "battle/units/PriestMaster.h"
#include "battle/units/PriestSub.h"
#include "battle/units/Ranger.h"
#include "battle/units/RangerMaster.h"
#include "battle/units/RangerSub.h"
#include "battle/units/Warrior.h"
#include "battle/units/WarriorMaster.h"
#include "battle/units/WarriorSub.h"
#include "battle/units/Hero.h"
#include "battle/units/HeroTest.h"
#include "battle/units/InGameHealthBar.h"
#include "battle/units/InGameHealthBarManager.h"
#include "battle/units/RotateBullet.h"
#include "battle/units/Bullet.h"
#include "battle/units/BulletBoomerang.h"
#include "battle/units/BulletMeteor.h"
#include "battle/units/EquipItemDrop.h"
#include "battle/units/ItemGoldDrop.h"
#include "battle/units/ItemManager.h"
#include "battle/units/SPEnemyHit.h"
#include "battle/units/SPEnemyShoot.h"
#include "battle/units/SPWeaponMage.h"
#include "battle/units/SPWeaponMageDeadlyPoison.h"
#include "battle/units/SPWeaponMageDeadlyPoison2.h"
#include "battle/units/SPWeaponMageIceSpike.h"
#include "battle/units/SPWeaponMageMeteor.h"
#include "battle/units/SPWeaponMageMeteor2.h"
#include "battle/units/SPWeaponMageStarFall.h"
#include "battle/units/SPWeaponMageThunderStrike.h"
#include "battle/units/SPWeaponMageThunderStrike2.h"
#include "battle/units/SPWeaponPierceShoot.h"
#include "battle/units/SPWeaponPriest.h"
#include "battle/units/SPWeaponRanger.h"
#include "battle/units/SPWeaponRangerBoomerang.h"
#include "battle/units/SPWeaponTripleShoot.h"
#include "battle/units/SPWeaponWarrior.h"
#include "battle/units/SPWeaponWarrior3Skill.h"
#include "battle/units/SPWeaponWarrior4Skill.h"
#include "battle/units/ShootPattern_SmallMelee.h"
#include "battle/units/WeaponEnemy.h"
#include "battle/units/WeaponEnemyER04.h"
#include "battle/units/ThunderEffect.h"
#include "battle/units/UIStatusBar.h"
#include "battle/units/WeaponMage.h"
#include "battle/units/WeaponMageIceSpike.h"
#include "battle/units/WeaponMageSkillMeteor.h"
#include "battle/units/WeaponMageSkillPoisonVines.h"
#include "battle/units/WeaponMageSkillThunderStrike.h"
#include "battle/units/WeaponPriest.h"
#include "battle/units/WeaponPriestSkill_HB.h"
#include "battle/units/WeaponRanger.h"
#include "battle/units/WeaponRangerSkillBomerangShoot.h"
#include "battle/units/WeaponRangerSkillChaosShoot.h"
#include "battle/units/WeaponRangerSkillGrowShoot.h"
#include "battle/units/WeaponRangerSkillTripleShoot.h"
#include "battle/units/WeaponWarrior.h"
#include "battle/units/WeaponWarriorHuman01.h"
#include "battle/units/WeaponWarriorSkillDisarm.h"
#include "battle/units/WeaponWarriorSkillKnockBack.h"
#include "battle/units/WeaponWarriorSkillSilence.h"
#include "battle/units/WeaponWarriorSkillStun.h"
#include "battle/units/ShootPattern.h"
#include "host/anim/Animator.h"
#include "host/anim/SkeletalAnimation.h"
#include "host/media/ParticleSystem.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/media/Camera.h"
#include "host/render/LineRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/resources/ComponentTypes.h"
#include "host/ui/Graphic.h"

namespace quintet {

namespace {

// Adds the sixteen shared character fields to an entry that already exists. The declaration comes
// by value, and DeclareEnemy and DeclareHero go on with their own copy afterwards, so copies have
// to write to the same registered type. Each T must have these members accessible, or the build
// fails.
template <class T>
void DeclareCharacterFields(host::TypeDeclaration<T> type) {
    // The compiler checks the member pointer but not the string beside it, so a misspelt name
    // still builds. Renaming a member does not rename the field: the string is what the registry
    // is given.
    type.Field("m_CharacterID", &T::m_CharacterID)
        .Field("IsHideOnRadar", &T::IsHideOnRadar)
        .Field("IsInSideCamera", &T::IsInSideCamera)
        .Field("m_IngameType", &T::m_IngameType)
        .Field("m_HeadPoint", &T::m_HeadPoint)
        .Field("m_BodyPoint", &T::m_BodyPoint)
        .Field("m_Animator", &T::m_Animator)
        .Field("m_Rigidbody", &T::m_Rigidbody)
        .Field("m_Collider", &T::m_Collider)
        .Field("m_Class", &T::m_Class)
        .Field("m_Platform", &T::m_Platform)
        .Field("m_OffSetYHealthBar", &T::m_OffSetYHealthBar)
        .Field("m_TargetType", &T::m_TargetType)
        .Field("m_Weapons", &T::m_Weapons)
        .Field("m_MaxEnergy", &T::m_MaxEnergy)
        .Field("m_EnergyRegenRate", &T::m_EnergyRegenRate);
}

// Declares one enemy type with twenty fields, the sixteen of a character and four of its own. It
// returns nothing, so a call cannot chain a further field as the weapon calls do; the helper would
// have to return its declaration first.
template <class T>
void DeclareEnemy(host::ComponentTypes& types, std::string name) {
    auto type = types.Component<T>(std::move(name));
    DeclareCharacterFields(type);
    type.Field("m_EnemyID", &T::m_EnemyID)
        .Field("m_AttackBehavior", &T::m_AttackBehavior)
        .Field("m_EnemyIDConfigs", &T::m_EnemyIDConfigs)
        .Field("m_EnemyType", &T::m_EnemyType);
}

// Declares one hero type with eighteen fields, the sixteen of a character plus IsOpponent and
// m_Race. A field added here must exist in every type declared through it, Master and Sub types
// included.
template <class T>
void DeclareHero(host::ComponentTypes& types, std::string name) {
    auto type = types.Component<T>(std::move(name));
    DeclareCharacterFields(type);
    type.Field("IsOpponent", &T::IsOpponent).Field("m_Race", &T::m_Race);
}

// Declares one weapon type with the nine fields that weapons and weapon skills share, then returns
// the declaration. WeaponWarriorHuman01 gets these nine and chains m_AttackTriggerName2 as its
// tenth; callers with nothing to add ignore the result.
template <class T>
host::TypeDeclaration<T> DeclareWeapon(host::ComponentTypes& types, std::string name) {
    auto type = types.Component<T>(std::move(name));
    // Where a member is inherited, &T::member has the type of a pointer into the base class, so
    // Field has to accept base members as well as T's own.
    type.Field("m_FirePos", &T::m_FirePos)
        .Field("m_FxHeadGun", &T::m_FxHeadGun)
        .Field("m_FxStartAttack", &T::m_FxStartAttack)
        .Field("m_SkeletalFx", &T::m_SkeletalFx)
        .Field("m_FxAnimName", &T::m_FxAnimName)
        .Field("m_ShootPattern", &T::m_ShootPattern)
        .Field("m_AttackTriggerName", &T::m_AttackTriggerName)
        .Field("attackType", &T::attackType)
        .Field("m_EffectAttack", &T::m_EffectAttack);
    return type;
}

// Declares one shoot pattern with its three common fields and returns the declaration for extras.
// SPWeaponMageIceSpike chains three more and ends with six, while SPWeaponMage stays at three.
template <class T>
host::TypeDeclaration<T> DeclarePattern(host::ComponentTypes& types, std::string name) {
    auto type = types.Component<T>(std::move(name));
    type.Field("m_FirePos", &T::m_FirePos).Field("m_BulletAmount", &T::m_BulletAmount).Field("m_FireRate", &T::m_FireRate);
    return type;
}

// Declares one bullet type with five common fields. backTime is among them, so Bullet and
// BulletMeteor expose it as well as BulletBoomerang.
template <class T>
host::TypeDeclaration<T> DeclareBullet(host::ComponentTypes& types, std::string name) {
    auto type = types.Component<T>(std::move(name));
    type.Field("m_Rigidbody", &T::m_Rigidbody)
        .Field("m_Collider", &T::m_Collider)
        .Field("m_Image", &T::m_Image)
        .Field("m_Animator", &T::m_Animator)
        .Field("backTime", &T::backTime);
    return type;
}

}  // namespace

// Fills the given registry, with value types placed ahead of the components that use them. A class
// without a line here is not registered by this function, so a new unit class needs its own line
// even when its base class already has one.
void DeclareUnitTypes(host::ComponentTypes& types) {
    // Each entry pairs a name with the enumerator itself, so the mapping depends neither on the
    // order of the list nor on numeric values. A new enumerator has no name here until it is added
    // to the list.
    types.Enum<IngameType>({{"PLAYER", IngameType::PLAYER}, {"ALLIANCE", IngameType::ALLIANCE}, {"ENEMY", IngameType::ENEMY},
                            {"BULLET", IngameType::BULLET}, {"ITEM", IngameType::ITEM},
                            {"DUMMY_TARGET", IngameType::DUMMY_TARGET}, {"WEAPON", IngameType::WEAPON}});
    types.Enum<Class>({{"NONE", Class::NONE}, {"WARRIOR", Class::WARRIOR}, {"RANGER", Class::RANGER},
                       {"MAGE", Class::MAGE}, {"PRIEST", Class::PRIEST}});
    types.Enum<Platform>({{"GROUND", Platform::GROUND}, {"FLY", Platform::FLY}});
    types.Enum<AttackType>({{"NORMAL_ATTACK", AttackType::NORMAL_ATTACK}, {"SKILL_ATTACK", AttackType::SKILL_ATTACK},
                            {"NONE", AttackType::NONE}});
    // The strings follow the enumerators' own spelling, which is why Local and World are in mixed
    // case while the other enums here use capitals.
    types.Enum<RotateBullet::RotateSpace>({{"Local", RotateBullet::RotateSpace::Local}, {"World", RotateBullet::RotateSpace::World}});

    // Character has the shared fields and nothing more, so its fresh declaration goes straight
    // into the common helper.
    DeclareCharacterFields(types.Component<Character>("Character"));
    // EnemyType, Race and EnemyIDConfig are registered ahead of the enemies and heroes, whose
    // entries contain m_EnemyType, m_Race and m_EnemyIDConfigs.
    types.Enum<EnemyType>({{"CREEP", EnemyType::CREEP}, {"MEDIUM", EnemyType::MEDIUM}, {"TOWER", EnemyType::TOWER},
                           {"TRAP", EnemyType::TRAP}, {"BOSS", EnemyType::BOSS}, {"BIG_BOSS", EnemyType::BIG_BOSS}});
    types.Enum<Race>({{"NONE", Race::NONE}, {"HUMAN", Race::HUMAN}, {"ELF", Race::ELF}, {"ORC", Race::ORC},
                      {"DEMON", Race::DEMON}});
    // Declared with Record instead of Component, as it is a plain value made of world and id and
    // not something attached to an object.
    types.Record<EnemyIDConfig>("EnemyIDConfig").Field("world", &EnemyIDConfig::world).Field("id", &EnemyIDConfig::id);
    // Each enemy class gets the full field list again under its own name. No call here names a
    // base type, so the line for Enemy does not cover its variants.
    DeclareEnemy<Enemy>(types, "Enemy");
    DeclareEnemy<Enemy_3>(types, "Enemy_3");
    DeclareEnemy<Enemy_Boss>(types, "Enemy_Boss");
    DeclareEnemy<Enemy_Mage>(types, "Enemy_Mage");
    DeclareEnemy<Enemy_Priest>(types, "Enemy_Priest");
    DeclareEnemy<Enemy_Ranger>(types, "Enemy_Ranger");
    DeclareEnemy<Enemy_Warrior>(types, "Enemy_Warrior");
    // These calls differ only in type and name. The two are written separately, so a copied line
    // needs both changed: a mismatch would still compile and register one class under another's
    // name.
    DeclareHero<Hero>(types, "Hero");
    DeclareHero<Warrior>(types, "Warrior");
    DeclareHero<WarriorMaster>(types, "WarriorMaster");
    DeclareHero<WarriorSub>(types, "WarriorSub");
    DeclareHero<Ranger>(types, "Ranger");
    DeclareHero<RangerMaster>(types, "RangerMaster");
    DeclareHero<RangerSub>(types, "RangerSub");
    DeclareHero<Mage>(types, "Mage");
    DeclareHero<MageMaster>(types, "MageMaster");
    DeclareHero<MageSub>(types, "MageSub");
    DeclareHero<Priest>(types, "Priest");
    DeclareHero<PriestMaster>(types, "PriestMaster");
    DeclareHero<PriestSub>(types, "PriestSub");

    // This entry exposes methods and no fields. They are registered by name, so a lack of direct
    // C++ callers does not show that Hit, Skill, End or Fade_In is unused.
    types.Component<CharacterAnimator>("CharacterAnimator")
        .Method("Hit", &CharacterAnimator::Hit)
        .Method("Skill", &CharacterAnimator::Skill)
        .Method("End", &CharacterAnimator::End)
        .Method("Fade_In", &CharacterAnimator::Fade_In);
    types.Component<CharacterTriggerCollision>("CharacterTriggerCollision").Field("m_Character", &CharacterTriggerCollision::m_Character);

    DeclareWeapon<Weapon>(types, "Weapon");
    DeclareWeapon<WeaponWarrior>(types, "WeaponWarrior");
    DeclareWeapon<WeaponWarriorHuman01>(types, "WeaponWarriorHuman01")
        .Field("m_AttackTriggerName2", &WeaponWarriorHuman01::m_AttackTriggerName2);
    // m_AimTarget is not in the shared weapon list, so WeaponRanger chains it here and the ranger
    // skills below do so for themselves.
    DeclareWeapon<WeaponRanger>(types, "WeaponRanger").Field("m_AimTarget", &WeaponRanger::m_AimTarget);
    DeclareWeapon<WeaponMage>(types, "WeaponMage");
    DeclareWeapon<WeaponPriest>(types, "WeaponPriest");
    DeclareWeapon<WeaponSkill>(types, "WeaponSkill");
    DeclareWeapon<WeaponWarriorSkill>(types, "WeaponWarriorSkill");
    DeclareWeapon<WeaponWarriorSkillDisarm>(types, "WeaponWarriorSkillDisarm");
    DeclareWeapon<WeaponWarriorSkillKnockBack>(types, "WeaponWarriorSkillKnockBack");
    DeclareWeapon<WeaponWarriorSkillSilence>(types, "WeaponWarriorSkillSilence");
    DeclareWeapon<WeaponWarriorSkillStun>(types, "WeaponWarriorSkillStun");
    // The base skill and its four variants each declare m_AimTarget, because the field is not
    // carried over from one entry to the next. The variants name it through WeaponRangerSkill, so
    // a new variant can copy the same pointer and change only the type and the string.
    DeclareWeapon<WeaponRangerSkill>(types, "WeaponRangerSkill").Field("m_AimTarget", &WeaponRangerSkill::m_AimTarget);
    DeclareWeapon<WeaponRangerSkillBomerangShoot>(types, "WeaponRangerSkillBomerangShoot")
        .Field("m_AimTarget", &WeaponRangerSkill::m_AimTarget);
    DeclareWeapon<WeaponRangerSkillChaosShoot>(types, "WeaponRangerSkillChaosShoot")
        .Field("m_AimTarget", &WeaponRangerSkill::m_AimTarget);
    DeclareWeapon<WeaponRangerSkillTripleShoot>(types, "WeaponRangerSkillTripleShoot")
        .Field("m_AimTarget", &WeaponRangerSkill::m_AimTarget);
    DeclareWeapon<WeaponRangerSkillGrowShoot>(types, "WeaponRangerSkillGrowShoot")
        .Field("m_AimTarget", &WeaponRangerSkill::m_AimTarget);
    DeclareWeapon<WeaponMageSkill>(types, "WeaponMageSkill");
    DeclareWeapon<WeaponMageIceSpike>(types, "WeaponMageIceSpike");
    DeclareWeapon<WeaponMageSkillMeteor>(types, "WeaponMageSkillMeteor");
    DeclareWeapon<WeaponMageSkillPoisonVines>(types, "WeaponMageSkillPoisonVines");
    DeclareWeapon<WeaponMageSkillThunderStrike>(types, "WeaponMageSkillThunderStrike");
    // Eleven fields: the nine shared ones, m_FixedRate and IsUsingEffect. WeaponPriestSkill_HB
    // repeats the last two, so a field added to one of these entries has to be added to the other
    // as well if both need it.
    DeclareWeapon<WeaponPriestSkill>(types, "WeaponPriestSkill")
        .Field("m_FixedRate", &WeaponPriestSkill::m_FixedRate)
        .Field("IsUsingEffect", &WeaponPriestSkill::IsUsingEffect);
    DeclareWeapon<WeaponPriestSkill_HB>(types, "WeaponPriestSkill_HB")
        .Field("m_FixedRate", &WeaponPriestSkill::m_FixedRate)
        .Field("IsUsingEffect", &WeaponPriestSkill::IsUsingEffect);

    DeclareWeapon<WeaponEnemy>(types, "WeaponEnemy");
    // m_FirePos2 comes on top of the shared m_FirePos, which makes two separate fields to fill in
    // for this weapon.
    DeclareWeapon<WeaponEnemyER04>(types, "WeaponEnemyER04").Field("m_FirePos2", &WeaponEnemyER04::m_FirePos2);
    // The patterns start here. ShootPattern, StraightShotPattern and TargetedShotPattern get no
    // entry in this function; the classes built on them are registered one by one.
    DeclarePattern<ShootPattern_SmallMelee>(types, "ShootPattern_SmallMelee");
    DeclarePattern<SPWeaponMage>(types, "SPWeaponMage");
    DeclarePattern<SPWeaponPriest>(types, "SPWeaponPriest");
    DeclarePattern<SPWeaponWarrior>(types, "SPWeaponWarrior");
    DeclarePattern<SPWeaponRanger>(types, "SPWeaponRanger");
    DeclarePattern<SPWeaponRangerBoomerang>(types, "SPWeaponRangerBoomerang");
    DeclarePattern<SPWeaponPierceShoot>(types, "SPWeaponPierceShoot");
    DeclarePattern<SPWeaponTripleShoot>(types, "SPWeaponTripleShoot");
    DeclarePattern<SPWeaponMageDeadlyPoison>(types, "SPWeaponMageDeadlyPoison");
    DeclarePattern<SPWeaponMageDeadlyPoison2>(types, "SPWeaponMageDeadlyPoison2");
    DeclarePattern<SPWeaponMageIceSpike>(types, "SPWeaponMageIceSpike")
        .Field("m_IceSpikeEffect", &SPWeaponMageIceSpike::m_IceSpikeEffect)
        .Field("m_DealDamageDelayTime", &SPWeaponMageIceSpike::m_DealDamageDelayTime)
        .Field("m_IceSpikeEffectParticle", &SPWeaponMageIceSpike::m_IceSpikeEffectParticle);
    // A numbered pattern is a separate type with its own field set: SPWeaponMageMeteor has the
    // three shared fields, while SPWeaponMageMeteor2 adds an effect and a particle and has five.
    // SPWeaponMageThunderStrike and its numbered counterpart differ in the same way.
    DeclarePattern<SPWeaponMageMeteor>(types, "SPWeaponMageMeteor");
    DeclarePattern<SPWeaponMageMeteor2>(types, "SPWeaponMageMeteor2")
        .Field("m_MeteorEffect", &SPWeaponMageMeteor2::m_MeteorEffect)
        .Field("m_MeteorEffectParticle", &SPWeaponMageMeteor2::m_MeteorEffectParticle);
    DeclarePattern<SPWeaponMageStarFall>(types, "SPWeaponMageStarFall");
    DeclarePattern<SPWeaponMageThunderStrike>(types, "SPWeaponMageThunderStrike");
    DeclarePattern<SPWeaponMageThunderStrike2>(types, "SPWeaponMageThunderStrike2")
        .Field("m_ThunderStrikeEffect", &SPWeaponMageThunderStrike2::m_ThunderStrikeEffect)
        .Field("m_ThunderStrikeEffectParticle", &SPWeaponMageThunderStrike2::m_ThunderStrikeEffectParticle);
    // m_Range is outside the shared pattern list, so both warrior patterns chain it, each through
    // its own class.
    DeclarePattern<SPWeaponWarrior3Skill>(types, "SPWeaponWarrior3Skill").Field("m_Range", &SPWeaponWarrior3Skill::m_Range);
    DeclarePattern<SPWeaponWarrior4Skill>(types, "SPWeaponWarrior4Skill").Field("m_Range", &SPWeaponWarrior4Skill::m_Range);
    DeclarePattern<SPEnemyShoot>(types, "SPEnemyShoot");
    DeclarePattern<SPEnemyHit>(types, "SPEnemyHit");
    DeclareBullet<Bullet>(types, "Bullet");
    DeclareBullet<BulletMeteor>(types, "BulletMeteor");
    DeclareBullet<BulletBoomerang>(types, "BulletBoomerang").Field("m_SkeletonAnimation", &BulletBoomerang::m_SkeletonAnimation);
    // Exposes the references and the auto strike's rate. IsActive, IsReady, m_AutoTapTime and
    // m_TapTime are public too but undeclared: they are run state and start from the class's own
    // values, false, true, 0 and 3.
    types.Component<TapControl>("TapControl")
        .Field("m_MainCamera", &TapControl::m_MainCamera)
        .Field("m_ThunderEffect", &TapControl::m_ThunderEffect)
        .Field("m_ThunderEffect2", &TapControl::m_ThunderEffect2)
        .Field("m_LightningBall", &TapControl::m_LightningBall)
        .Field("m_TextTapTutorial", &TapControl::m_TextTapTutorial)
        .Field("m_AutoTapRate", &TapControl::m_AutoTapRate);
    // An entry without fields still makes the type known by name. ItemCoinTaker, Effect and
    // EffectTest are registered the same way.
    types.Component<ItemManager>("ItemManager");
    // BulletRanger does not go through DeclareBullet: its entry has initialAngle alone, without
    // m_Rigidbody, m_Collider or the other shared bullet fields.
    types.Component<BulletRanger>("BulletRanger").Field("initialAngle", &BulletRanger::initialAngle);
    types.Component<ItemCoinIngame>("ItemCoinIngame")
        .Field("m_TargetStorage", &ItemCoinIngame::m_TargetStorage)
        .Field("m_Rigidbody", &ItemCoinIngame::m_Rigidbody)
        .Field("IsBouncy", &ItemCoinIngame::IsBouncy);
    types.Component<ItemCoinTaker>("ItemCoinTaker");
    types.Component<ItemCoinTap>("ItemCoinTap")
        .Field("m_PrefabTrigger", &ItemCoinTap::m_PrefabTrigger)
        .Field("m_TempObject", &ItemCoinTap::m_TempObject);
    // The item types have no common helper, so m_Rigidbody is written out separately for
    // ItemCoinIngame, ItemGoldDrop and EquipItemDrop.
    types.Component<ItemGoldDrop>("ItemGoldDrop").Field("m_Rigidbody", &ItemGoldDrop::m_Rigidbody);
    types.Component<EquipItemDrop>("EquipItemDrop")
        .Field("m_EquipItem", &EquipItemDrop::m_EquipItem)
        .Field("m_Rigidbody", &EquipItemDrop::m_Rigidbody)
        .Field("m_Collider2D", &EquipItemDrop::m_Collider2D);
    types.Component<Effect>("Effect");
    types.Component<EffectBind>("EffectBind").Field("m_Offset", &EffectBind::m_Offset);
    // Fields and methods can be chained on one declaration; End is registered by name next to the
    // two flags.
    types.Component<EffectSkeletal>("EffectSkeletal")
        .Field("IsActiveStart", &EffectSkeletal::IsActiveStart)
        .Field("IsSpawnPool", &EffectSkeletal::IsSpawnPool)
        .Method("End", &EffectSkeletal::End);
    types.Component<RotateBullet>("RotateBullet")
        .Field("rotateSpace", &RotateBullet::rotateSpace)
        .Field("rotateVector", &RotateBullet::rotateVector)
        .Field("m_RotateSpeed", &RotateBullet::m_RotateSpeed);
    // m_Timer and currentIndex are left out, as Setup assigns both. m_SpriteList needs three names
    // for the full flicker, because the frame index runs from 0 to 2 and ShowFrame skips an index
    // the list does not reach.
    types.Component<ThunderEffect>("ThunderEffect")
        .Field("m_StartObject", &ThunderEffect::m_StartObject)
        .Field("m_EndObject", &ThunderEffect::m_EndObject)
        .Field("m_LineObject", &ThunderEffect::m_LineObject)
        .Field("m_LineRenderer", &ThunderEffect::m_LineRenderer)
        .Field("m_SpriteList", &ThunderEffect::m_SpriteList);
    types.Component<EffectTest>("EffectTest");
    // HeroTest does not use DeclareHero, so it has these four fields and none of the shared
    // character ones.
    types.Component<HeroTest>("HeroTest")
        .Field("m_Transform", &HeroTest::m_Transform)
        .Field("m_TargetPosition", &HeroTest::m_TargetPosition)
        .Field("m_Rigidbody", &HeroTest::m_Rigidbody)
        .Field("m_Animator", &HeroTest::m_Animator);
    types.Component<EnemySpawner>("EnemySpawner")
        .Field("m_Enemy", &EnemySpawner::m_Enemy)
        .Field("m_Amount", &EnemySpawner::m_Amount)
        .Field("m_SpawnRate", &EnemySpawner::m_SpawnRate)
        .Field("m_Collider", &EnemySpawner::m_Collider);
    types.Component<InGameHealthBar>("InGameHealthBar")
        .Field("m_UIHp", &InGameHealthBar::m_UIHp)
        .Field("m_UIShield", &InGameHealthBar::m_UIShield)
        .Field("m_HealthBar", &InGameHealthBar::m_HealthBar)
        .Field("m_EnergyBar", &InGameHealthBar::m_EnergyBar)
        .Field("m_Sprites", &InGameHealthBar::m_Sprites)
        .Field("m_BuffPoses", &InGameHealthBar::m_BuffPoses);
    // Element i of m_ImageStatus is slot i, so the order of the images decides where each buff
    // icon appears. The owner handle and the drawn state are private and stay out of the entry.
    types.Component<UIStatusBar>("UIStatusBar").Field("m_ImageStatus", &UIStatusBar::m_ImageStatus);
    types.Component<InGameHealthBarManager>("InGameHealthBarManager")
        .Field("m_BossHealthBarPanel", &InGameHealthBarManager::m_BossHealthBarPanel)
        .Field("m_IGOImageBar", &InGameHealthBarManager::m_IGOImageBar);
}

}  // namespace quintet
