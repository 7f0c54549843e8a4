/*
 * Files battlefield objects in one map of everything and one map per team, and answers target
 * queries by walking those maps. An object goes through RegisterEntity first and RegisterTeam
 * second, because filing an object also wipes its team entries. The nearest queries keep a running
 * best while they walk; the random ones gather candidates first and then draw from them. Results
 * are plain pointers to the registered objects, so a caller gains no ownership through them. Two
 * separate int tables hold drop values and share only ClearCharacterMap with the rest.
 */
#include "battle/units/IngameEntityManager.h"

#include <cmath>

#include "battle/units/IngameObject.h"
#include "core/Utilss.h"
#include "host/engine/Engine.h"
#include "battle/units/UnitsDebugLog.h"
#include "host/media/Camera.h"
#include "host/random/Random.h"

namespace quintet {

namespace {

// Starting value for a running best distance. The searches test with a strict less-than, so a unit
// at this distance or beyond is not found.
constexpr float kFarAway = 9999999.0f;

// The base IngameObject answers true from IsDead, so a kind that does not override it is passed
// over by each filter that uses this test.
bool IsLiving(const IngameObject& object) { return !object.IsDead(); }

float DistanceBetween(host::Vector3 a, host::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

IngameEntityManager& IngameEntityManager::Instance() { return host::Engine::Current().Local<IngameEntityManager>(); }

IngameObject* IngameEntityManager::GetEntityFromID(int id) const { return m_IngameObjectMap.Find(id); }

void IngameEntityManager::RegisterEntity(IngameObject& e) {
    // An object that registers again is filed once: its earlier entries go first.
    m_IngameObjectMap.RemoveObject(e);
    m_IngameCharacterTeam1.RemoveObject(e);
    m_IngameCharacterTeam2.RemoveObject(e);
    m_IngameObjectMap.Put(e);
}

// Adds to one team without taking the object out of the other, so a unit that changes sides needs
// its old entry dropped first, which RegisterEntity does. IngameTeam::None matches neither line
// and files nothing.
void IngameEntityManager::RegisterTeam(IngameObject& e, IngameTeam t) {
    if (t == IngameTeam::Team1) m_IngameCharacterTeam1.Put(e);
    if (t == IngameTeam::Team2) m_IngameCharacterTeam2.Put(e);
}

// Works by the id the object carries now, not by its address as RegisterEntity does. The id must
// therefore still be the one it was filed under.
void IngameEntityManager::RemoveEntity(IngameObject* e) {
    if (e == nullptr) return;
    m_IngameObjectMap.Remove(e->id);
    m_IngameCharacterTeam1.Remove(e->id);
    m_IngameCharacterTeam2.Remove(e->id);
}

void IngameEntityManager::UnregisterEntity(IngameObject* e) {
    if (e == nullptr) return;
    RemoveEntity(e);
    // The id is the key for the three removals, so it may be reset only after them.
    e->id = -1;
}

// Empties the tables only: the objects' own id fields are left as they were, and the id counter
// used by RegisterInScene is not rewound here.
void IngameEntityManager::ClearCharacterMap() {
    m_IngameObjectMap.Clear();
    m_IngameCharacterTeam1.Clear();
    m_IngameCharacterTeam2.Clear();
    m_DropMatch.clear();
    m_DropPartItemMatch.clear();
    m_DummyTarget = nullptr;
}

// One pass that keeps the closest living candidate. Equal distances keep the one visited first,
// and an empty map or one with no fitting unit gives nullptr. With skipHidden, units flagged
// IsHideOnRadar are ignored; only the team 2 search asks for that.
IngameObject* IngameEntityManager::Nearest(const EntityMap& map, host::Vector3 position, bool skipHidden) {
    IngameObject* best = nullptr;
    float bestDistance = kFarAway;
    map.ForEach([&](IngameObject& candidate) {
        if (!IsLiving(candidate) || (skipHidden && candidate.IsHideOnRadar)) return;
        const float distance = DistanceBetween(candidate.gameObject().transform().position(), position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &candidate;
        }
    });
    return best;
}

IngameObject* IngameEntityManager::GetNearestEnemy(const host::Transform& finder, IngameTeam t) const {
    return GetNearestEnemy(finder.position(), t);
}

IngameObject* IngameEntityManager::GetNearestEnemy(host::Vector3 position, IngameTeam t) const {
    if (t == IngameTeam::Team2) return GetNearestCharacterTeam1(position);
    if (t == IngameTeam::Team1) return GetNearestCharacterTeam2(position);
    return nullptr;
}

IngameObject* IngameEntityManager::GetNearestCharacterTeam1(host::Vector3 position) const {
    return Nearest(m_IngameCharacterTeam1, position, false);
}

IngameObject* IngameEntityManager::GetNearestCharacterTeam2(host::Vector3 position) const {
    return Nearest(m_IngameCharacterTeam2, position, true);
}

// Gathers the living members, shuffles them and cuts the list down to size. With five living units
// and an amount of 2, keep is 2, the first three shuffled entries are erased and two remain. If
// fewer units live than were asked for, all of them are returned. A zero or negative amount gives
// an empty list; the test before the cast matters, since a negative int turned into size_t would
// be huge and keep everybody.
void IngameEntityManager::RandomHandful(const EntityMap& map, int amount, ObjectList& out) {
    out.clear();
    map.ForEach([&](IngameObject& member) {
        if (IsLiving(member)) out.push_back(&member);
    });
    Utilss::Shuffle(out);
    // Dropping the first element while too many remain keeps the last `amount`.
    const std::size_t keep = amount <= 0 ? 0 : static_cast<std::size_t>(amount);
    if (out.size() > keep) out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(out.size() - keep));
}

void IngameEntityManager::GetRandomCharactersTeam1(int amount, ObjectList& out) const {
    RandomHandful(m_IngameCharacterTeam1, amount, out);
}

void IngameEntityManager::GetRandomCharactersTeam2(int amount, ObjectList& out) const {
    RandomHandful(m_IngameCharacterTeam2, amount, out);
}

void IngameEntityManager::GetRandomEnemies(int amount, IngameTeam t, ObjectList& out) const {
    // For IngameTeam::None neither branch below runs, so this clear is what keeps a reused list
    // from still holding the previous answer.
    out.clear();
    if (t == IngameTeam::Team2) GetRandomCharactersTeam1(amount, out);
    if (t == IngameTeam::Team1) GetRandomCharactersTeam2(amount, out);
}

void IngameEntityManager::GetRandomCharacter(int amount, IngameTeam t, ObjectList& out) const {
    out.clear();
    if (t == IngameTeam::Team1) GetRandomCharactersTeam1(amount, out);
    if (t == IngameTeam::Team2) GetRandomCharactersTeam2(amount, out);
}

// Only x is compared; y and z of both corners are ignored. Both ends count: from 2 to 5, a unit at
// x = 5 is included. The corners must come in ascending x, since from 5 to 2 matches nothing.
void IngameEntityManager::GetAllEnemyInRange(IngameTeam t, host::Vector3 from, host::Vector3 to, ObjectList& out) const {
    out.clear();
    const EntityMap& map = t == IngameTeam::Team1 ? m_IngameCharacterTeam2 : m_IngameCharacterTeam1;
    map.ForEach([&](IngameObject& member) {
        const float x = member.gameObject().transform().position().x;
        if (IsLiving(member) && from.x <= x && x <= to.x) out.push_back(&member);
    });
}

IngameEntityManager::ObjectList IngameEntityManager::GetRandomEnemies(int amount, IngameTeam t) const {
    ObjectList out;
    GetRandomEnemies(amount, t, out);
    return out;
}

IngameEntityManager::ObjectList IngameEntityManager::GetRandomCharacter(int amount, IngameTeam t) const {
    ObjectList out;
    GetRandomCharacter(amount, t, out);
    return out;
}

IngameEntityManager::ObjectList IngameEntityManager::GetAllEnemyInRange(IngameTeam t, host::Vector3 from,
                                                                        host::Vector3 to) const {
    ObjectList out;
    GetAllEnemyInRange(t, from, to, out);
    return out;
}

// Searches the map of all objects by type instead of by team, with the same first-wins rule for
// ties as Nearest.
IngameObject* IngameEntityManager::GetNearestObject(const host::Transform& finder, quintet::IngameType it) const {
    IngameObject* best = nullptr;
    float bestDistance = kFarAway;
    m_IngameObjectMap.ForEach([&](IngameObject& candidate) {
        if (candidate.m_IngameType != it || !IsLiving(candidate) || candidate.IsHideOnRadar) return;
        const float distance = DistanceBetween(candidate.gameObject().transform().position(), finder.position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &candidate;
        }
    });
    return best;
}

// The limits are in viewport units, where 0 to 1 spans the camera's view, and a point exactly on a
// limit is accepted. The box only filters; the ranking is by world distance to the finder. Without
// a main camera the box cannot be tested, so the answer is nullptr.
IngameObject* IngameEntityManager::GetNearestEnemyInside(const host::Transform& finder, float minX, float maxX,
                                                         float minY, float maxY) const {
    const host::Camera* camera = host::Camera::main();
    if (camera == nullptr) return nullptr;
    IngameObject* best = nullptr;
    float bestDistance = kFarAway;
    m_IngameCharacterTeam2.ForEach([&](IngameObject& candidate) {
        // Heroes are the units of type PLAYER.
        if (candidate.m_IngameType != quintet::IngameType::PLAYER || !IsLiving(candidate) || !candidate.IsInSideCamera)
            return;
        const host::Vector3 p = camera->WorldToViewportPoint(candidate.gameObject().transform().position());
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) return;
        const float distance = DistanceBetween(candidate.gameObject().transform().position(), finder.position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &candidate;
        }
    });
    return best;
}

// Leaves the measured distance in m_Distance of each unit within range, even though the method is
// const, and compares through that field. A unit out of range keeps whatever value it had before.
// A range of 5 accepts a unit at exactly 5.
IngameObject* IngameEntityManager::GetNearestEnemyInside(const host::Transform& finder, float range) const {
    IngameObject* best = nullptr;
    m_IngameCharacterTeam2.ForEach([&](IngameObject& candidate) {
        if (!IsLiving(candidate) || candidate.IsHideOnRadar) return;
        const float distance = DistanceBetween(candidate.gameObject().transform().position(), finder.position());
        if (distance > range) return;
        candidate.m_Distance = distance;
        // With units at 4, 3 and 3 visited in that order, the third is returned, because the
        // comparison accepts equality.
        if (best == nullptr || candidate.m_Distance <= best->m_Distance) best = &candidate;  // ties: the later
    });
    return best;
}

// Draws from randomList, which the three random object queries share as scratch space, so each
// must clear and fill it just before calling. The upper bound passed is the size itself, so the
// draw relies on Range leaving that end out for integers. The empty check avoids drawing from a
// range with no index in it.
IngameObject* IngameEntityManager::PickRandom() {
    if (randomList.empty()) return nullptr;
    return randomList[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(randomList.size())))];
}

// Unlike the radar-aware searches, this one also draws objects hidden on radar.
IngameObject* IngameEntityManager::GetRandomObject(const host::Transform& /*finder*/, quintet::IngameType it) {
    randomList.clear();
    m_IngameObjectMap.ForEach([&](IngameObject& candidate) {
        if (candidate.m_IngameType == it && IsLiving(candidate)) randomList.push_back(&candidate);
    });
    return PickRandom();
}

IngameObject* IngameEntityManager::GetRandomEnemyInside(const host::Transform& /*finder*/) {
    randomList.clear();
    m_IngameCharacterTeam2.ForEach([&](IngameObject& candidate) {
        if (IsLiving(candidate)) randomList.push_back(&candidate);
    });
    return PickRandom();
}

// Each object that passes has the same chance however close it is; distance decides only whether
// it enters the draw, with the range itself included.
IngameObject* IngameEntityManager::GetRandomObjectInRanger(const host::Transform& finder, quintet::IngameType it,
                                                           float range) {
    randomList.clear();
    m_IngameObjectMap.ForEach([&](IngameObject& candidate) {
        if (candidate.m_IngameType != it || !IsLiving(candidate) || candidate.IsHideOnRadar) return;
        if (DistanceBetween(candidate.gameObject().transform().position(), finder.position()) <= range)
            randomList.push_back(&candidate);
    });
    return PickRandom();
}

void IngameEntityManager::SendMessageToAllEnemy(const Telegram& msg) const {
    m_IngameObjectMap.ForEach([&](IngameObject& object) {
        if (object.m_IngameType == quintet::IngameType::ENEMY && IsLiving(object)) object.HandleMessage(msg);
    });
}

// Dead objects receive the message too, whereas SendMessageToAllEnemy reaches living ones only.
void IngameEntityManager::SendMessageToAllTinyShip(const Telegram& msg) const {
    m_IngameObjectMap.ForEach([&](IngameObject& object) {
        if (object.m_IngameType == quintet::IngameType::ALLIANCE) object.HandleMessage(msg);
    });
}

// Selects by type alone, so dead objects are included. Being a stack, it hands back the object
// visited last first.
std::stack<IngameObject*> IngameEntityManager::GetAllEnemyByType(quintet::IngameType it) const {
    std::stack<IngameObject*> found;
    m_IngameObjectMap.ForEach([&](IngameObject& object) {
        if (object.m_IngameType == it) found.push(&object);
    });
    return found;
}

// The walk does not stop at the first hit, but once any is true the remaining objects are no
// longer tested.
bool IngameEntityManager::HasAnyEnemyLive() const {
    bool any = false;
    m_IngameObjectMap.ForEach([&](IngameObject& object) {
        any = any || (object.m_IngameType == quintet::IngameType::ENEMY && IsLiving(object));
    });
    return any;
}

// Returns before building any text when the log is off. ForEachEntry hands over pointers, and an
// entry may be null, so it is checked before its type is read.
void IngameEntityManager::Test() const {
    if (!UnitsDebugLog::Enabled()) return;
    UnitsDebugLog::Write("Count " + std::to_string(m_IngameObjectMap.size()));
    std::string names;
    m_IngameObjectMap.ForEachEntry([&](IngameObject* object) {
        if (object == nullptr) {
            UnitsDebugLog::Write("NULL");
        } else if (object->m_IngameType == quintet::IngameType::ENEMY) {
            names += object->gameObject().name();
        }
    });
    UnitsDebugLog::Write("Ingame " + names);
}

// The first registration wins: try_emplace leaves an id that is already present unchanged, and
// only EditDropMatch replaces its value.
void IngameEntityManager::RegisterDrop(int id, int itemType) { m_DropMatch.try_emplace(id, itemType); }
void IngameEntityManager::UnregisterDrop(int id) { m_DropMatch.erase(id); }
// Changes existing entries only; an unknown id is ignored and not added.
void IngameEntityManager::EditDropMatch(int id, int dropID) {
    if (auto found = m_DropMatch.find(id); found != m_DropMatch.end()) found->second = dropID;
}
// The argument is looked up as the key and the stored value is returned. Since 0 stands for a
// missing entry, a stored 0 cannot be told apart from none.
int IngameEntityManager::GetDropID(int dropID) const {
    const auto found = m_DropMatch.find(dropID);
    return found == m_DropMatch.end() ? 0 : found->second;
}
// Overwrites an existing entry, unlike RegisterDrop, which keeps the first value.
void IngameEntityManager::RegisterDropPartItem(int id, int itemType) { m_DropPartItemMatch[id] = itemType; }
void IngameEntityManager::UnregisterDropPartItem(int id) { m_DropPartItemMatch.erase(id); }
void IngameEntityManager::EditDropMatchPartItem(int id, int dropID) {
    if (auto found = m_DropPartItemMatch.find(id); found != m_DropPartItemMatch.end()) found->second = dropID;
}
int IngameEntityManager::GetDropPartItemID(int dropID) const {
    const auto found = m_DropPartItemMatch.find(dropID);
    return found == m_DropPartItemMatch.end() ? 0 : found->second;
}

}  // namespace quintet
