#pragma once

#include <map>
#include <stack>
#include <string>
#include <vector>

#include "battle/units/EntityMap.h"
#include "battle/units/values/IngameTeam.h"
#include "battle/units/IngameType.h"
#include "core/Telegram.h"
#include "host/math/Vector.h"

namespace host {
class Transform;
}

namespace quintet {

class IngameObject;

// The one registry of everything on the battlefield, and the answer to every target query.
// Per engine (each run starts empty, with ids from 0). Queries return only living objects:
// present, not destroyed, not respawned since they registered, and not dead. The list queries
// fill a list the caller keeps (cleared first), so a query in play allocates nothing.
class IngameEntityManager {
public:
    using ObjectList = std::vector<IngameObject*>;

    static IngameEntityManager& Instance();

    IngameObject* GetEntityFromID(int id) const;
    // Files the object under its id, after dropping every earlier entry of it.
    void RegisterEntity(IngameObject& e);
    void RegisterTeam(IngameObject& e, IngameTeam t);
    void RemoveEntity(IngameObject* e);
    // RemoveEntity, then the object's id is -1.
    void UnregisterEntity(IngameObject* e);
    void ClearCharacterMap();
    IngameObject* GetDummyTarget() const { return m_DummyTarget; }
    // The scene-object name the id was registered with; nullptr when none.
    const std::string* GetName(int id) const { return m_IngameObjectMap.FindName(id); }

    // The nearest living unit of the other side; none for IngameTeam::None.
    IngameObject* GetNearestEnemy(const host::Transform& finder, IngameTeam t) const;
    IngameObject* GetNearestEnemy(host::Vector3 position, IngameTeam t) const;
    IngameObject* GetNearestCharacterTeam1(host::Vector3 position) const;
    // Skips units hidden on radar.
    IngameObject* GetNearestCharacterTeam2(host::Vector3 position) const;

    // Up to `amount` random living units of the other side / of the same side.
    void GetRandomEnemies(int amount, IngameTeam t, ObjectList& out) const;
    void GetRandomCharacter(int amount, IngameTeam t, ObjectList& out) const;
    void GetRandomCharactersTeam1(int amount, ObjectList& out) const;
    void GetRandomCharactersTeam2(int amount, ObjectList& out) const;
    // Living units of the other side (Team1 searches team 2, anything else team 1) whose x lies
    // in [from.x, to.x].
    void GetAllEnemyInRange(IngameTeam t, host::Vector3 from, host::Vector3 to, ObjectList& out) const;

    ObjectList GetRandomEnemies(int amount, IngameTeam t) const;
    ObjectList GetRandomCharacter(int amount, IngameTeam t) const;
    ObjectList GetAllEnemyInRange(IngameTeam t, host::Vector3 from, host::Vector3 to) const;

    // Queries kept for completeness; nothing in the game calls them.
    IngameObject* GetNearestObject(const host::Transform& finder, quintet::IngameType it) const;
    IngameObject* GetNearestEnemyInside(const host::Transform& finder, float minX, float maxX, float minY,
                                        float maxY) const;
    IngameObject* GetNearestEnemyInside(const host::Transform& finder, float range) const;
    IngameObject* GetRandomObject(const host::Transform& finder, quintet::IngameType it);
    IngameObject* GetRandomEnemyInside(const host::Transform& finder);
    IngameObject* GetRandomObjectInRanger(const host::Transform& finder, quintet::IngameType it, float range);
    void SendMessageToAllEnemy(const Telegram& msg) const;
    void SendMessageToAllTinyShip(const Telegram& msg) const;
    std::stack<IngameObject*> GetAllEnemyByType(quintet::IngameType it) const;
    bool HasAnyEnemyLive() const;
    void Test() const;

    // Drop bookkeeping, kept with no caller.
    void RegisterDrop(int id, int itemType);
    void UnregisterDrop(int id);
    void EditDropMatch(int id, int dropID);
    int GetDropID(int dropID) const;
    void RegisterDropPartItem(int id, int itemType);
    void UnregisterDropPartItem(int id);
    void EditDropMatchPartItem(int id, int dropID);
    int GetDropPartItemID(int dropID) const;

    const EntityMap& Objects() const { return m_IngameObjectMap; }
    const EntityMap& Team1() const { return m_IngameCharacterTeam1; }
    const EntityMap& Team2() const { return m_IngameCharacterTeam2; }

private:
    static IngameObject* Nearest(const EntityMap& map, host::Vector3 position, bool skipHidden);
    static void RandomHandful(const EntityMap& map, int amount, ObjectList& out);
    IngameObject* PickRandom();

    EntityMap m_IngameObjectMap;
    EntityMap m_IngameCharacterTeam1;
    EntityMap m_IngameCharacterTeam2;
    std::map<int, int> m_DropMatch;
    std::map<int, int> m_DropPartItemMatch;
    IngameObject* m_DummyTarget = nullptr;
    ObjectList randomList;
};

}  // namespace quintet
