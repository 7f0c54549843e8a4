#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/units/BulletInfo.h"
#include "battle/units/values/IngameTeam.h"
#include "battle/units/ShootCallbacks.h"
#include "core/BigNumber.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace quintet {

class Bullet;
class IngameObject;
class Weapon;

// The two pools bullets come from: the registry's bullet list or its in-game object list.
enum class BulletPool { Bullet, General };

using GetFireDirectionDelegate = std::function<host::Vector3()>;

// Turns one weapon attack into bullets. The weapon hands it its bullet template at set-up and,
// before every `Shoot`, itself, its direction source, fire point, damage and bullet count.
class ShootPattern : public host::Component {
public:
    virtual void Shoot() = 0;
    virtual void init(int /*weaponLevel*/) {}
    virtual void StopShot() {}
    virtual void OnShotDone() { onShotDoneCallback.Invoke(); }
    virtual void OnStartShoot() { onStartShootCallback.Invoke(); }
    virtual void OnPreFireDone() { onPreFireDoneCallback.Invoke(); }
    virtual void OnBulletAppear() { onBulletAppearCallback.Invoke(); }
    virtual void SetSpecialCallback(std::function<void()> callback) { m_SpecialCallback = std::move(callback); }
    // The one place a bullet's damage is rolled: chaos, critical hit, skill or normal, spread.
    virtual void ConfigBullet(Bullet& bullet);
    virtual host::Vector3 GetFirePos() const;
    virtual host::Vector3 GetFireDirection() const;
    virtual int GetBulletAmount() const { return m_BulletAmount; }
    virtual BigNumber GetDamage() const { return m_Damage; }
    virtual std::string GetBulletSpriteName(const std::string& /*root*/, int /*level*/) const { return {}; }
    virtual void Reset() {}

    // Clears the start-shoot, bullet-appear and shot-done callbacks (not the pre-fire one).
    void ClearAllEvent();
    IngameTeam GetOwnerTeam() const;

    void SetFireDirectionDelegate(GetFireDirectionDelegate source) { m_GetFireDirection = std::move(source); }
    void SetFireRate(float rate) { m_FireRate = rate; }
    void SetBulletInfo(std::shared_ptr<BulletInfo> info) { m_BulletInfo = std::move(info); }
    void SetWeapon(Weapon* weapon) { m_Weapon = weapon; }
    Weapon* GetWeapon() const { return m_Weapon; }
    void SetFirePos(host::Transform* firePos) { m_FirePos = firePos; }
    void SetDamage(BigNumber damage) { m_Damage = damage; }
    void SetBulletAmount(int amount) { m_BulletAmount = amount; }
    void SetBulletAppearCallback(std::function<void()> callback) { onBulletAppearCallback.Set(std::move(callback)); }
    void SetShotDoneCallback(std::function<void()> callback) { onShotDoneCallback.Set(std::move(callback)); }
    void SetStartShootCallback(std::function<void()> callback) { onStartShootCallback.Set(std::move(callback)); }
    void SetBulletImpactCallback(std::function<void()> callback) { m_BulletImpactCallback = std::move(callback); }
    const std::shared_ptr<BulletInfo>& GetBulletInfo() const { return m_BulletInfo; }

    std::shared_ptr<BulletInfo> m_BulletInfo;
    Weapon* m_Weapon = nullptr;
    BigNumber m_Damage;
    host::Transform* m_FirePos = nullptr;
    int m_BulletAmount = 1;
    int m_Piercing = 0;
    float m_FireRate = 0.2f;
    ShootCallbacks onShotDoneCallback;
    ShootCallbacks onStartShootCallback;
    ShootCallbacks onBulletAppearCallback;
    ShootCallbacks onPreFireDoneCallback;
    GetFireDirectionDelegate m_GetFireDirection;
    std::function<void()> m_SpecialCallback;
    std::function<void()> m_BulletImpactCallback;
    std::string m_BulletSpriteName;

protected:
    // A bullet from the pool by template name, registered in the scene; nullptr when the pool
    // has nothing of that name (the caller's loop ends).
    Bullet* SpawnBullet(BulletPool pool, const std::string& name);
    // Spawned, registered, placed, configured and placed again: ready to fire.
    Bullet* PrepareBullet(BulletPool pool, const std::string& name, host::Vector3 at);
    const std::string& TemplateName() const;
};

}  // namespace quintet
