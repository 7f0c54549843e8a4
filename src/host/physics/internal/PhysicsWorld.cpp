#include "host/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

#include "host/engine/Engine.h"
#include "host/log/GuardedCall.h"
#include "host/object/GameObject.h"
#include "host/object/internal/World.h"
#include "host/physics/Collision2D.h"
#include "host/physics/PhysicsStepHook.h"
#include "host/physics/Rigidbody2D.h"
#include "host/physics/internal/ShapeTests.h"
#include "host/time/internal/FrameTime.h"

namespace host {
namespace {

// Summed scaled frame times fall a hair short of whole steps.
constexpr double kStepMargin = 1e-7;

int ClampLayer(int layer) { return std::clamp(layer, 0, 31); }

float InverseMass(const Rigidbody2D* body) {
    if (body == nullptr || body->bodyType != RigidbodyType2D::Dynamic) return 0.0f;
    return body->mass > 0.0f ? 1.0f / body->mass : 1.0f;
}

bool Usable(const Collider2D& collider) {
    return collider.inSimulation() && !collider.gameObject().IsDestroyed() && collider.gameObject().activeInHierarchy();
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    m_LayerMask.fill(0xFFFFFFFFu);
    Engine& engine = Engine::Current();
    m_StepHandle = engine.AddFrameStep(FrameStep::Physics, "Physics2D", [this] {
        RunFrame(Engine::Current().time().deltaTime());
    });
    m_ObserverHandle = engine.world().AddObserver(*this);
}

// The engine drops its local state after every object is gone, and each object's colliders
// left the lists when it was destroyed, so nothing here points at a freed component.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().Local<PhysicsWorld>(); }

// ---- membership -------------------------------------------------------------------------

// Whether the physics keeps components of this one's class, cast once per class: activating an
// interface tree tells thousands of widgets, whose failed casts (cross-casts compare type names)
// cost more than the rest of their activation.
bool PhysicsWorld::Concerns(const Component& component) {
    const auto [at, added] = m_Concerns.try_emplace(&typeid(component), false);
    if (added) {
        at->second = dynamic_cast<const Collider2D*>(&component) != nullptr ||
                     dynamic_cast<const Rigidbody2D*>(&component) != nullptr ||
                     dynamic_cast<const PhysicsStepHook*>(&component) != nullptr;
    }
    return at->second;
}

void PhysicsWorld::OnComponentEnabled(Component& component) {
    ++m_LifecycleEpoch;
    if (!Concerns(component)) return;
    if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        AddCollider(*collider);
    } else if (auto* body = dynamic_cast<Rigidbody2D*>(&component)) {
        AddBody(*body);
    }
    if (auto* hook = dynamic_cast<PhysicsStepHook*>(&component)) AddHook(*hook);
}

void PhysicsWorld::OnComponentDisabled(Component& component) {
    ++m_LifecycleEpoch;
    Forget(component);
}

void PhysicsWorld::OnObjectDestroyed(GameObject& object) {
    ++m_LifecycleEpoch;
    for (std::size_t i = 0; i < object.components().size(); ++i) Forget(*object.components()[i]);
}

void PhysicsWorld::OnObjectRespawned(GameObject& object) {
    ++m_LifecycleEpoch;
    // A new use of the object: whatever it touched before starts afresh.
    for (const auto& component : object.components()) {
        if (!Concerns(*component)) continue;
        if (auto* collider = dynamic_cast<Collider2D*>(component.get())) {
            PurgePairs(*collider);
            collider->m_Fresh = true;
        }
    }
}

void PhysicsWorld::Forget(Component& component) {
    if (!Concerns(component)) return;
    if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        RemoveCollider(*collider);
    } else if (auto* body = dynamic_cast<Rigidbody2D*>(&component)) {
        RemoveBody(*body);
    }
    if (auto* hook = dynamic_cast<PhysicsStepHook*>(&component)) RemoveHook(*hook);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.m_InSimulation) return;
    collider.m_InSimulation = true;
    collider.m_Fresh = true;
    collider.m_Index = m_Colliders.size();
    m_Colliders.push_back(&collider);
    m_BucketsDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (!collider.m_InSimulation) return;
    collider.m_InSimulation = false;
    const std::size_t index = collider.m_Index;
    m_Colliders[index] = m_Colliders.back();
    m_Colliders[index]->m_Index = index;
    m_Colliders.pop_back();
    m_BucketsDirty = true;
    PurgePairs(collider);
    ReleaseSlot(collider);
}

void PhysicsWorld::PurgePairs(const Collider2D& collider) {
    auto& pairs = m_Contacts.pairs();
    for (std::size_t i = pairs.size(); i-- > 0;) {
        const Pair& pair = pairs[i];
        if (pair.first != &collider && pair.second != &collider) continue;
        m_Bits.ClearLast(pair.first->m_SlotLayer, pair.first->m_Slot, pair.second->m_SlotLayer, pair.second->m_Slot,
                         static_cast<int>(pair.kind));
        m_Contacts.EraseAt(i);
    }
}

void PhysicsWorld::TakeSlot(Collider2D& collider, int layer) {
    LayerSlots& slots = m_Slots[static_cast<std::size_t>(layer)];
    if (slots.free.empty()) {
        collider.m_Slot = static_cast<std::uint32_t>(slots.holders.size());
        slots.holders.push_back(&collider);
    } else {
        collider.m_Slot = slots.free.back();
        slots.free.pop_back();
        slots.holders[collider.m_Slot] = &collider;
    }
    collider.m_SlotLayer = static_cast<std::int8_t>(layer);
}

// Its contacts' bits are cleared first (its pairs purged, or every bit set afresh).
void PhysicsWorld::ReleaseSlot(Collider2D& collider) {
    if (collider.m_SlotLayer < 0) return;
    LayerSlots& slots = m_Slots[static_cast<std::size_t>(collider.m_SlotLayer)];
    slots.holders[collider.m_Slot] = nullptr;
    slots.free.push_back(collider.m_Slot);
    collider.m_SlotLayer = -1;
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    if (body.m_InSimulation) return;
    body.m_InSimulation = true;
    m_Bodies.push_back(&body);
    ++m_BodyEpoch;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    const auto found = std::find(m_Bodies.begin(), m_Bodies.end(), &body);
    if (found == m_Bodies.end()) return;
    m_Bodies.erase(found);
    body.m_InSimulation = false;
    body.m_Resting = false;
    ++m_BodyEpoch;
}

void PhysicsWorld::AddHook(PhysicsStepHook& hook) {
    if (std::find(m_Hooks.begin(), m_Hooks.end(), &hook) == m_Hooks.end()) m_Hooks.push_back(&hook);
}

void PhysicsWorld::RemoveHook(PhysicsStepHook& hook) {
    const auto found = std::find(m_Hooks.begin(), m_Hooks.end(), &hook);
    if (found == m_Hooks.end()) return;
    *found = nullptr;  // compacted after the running pass
    m_HooksHaveGaps = true;
}

Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& collider) const {
    const Transform* parent = collider.transform().parent();
    Rigidbody2D* found = nullptr;
    for (const Transform* at = &collider.transform(); at != nullptr && found == nullptr; at = at->parent()) {
        // Walked in place: bodies come and go with every pooled bullet, and a list per look-up
        // would allocate in a steady frame.
        for (const auto& component : at->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody2D*>(component.get());
            if (body != nullptr && body->m_InSimulation) {
                found = body;
                break;
            }
        }
    }
    collider.m_Body = found;
    collider.m_BodyEpoch = m_BodyEpoch;
    collider.m_BodyParent = parent;
    return found;
}

// ---- settings and queries ---------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    const int a = ClampLayer(layer1), b = ClampLayer(layer2);
    m_MatrixChanged = true;
    if (ignore) {
        m_LayerMask[a] &= ~(1u << b);
        m_LayerMask[b] &= ~(1u << a);
    } else {
        m_LayerMask[a] |= 1u << b;
        m_LayerMask[b] |= 1u << a;
    }
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    return (m_LayerMask[ClampLayer(layer1)] & (1u << ClampLayer(layer2))) != 0;
}

void PhysicsWorld::OverlapPointAll(Vector2 point, std::uint32_t layerMask, std::vector<Collider2D*>& found) const {
    found.clear();
    for (Collider2D* collider : m_Colliders) {
        if ((layerMask & (1u << ClampLayer(collider->layer()))) == 0 || !Usable(*collider)) continue;
        if (ShapeContains(collider->worldShape(), point)) found.push_back(collider);
    }
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
}

// ---- the step ---------------------------------------------------------------------------

void PhysicsWorld::RunFrame(double deltaTime) {
    m_Accumulated += deltaTime;
    int steps = 0;
    while (m_Accumulated + kStepMargin >= fixedDeltaTime && steps < kMaxStepsPerFrame) {
        m_Accumulated -= fixedDeltaTime;
        Step();
        ++steps;
    }
    // A frame too long for the cap drops the rest rather than fall further behind.
    if (steps == kMaxStepsPerFrame && m_Accumulated > fixedDeltaTime) m_Accumulated = 0.0;
    if (m_Accumulated < 0.0) m_Accumulated = 0.0;
}

void PhysicsWorld::Step() {
    const auto step = static_cast<float>(fixedDeltaTime);
    RunHooks();
    Integrate(step);
    FindPairs();
    Diff();
    Deliver();
}

void PhysicsWorld::RunHooks() {
    const std::size_t count = m_Hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        PhysicsStepHook* hook = m_Hooks[i];
        if (hook == nullptr) continue;
        GuardedCall([&] { hook->FixedUpdate(); }, [] { return std::string("FixedUpdate failed"); });
    }
    if (m_HooksHaveGaps) {
        m_Hooks.erase(std::remove(m_Hooks.begin(), m_Hooks.end(), nullptr), m_Hooks.end());
        m_HooksHaveGaps = false;
    }
}

void PhysicsWorld::Integrate(float step) {
    for (Rigidbody2D* body : m_Bodies) {
        body->m_Resting = false;
        if (body->bodyType == RigidbodyType2D::Static) {
            body->m_Force = {};
            body->m_VelocitySet = false;
            continue;
        }
        if (body->bodyType == RigidbodyType2D::Dynamic) {
            Vector2 acceleration = body->m_Force * InverseMass(body);
            if (!body->m_VelocitySet) acceleration = acceleration + gravity * body->gravityScale;
            body->m_Velocity = body->m_Velocity + acceleration * step;
        }
        body->m_Force = {};
        body->m_VelocitySet = false;
        const Vector2 move = body->m_Velocity * step;
        if (move.x != 0.0f || move.y != 0.0f) body->transform().Translate({move.x, move.y, 0.0f});
    }
}

// Each collider's shape, body and flags as they stand at this step. A collider that changed
// layer, body or body kind moves to another list: the lists are built afresh then (rare).
void PhysicsWorld::Refresh() {
    const std::size_t count = m_Colliders.size();
    if (m_Cache.size() != count) {
        m_Cache.resize(count);
        m_BucketsDirty = true;
    }
    m_AnyStillChanged = false;
    for (std::size_t i = 0; i < count; ++i) {
        Collider2D& collider = *m_Colliders[i];
        Cached& cached = m_Cache[i];
        const int layer = ClampLayer(collider.layer());
        Rigidbody2D* body = BodyOf(collider);
        const bool moving = body != nullptr && body->bodyType != RigidbodyType2D::Static;
        if (cached.serial != collider.serial() || cached.layer != layer || cached.moving != moving) m_BucketsDirty = true;
        const WorldShape shape = collider.worldShape();
        // A still collider meets the other still ones only when something about it changed:
        // it joined or was respawned, moved, switched its trigger flag, body or layer, or the
        // layer matrix changed.
        cached.changed = !moving && (collider.m_Fresh || m_MatrixChanged || cached.serial != collider.serial() ||
                                     shape.center != cached.shape.center || shape.halfSize != cached.shape.halfSize ||
                                     shape.kind != cached.shape.kind || shape.radius != cached.shape.radius ||
                                     cached.trigger != collider.isTrigger || cached.body != body || cached.layer != layer);
        collider.m_Fresh = false;
        m_AnyStillChanged = m_AnyStillChanged || cached.changed;
        cached.shape = shape;
        cached.body = body;
        cached.layerBit = 1u << layer;
        cached.collidesWith = m_LayerMask[layer];
        cached.trigger = collider.isTrigger;
        cached.moving = moving;
        cached.layer = static_cast<std::uint8_t>(layer);
        cached.slot = collider.m_Slot;
        cached.pushed = false;
        cached.serial = collider.serial();
    }
    m_MatrixChanged = false;
}

// A contact of two still colliders, neither of which changed, stands as it was.
bool PhysicsWorld::Stands(const Pair& pair) const {
    if (!pair.still) return false;
    const Cached& a = m_Cache[pair.first->m_Index];
    const Cached& b = m_Cache[pair.second->m_Index];
    return !a.moving && !b.moving && !a.changed && !b.changed;
}

// Colliders new to a layer take a slot in it. When one changed layer, or a layer outgrew its
// matrices, the bits are set afresh from the open contacts.
void PhysicsWorld::AssignSlots() {
    bool reset = false;
    for (std::size_t i = 0; i < m_Colliders.size(); ++i) {
        Collider2D& collider = *m_Colliders[i];
        const int layer = m_Cache[i].layer;
        if (collider.m_SlotLayer != layer) {
            reset = reset || collider.m_SlotLayer >= 0;
            ReleaseSlot(collider);
            TakeSlot(collider, layer);
        }
        m_Cache[i].slot = collider.m_Slot;
    }
    for (int layer = 0; layer < 32; ++layer) {
        const auto count = static_cast<std::uint32_t>(m_Slots[static_cast<std::size_t>(layer)].holders.size());
        if (count > 0 && !m_Bits.Reserve(layer, count)) reset = true;
    }
    if (!reset) return;
    m_Bits.ClearAll();
    for (const Pair& pair : m_Contacts.pairs())
        m_Bits.SetLast(pair.first->m_SlotLayer, pair.first->m_Slot, pair.second->m_SlotLayer, pair.second->m_Slot,
                       static_cast<int>(pair.kind));
}

void PhysicsWorld::RebuildBuckets() {
    AssignSlots();
    for (Bucket& bucket : m_Buckets) {
        bucket.moving.clear();
        bucket.still.clear();
        bucket.stillUnsorted = true;
    }
    m_UsedLayers = 0;
    for (std::size_t i = 0; i < m_Cache.size(); ++i) {
        const Cached& cached = m_Cache[i];
        const WorldShape& shape = cached.shape;
        const Entry entry{shape.minX(), shape.maxX(), shape.minY(), shape.maxY(), static_cast<std::uint32_t>(i)};
        Bucket& bucket = m_Buckets[cached.layer];
        (cached.moving ? bucket.moving : bucket.still).push_back(entry);
        m_UsedLayers |= cached.layerBit;
    }
    // By creation on ties, so that runs repeat exactly; the insertion sorts keep that order.
    const auto byPlace = [this](const Entry& x, const Entry& y) {
        if (x.minX != y.minX) return x.minX < y.minX;
        return m_Cache[x.proxy].serial < m_Cache[y.proxy].serial;
    };
    for (Bucket& bucket : m_Buckets) {
        std::sort(bucket.moving.begin(), bucket.moving.end(), byPlace);
        std::sort(bucket.still.begin(), bucket.still.end(), byPlace);
        bucket.stillUnsorted = false;
    }
    // A collider may have come to or left a moving body.
    for (Pair& pair : m_Contacts.pairs())
        pair.still = !m_Cache[pair.first->m_Index].moving && !m_Cache[pair.second->m_Index].moving;
    m_BucketsDirty = false;
}

namespace {

// The order changes little from one step to the next.
template <class Entry>
void InsertionSort(std::vector<Entry>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (!(list[i - 1].minX > list[i].minX)) continue;
        const Entry moving = list[i];
        std::size_t j = i;
        while (j > 0 && list[j - 1].minX > moving.minX) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = moving;
    }
}

}  // namespace

void PhysicsWorld::FindPairs() {
    Refresh();
    if (m_BucketsDirty) RebuildBuckets();
    const std::size_t count = m_Colliders.size();
    for (std::uint32_t layers = m_UsedLayers; layers != 0; layers &= layers - 1) {
        Bucket& bucket = m_Buckets[static_cast<std::size_t>(std::countr_zero(layers))];
        for (Entry& entry : bucket.moving) {
            const WorldShape& shape = m_Cache[entry.proxy].shape;
            entry = {shape.minX(), shape.maxX(), shape.minY(), shape.maxY(), entry.proxy};
        }
        InsertionSort(bucket.moving);
        if (!m_AnyStillChanged && !bucket.stillUnsorted) continue;
        for (Entry& entry : bucket.still) {
            const Cached& cached = m_Cache[entry.proxy];
            if (!cached.changed) continue;
            entry = {cached.shape.minX(), cached.shape.maxX(), cached.shape.minY(), cached.shape.maxY(), entry.proxy};
            bucket.stillUnsorted = true;
        }
        if (bucket.stillUnsorted) InsertionSort(bucket.still);
        bucket.stillUnsorted = false;
    }

    ++m_Stamp;
    m_Events.clear();
    m_Enters.clear();
    // Room for the usual contact counts at once, so that steady frames do not grow the lists.
    if (m_Contacts.pairs().capacity() < count * 4) {
        m_Contacts.Reserve(count * 4);
        m_Events.reserve(count * 4);
        m_Enters.reserve(count * 4);
        m_Found.reserve(count * 4);
        m_Delivering.reserve(count * 4);
        m_Sorted.reserve(count * 4);
        m_EventOrder.reserve(count * 8);
    }
    // Only the layer pairs the matrix lets touch; still colliders meet each other only when
    // one of them moved (their other contacts stand as they were).
    for (std::uint32_t outer = m_UsedLayers; outer != 0; outer &= outer - 1) {
        const int la = std::countr_zero(outer);
        const Bucket& a = m_Buckets[static_cast<std::size_t>(la)];
        for (std::uint32_t inner = outer & m_LayerMask[static_cast<std::size_t>(la)]; inner != 0; inner &= inner - 1) {
            const int lb = std::countr_zero(inner);
            const Bucket& b = m_Buckets[static_cast<std::size_t>(lb)];
            m_Pairing = m_Bits.For(la, lb);
            if (la == lb) {
                SweepOne(a.moving);
                SweepTwo(a.moving, a.still);
                if (m_AnyStillChanged) StillAgainstStill(a.still, a.still, true);
            } else {
                SweepTwo(a.moving, b.moving);
                SweepTwo(a.moving, b.still);
                SweepTwo(a.still, b.moving);
                if (m_AnyStillChanged) StillAgainstStill(a.still, b.still, false);
            }
        }
    }
    Settle();
}

// Inline in the sweeps, which call it for every pair overlapping in x.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void PhysicsWorld::Test(const Entry& ea, const Entry& eb) {
    if (ea.minY >= eb.maxY || eb.minY >= ea.maxY || ea.minX >= eb.maxX || eb.minX >= ea.maxX) return;
    const Cached& a = m_Cache[ea.proxy];
    const Cached& b = m_Cache[eb.proxy];
    if (a.body != nullptr && a.body == b.body) return;
    const auto order = [&] {
        const bool swapped = a.serial > b.serial;
        const std::uint64_t low = swapped ? b.serial : a.serial, high = swapped ? a.serial : b.serial;
        return std::tuple{swapped, (low << 32) | (high << 1), swapped ? eb.proxy : ea.proxy, swapped ? ea.proxy : eb.proxy};
    };
    if (a.trigger || b.trigger) {
        // The entries hold the shapes' bounds unless a contact resolved earlier in the step pushed one.
        if (a.pushed || b.pushed ? !OverlapOnly(a.shape, b.shape) : !OverlapWithinBounds(a.shape, b.shape)) return;
        if (m_Pairing.Mark(a.slot, b.slot, static_cast<int>(PairKind::Trigger))) return;  // goes on
        const auto [swapped, key, first, second] = order();
        m_Found.push_back({key | static_cast<std::uint64_t>(PairKind::Trigger), first, second, {}, {}});
        return;
    }
    const auto [swapped, key, first, second] = order();
    // Two colliders that no body moves never touch solidly.
    if (a.body == nullptr && b.body == nullptr) return;
    Vector2 normal;
    float depth = 0.0f;
    if (!ShapePenetration(a.shape, b.shape, normal, depth)) return;
    Pair pair{key | static_cast<std::uint64_t>(PairKind::Solid), PairKind::Solid, m_Colliders[first], m_Colliders[second],
              swapped ? -normal : normal, {}, m_Stamp};
    Resolve(pair, swapped ? nullptr : &normal, depth);
    if (m_Pairing.Mark(a.slot, b.slot, static_cast<int>(PairKind::Solid))) return;
    m_Found.push_back({pair.key, first, second, pair.normal, pair.relativeVelocity});
}

void PhysicsWorld::SweepOne(const std::vector<Entry>& list) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& a = list[i];
        for (std::size_t j = i + 1; j < count && list[j].minX < a.maxX; ++j) Test(a, list[j]);
    }
}

// Both lists sorted by minX: whichever entry starts first meets the entries of the other list
// that start before it ends, so each pair overlapping in x is met once.
void PhysicsWorld::SweepTwo(const std::vector<Entry>& a, const std::vector<Entry>& b) {
    if (a.empty() || b.empty()) return;
    std::size_t i = 0, j = 0;
    const std::size_t na = a.size(), nb = b.size();
    while (i < na && j < nb) {
        if (a[i].minX <= b[j].minX) {
            const Entry& x = a[i++];
            for (std::size_t k = j; k < nb && b[k].minX < x.maxX; ++k) Test(x, b[k]);
        } else {
            const Entry& y = b[j++];
            for (std::size_t k = i; k < na && a[k].minX < y.maxX; ++k) Test(a[k], y);
        }
    }
}

// Pairs of still colliders of which one changed: rare, so a plain scan.
void PhysicsWorld::StillAgainstStill(const std::vector<Entry>& a, const std::vector<Entry>& b, bool same) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool changed = m_Cache[a[i].proxy].changed;
        for (std::size_t j = same ? i + 1 : 0; j < b.size(); ++j) {
            if (changed || m_Cache[b[j].proxy].changed) Test(a[i], b[j]);
        }
    }
}

// The contacts that began: the search has told them from those that go on by their bits.
void PhysicsWorld::Settle() {
    for (const Found& found : m_Found) {
        const bool still = !m_Cache[found.first].moving && !m_Cache[found.second].moving;
        const auto kind = static_cast<PairKind>(found.key & 1u);
        const Pair pair{found.key, kind, m_Colliders[found.first], m_Colliders[found.second], found.normal,
                        found.relativeVelocity, m_Stamp, still};
        m_Contacts.Insert(pair);
        m_Enters.push_back({pair.kind == PairKind::Trigger ? Event::Type::TriggerEnter : Event::Type::CollisionEnter, pair});
    }
    m_Found.clear();
}

void PhysicsWorld::Resolve(Pair& pair, const Vector2* knownNormal, float knownDepth) {
    Rigidbody2D* a = m_Cache[pair.first->m_Index].body;
    Rigidbody2D* b = m_Cache[pair.second->m_Index].body;
    const float ia = InverseMass(a), ib = InverseMass(b);
    const Vector2 va = a != nullptr ? a->m_Velocity : Vector2{};
    const Vector2 vb = b != nullptr ? b->m_Velocity : Vector2{};
    pair.relativeVelocity = va - vb;
    if (ia + ib <= 0.0f) return;

    // From the shapes as they stand: an earlier contact may have moved one.
    WorldShape& sa = m_Cache[pair.first->m_Index].shape;
    WorldShape& sb = m_Cache[pair.second->m_Index].shape;
    Vector2 n = knownNormal != nullptr ? *knownNormal : Vector2{};
    float depth = knownDepth;
    if (knownNormal == nullptr && !ShapePenetration(sa, sb, n, depth)) return;
    pair.normal = n;
    const float wa = ia / (ia + ib), wb = ib / (ia + ib);
    const Vector2 pushA = n * (depth * wa), pushB = n * (-depth * wb);
    if (a != nullptr && ia > 0.0f) {
        a->transform().Translate({pushA.x, pushA.y, 0.0f});
        sa.center = sa.center + pushA;
        m_Cache[pair.first->m_Index].pushed = true;
    }
    if (b != nullptr && ib > 0.0f) {
        b->transform().Translate({pushB.x, pushB.y, 0.0f});
        sb.center = sb.center + pushB;
        m_Cache[pair.second->m_Index].pushed = true;
    }

    // Remove the approach along the normal (no bounce); friction takes from the slide.
    const Vector2 relative = va - vb;
    const float approach = Vector2::Dot(relative, n);
    if (approach < 0.0f) {
        const float impulse = -approach / (ia + ib);
        const Vector2 tangentVelocity = relative - n * approach;
        const float slide = tangentVelocity.Magnitude();
        const float mu = std::sqrt(std::max(0.0f, pair.first->friction) * std::max(0.0f, pair.second->friction));
        Vector2 frictionImpulse;
        if (slide > 1e-6f) {
            const float amount = std::min(slide / (ia + ib), mu * impulse);
            frictionImpulse = tangentVelocity * (-amount / slide);
        }
        const Vector2 total = n * impulse + frictionImpulse;
        if (a != nullptr && ia > 0.0f) a->m_Velocity = a->m_Velocity + total * ia;
        if (b != nullptr && ib > 0.0f) b->m_Velocity = b->m_Velocity - total * ib;
    }
    if (a != nullptr && n.y > 0.7f) a->m_Resting = true;
    if (b != nullptr && n.y < -0.7f) b->m_Resting = true;
}

// A contact of the last step this one did not find: it ended, unless it stands untested.
bool PhysicsWorld::Ended(int layerA, std::uint32_t slotA, int layerB, std::uint32_t slotB, int kind) {
    const Collider2D* a = m_Slots[static_cast<std::size_t>(layerA)].holders[slotA];
    const Collider2D* b = m_Slots[static_cast<std::size_t>(layerB)].holders[slotB];
    if (a == nullptr || b == nullptr) return false;
    const bool swapped = a->serial() > b->serial();
    const std::uint64_t low = swapped ? b->serial() : a->serial(), high = swapped ? a->serial() : b->serial();
    ContactPair* pair = m_Contacts.Find((low << 32) | (high << 1) | static_cast<std::uint64_t>(kind));
    if (pair == nullptr) return false;
    if (Stands(*pair)) return true;
    if (pair->kind == PairKind::Trigger) m_Events.push_back({Event::Type::TriggerExit, *pair});
    m_Contacts.EraseAt(static_cast<std::size_t>(pair - m_Contacts.pairs().data()));
    return false;
}

void PhysicsWorld::Diff() {
    m_Bits.Advance([this](int layerA, std::uint32_t slotA, int layerB, std::uint32_t slotB, int kind) {
        return Ended(layerA, slotA, layerB, slotB, kind);
    });
    // Exits first, then enters; each in pair order: sorted as small records, then gathered.
    const auto byKey = [](const EventOrder& x, const EventOrder& y) { return x.key < y.key; };
    m_EventOrder.clear();
    for (std::uint32_t i = 0; i < m_Events.size(); ++i) m_EventOrder.push_back({m_Events[i].pair.key, i});
    const std::size_t exits = m_EventOrder.size();
    std::sort(m_EventOrder.begin(), m_EventOrder.end(), byKey);
    for (std::uint32_t i = 0; i < m_Enters.size(); ++i) m_EventOrder.push_back({m_Enters[i].pair.key, i});
    std::sort(m_EventOrder.begin() + static_cast<std::ptrdiff_t>(exits), m_EventOrder.end(), byKey);
    m_Sorted.clear();
    for (std::size_t k = 0; k < m_EventOrder.size(); ++k)
        m_Sorted.push_back(k < exits ? m_Events[m_EventOrder[k].index] : m_Enters[m_EventOrder[k].index]);
    m_Events.swap(m_Sorted);
}

void PhysicsWorld::Deliver() {
    if (m_Events.empty() || m_Delivery) return;
    m_Delivery = true;
    m_Delivering.swap(m_Events);
    for (const Event& event : m_Delivering) {
        Collider2D& first = *event.pair.first;
        Collider2D& second = *event.pair.second;
        if (event.type != Event::Type::TriggerExit && (!Usable(first) || !Usable(second))) continue;
        Tell(first, second, event, true);
        if (event.type != Event::Type::TriggerExit && (!Usable(first) || !Usable(second))) continue;
        Tell(second, first, event, false);
    }
    m_Delivering.clear();
    m_Delivery = false;
}

namespace {

bool Live(const Component& component) {
    const GameObject& object = component.gameObject();
    return component.enabled() && object.activeInHierarchy() && !object.IsDestroyed();
}

// Whether the component's class overrides the callback. With g++ the function a virtual call
// would reach is read off the object, so components that keep the empty callbacks (most of a
// unit's) are not called; elsewhere every component is called, which does the same.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
struct PlainComponent : Component {};
template <class Method>
bool Overrides(Component& component, Method method) {
    static PlainComponent plain;  // never attached: only its class's functions are read
    using Function = void (*)();
    return reinterpret_cast<Function>(component.*method) != reinterpret_cast<Function>(plain.*method);
}
#pragma GCC diagnostic pop
#else
template <class Method>
bool Overrides(Component&, Method) {
    return true;
}
#endif

}  // namespace

void PhysicsWorld::FindReceivers(Collider2D& receiver, GameObject* const (&objects)[2]) {
    for (auto& list : receiver.m_Receivers) list.clear();
    for (std::uint32_t side = 0; side < 2; ++side) {
        if (objects[side] == nullptr) continue;
        const auto& components = objects[side]->components();
        for (std::uint32_t c = 0; c < components.size(); ++c) {
            Component& component = *components[c];
            if (Overrides(component, &Component::OnTriggerEnter2D)) receiver.m_Receivers[0].push_back({side, c});
            if (Overrides(component, &Component::OnTriggerExit2D)) receiver.m_Receivers[1].push_back({side, c});
            if (Overrides(component, &Component::OnCollisionEnter2D)) receiver.m_Receivers[2].push_back({side, c});
        }
    }
    receiver.m_ReceiverEpoch = m_LifecycleEpoch;
    receiver.m_ReceiverBodyObject = objects[1];
}

void PhysicsWorld::Tell(Collider2D& receiver, Collider2D& other, const Event& event, bool receiverIsFirst) {
    if (event.type == Event::Type::TriggerExit && !Usable(receiver)) return;
    GameObject* objects[2] = {&receiver.gameObject(), nullptr};
    if (Rigidbody2D* body = receiver.inSimulation() ? BodyOf(receiver) : nullptr;
        body != nullptr && &body->gameObject() != objects[0]) {
        objects[1] = &body->gameObject();
    }
    const bool exit = event.type == Event::Type::TriggerExit;
    const int callback = event.type == Event::Type::TriggerEnter ? 0 : exit ? 1 : 2;
    // Most receivers take no callback of this kind: nothing to do while their cache holds.
    if (receiver.m_ReceiverEpoch == m_LifecycleEpoch && receiver.m_ReceiverBodyObject == objects[1] &&
        receiver.m_Receivers[callback].empty())
        return;
    const Vector2 normal = receiverIsFirst ? event.pair.normal : -event.pair.normal;
    const Vector2 relative = receiverIsFirst ? event.pair.relativeVelocity : -event.pair.relativeVelocity;
    const auto call = [&](GameObject& object, Component& component) {
        GuardedCall(
            [&] {
                switch (event.type) {
                    case Event::Type::TriggerEnter: component.OnTriggerEnter2D(other); break;
                    case Event::Type::TriggerExit: component.OnTriggerExit2D(other); break;
                    case Event::Type::CollisionEnter:
                        component.OnCollisionEnter2D(Collision2D{other, receiver, normal, relative});
                        break;
                }
            },
            [&] { return "Physics callback of \"" + object.name() + "\" failed"; });
    };
    if (receiver.m_ReceiverEpoch != m_LifecycleEpoch || receiver.m_ReceiverBodyObject != objects[1])
        FindReceivers(receiver, objects);
    // The cached receivers while nothing changes; once a callback adds, enables or disables a
    // component, the rest of the walk goes by index over the objects' components as they stand.
    const std::uint64_t epoch = m_LifecycleEpoch;
    std::uint32_t side = 0, from = 0;
    bool walked = true;
    for (const Collider2D::Receiver& r : receiver.m_Receivers[callback]) {
        if (m_LifecycleEpoch != epoch) {
            walked = false;
            break;
        }
        side = r.side;
        from = r.index + 1;
        if (!exit && (!Usable(receiver) || !Usable(other))) return;
        GameObject& object = *objects[r.side];
        Component& component = *object.components()[r.index];
        if (Live(component)) call(object, component);
    }
    if (walked && m_LifecycleEpoch == epoch) return;
    for (; side < 2; ++side, from = 0) {
        GameObject* object = objects[side];
        if (object == nullptr) continue;
        for (std::size_t c = from; c < object->components().size(); ++c) {
            if (!exit && (!Usable(receiver) || !Usable(other))) return;
            Component& component = *object->components()[c];
            if (!Live(component)) continue;
            const bool takes = event.type == Event::Type::TriggerEnter  ? Overrides(component, &Component::OnTriggerEnter2D)
                               : event.type == Event::Type::TriggerExit ? Overrides(component, &Component::OnTriggerExit2D)
                                                                        : Overrides(component, &Component::OnCollisionEnter2D);
            if (takes) call(*object, component);
        }
    }
}

}  // namespace host
