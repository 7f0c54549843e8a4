#include "host/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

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

void PhysicsWorld::OnComponentEnabled(Component& component) {
    if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        AddCollider(*collider);
    } else if (auto* body = dynamic_cast<Rigidbody2D*>(&component)) {
        AddBody(*body);
    }
    if (auto* hook = dynamic_cast<PhysicsStepHook*>(&component)) AddHook(*hook);
}

void PhysicsWorld::OnComponentDisabled(Component& component) { Forget(component); }

void PhysicsWorld::OnObjectDestroyed(GameObject& object) {
    for (std::size_t i = 0; i < object.components().size(); ++i) Forget(*object.components()[i]);
}

void PhysicsWorld::OnObjectRespawned(GameObject& object) {
    // A new use of the object: whatever it touched before starts afresh.
    for (const auto& component : object.components()) {
        if (auto* collider = dynamic_cast<Collider2D*>(component.get())) PurgePairs(*collider);
    }
}

void PhysicsWorld::Forget(Component& component) {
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
    collider.m_Index = m_Colliders.size();
    m_Colliders.push_back(&collider);
    m_SweepDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (!collider.m_InSimulation) return;
    collider.m_InSimulation = false;
    const std::size_t index = collider.m_Index;
    m_Colliders[index] = m_Colliders.back();
    m_Colliders[index]->m_Index = index;
    m_Colliders.pop_back();
    m_SweepDirty = true;
    PurgePairs(collider);
}

void PhysicsWorld::PurgePairs(const Collider2D& collider) {
    auto& pairs = m_Contacts.pairs();
    for (std::size_t i = pairs.size(); i-- > 0;) {
        if (pairs[i].first == &collider || pairs[i].second == &collider) m_Contacts.EraseAt(i);
    }
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    if (std::find(m_Bodies.begin(), m_Bodies.end(), &body) != m_Bodies.end()) return;
    m_Bodies.push_back(&body);
    ++m_BodyEpoch;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    const auto found = std::find(m_Bodies.begin(), m_Bodies.end(), &body);
    if (found == m_Bodies.end()) return;
    m_Bodies.erase(found);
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

Rigidbody2D* PhysicsWorld::BodyOf(const Collider2D& collider) const {
    const Transform* parent = collider.transform().parent();
    if (collider.m_BodyEpoch == m_BodyEpoch && collider.m_BodyParent == parent) return collider.m_Body;
    Rigidbody2D* found = nullptr;
    for (const Transform* at = &collider.transform(); at != nullptr && found == nullptr; at = at->parent()) {
        for (Rigidbody2D* body : at->gameObject().GetComponents<Rigidbody2D>()) {
            if (std::find(m_Bodies.begin(), m_Bodies.end(), body) != m_Bodies.end()) {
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

void PhysicsWorld::FindPairs() {
    const std::size_t count = m_Colliders.size();
    m_Cache.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Collider2D& collider = *m_Colliders[i];
        const int layer = ClampLayer(collider.layer());
        m_Cache[i] = {collider.worldShape(), BodyOf(collider), 1u << layer, m_LayerMask[layer], collider.isTrigger,
                      collider.serial()};
    }
    if (m_SweepDirty || m_Sweep.size() != count) {
        // Colliders came or went: sorted afresh (by creation on ties, so runs repeat exactly).
        m_Sweep.resize(count);
        for (std::size_t i = 0; i < count; ++i) m_Sweep[i] = {m_Cache[i].shape.minX(), i};
        std::sort(m_Sweep.begin(), m_Sweep.end(), [&](const Entry& x, const Entry& y) {
            if (x.minX != y.minX) return x.minX < y.minX;
            return m_Colliders[x.collider]->serial() < m_Colliders[y.collider]->serial();
        });
        m_SweepDirty = false;
    }
    for (Entry& entry : m_Sweep) entry.minX = m_Cache[entry.collider].shape.minX();
    // Insertion sort: the order changes little from one step to the next.
    for (std::size_t i = 1; i < count; ++i) {
        const Entry moving = m_Sweep[i];
        std::size_t j = i;
        while (j > 0 && m_Sweep[j - 1].minX > moving.minX) {
            m_Sweep[j] = m_Sweep[j - 1];
            --j;
        }
        m_Sweep[j] = moving;
    }

    ++m_Stamp;
    m_Events.clear();
    m_Enters.clear();
    // Room for the usual contact counts at once, so that steady frames do not grow the lists.
    if (m_Contacts.pairs().capacity() < count * 4) {
        m_Contacts.Reserve(count * 4);
        m_Events.reserve(count * 4);
        m_Enters.reserve(count * 4);
        m_Delivering.reserve(count * 4);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t ia = m_Sweep[i].collider;
        const Cached& a = m_Cache[ia];
        const float maxX = a.shape.maxX();
        for (std::size_t j = i + 1; j < count && m_Sweep[j].minX < maxX; ++j) {
            const std::size_t ib = m_Sweep[j].collider;
            const Cached& b = m_Cache[ib];
            if (a.shape.minY() >= b.shape.maxY() || b.shape.minY() >= a.shape.maxY()) continue;
            if (a.body != nullptr && a.body == b.body) continue;
            if ((a.collidesWith & b.layerBit) == 0) continue;
            Vector2 normal;
            float depth = 0.0f;
            if (!ShapePenetration(a.shape, b.shape, normal, depth)) continue;
            Collider2D* ca = m_Colliders[ia];
            Collider2D* cb = m_Colliders[ib];
            const bool trigger = a.trigger || b.trigger;
            // Two colliders that no body moves never touch solidly.
            if (!trigger && a.body == nullptr && b.body == nullptr) continue;
            const PairKind kind = trigger ? PairKind::Trigger : PairKind::Solid;
            Pair pair{0, kind, ca, cb, normal, {}, m_Stamp};
            std::uint64_t low = a.serial, high = b.serial;
            if (low > high) {
                std::swap(pair.first, pair.second);
                std::swap(low, high);
                pair.normal = -pair.normal;
            }
            pair.key = (low << 32) | (high << 1) | static_cast<std::uint64_t>(kind);
            if (!trigger) Resolve(pair);
            if (Pair* open = m_Contacts.Find(pair.key)) {
                open->normal = pair.normal;
                open->relativeVelocity = pair.relativeVelocity;
                open->stamp = m_Stamp;
            } else {
                m_Contacts.Insert(pair);
                m_Enters.push_back({trigger ? Event::Type::TriggerEnter : Event::Type::CollisionEnter, pair});
            }
        }
    }
}

void PhysicsWorld::Resolve(Pair& pair) {
    Rigidbody2D* a = m_Cache[pair.first->m_Index].body;
    Rigidbody2D* b = m_Cache[pair.second->m_Index].body;
    const float ia = InverseMass(a), ib = InverseMass(b);
    const Vector2 va = a != nullptr ? a->m_Velocity : Vector2{};
    const Vector2 vb = b != nullptr ? b->m_Velocity : Vector2{};
    pair.relativeVelocity = va - vb;
    if (ia + ib <= 0.0f) return;

    // Recomputed from the shapes as they stand: an earlier contact may have moved one.
    WorldShape& sa = m_Cache[pair.first->m_Index].shape;
    WorldShape& sb = m_Cache[pair.second->m_Index].shape;
    Vector2 n;
    float depth = 0.0f;
    if (!ShapePenetration(sa, sb, n, depth)) return;
    pair.normal = n;
    const float wa = ia / (ia + ib), wb = ib / (ia + ib);
    const Vector2 pushA = n * (depth * wa), pushB = n * (-depth * wb);
    if (a != nullptr && ia > 0.0f) {
        a->transform().Translate({pushA.x, pushA.y, 0.0f});
        sa.center = sa.center + pushA;
    }
    if (b != nullptr && ib > 0.0f) {
        b->transform().Translate({pushB.x, pushB.y, 0.0f});
        sb.center = sb.center + pushB;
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

void PhysicsWorld::Diff() {
    // Contacts this step did not find have ended.
    auto& pairs = m_Contacts.pairs();
    for (std::size_t i = pairs.size(); i-- > 0;) {
        if (pairs[i].stamp == m_Stamp) continue;
        if (pairs[i].kind == PairKind::Trigger) m_Events.push_back({Event::Type::TriggerExit, pairs[i]});
        m_Contacts.EraseAt(i);
    }
    // Exits first, then enters; each in pair order.
    const auto byKey = [](const Event& x, const Event& y) { return x.pair.key < y.pair.key; };
    std::sort(m_Events.begin(), m_Events.end(), byKey);
    std::sort(m_Enters.begin(), m_Enters.end(), byKey);
    m_Events.insert(m_Events.end(), m_Enters.begin(), m_Enters.end());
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

void PhysicsWorld::Tell(Collider2D& receiver, Collider2D& other, const Event& event, bool receiverIsFirst) {
    if (event.type == Event::Type::TriggerExit && !Usable(receiver)) return;
    GameObject* objects[2] = {&receiver.gameObject(), nullptr};
    if (Rigidbody2D* body = receiver.inSimulation() ? BodyOf(receiver) : nullptr;
        body != nullptr && &body->gameObject() != objects[0]) {
        objects[1] = &body->gameObject();
    }
    const Vector2 normal = receiverIsFirst ? event.pair.normal : -event.pair.normal;
    const Vector2 relative = receiverIsFirst ? event.pair.relativeVelocity : -event.pair.relativeVelocity;
    for (GameObject* object : objects) {
        if (object == nullptr) continue;
        // By index: a callback may add components.
        for (std::size_t c = 0; c < object->components().size(); ++c) {
            if (event.type != Event::Type::TriggerExit && (!Usable(receiver) || !Usable(other))) return;
            Component& component = *object->components()[c];
            if (!component.isActiveAndEnabled()) continue;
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
                [&] { return "Physics callback of \"" + object->name() + "\" failed"; });
        }
    }
}

}  // namespace host
