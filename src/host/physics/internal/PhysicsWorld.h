#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "host/engine/FrameStepHandle.h"
#include "host/math/Vector.h"
#include "host/object/LifecycleObserver.h"
#include "host/object/ObserverHandle.h"
#include "host/object/Transform.h"
#include "host/physics/Collider2D.h"
#include "host/physics/internal/ContactBits.h"
#include "host/physics/internal/ContactTable.h"

namespace host {

class PhysicsStepHook;
class Rigidbody2D;

// The engine's 2D physics behind the Physics2D facade: made on first use (Engine::Local),
// it takes the frame's Physics slot and hears every lifecycle change, so colliders leave the
// simulation the moment their object is disabled, deactivated, destroyed or respawned.
class PhysicsWorld : public LifecycleObserver {
public:
    static constexpr int kMaxStepsPerFrame = 8;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The live engine's, made when first asked for.
    static PhysicsWorld& Get();

    // The frame step: as many fixed steps as the scaled frame time holds.
    void RunFrame(double deltaTime);
    void Step();

    Vector2 gravity = {0.0f, -9.81f};
    double fixedDeltaTime = 1.0 / 60.0;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool LayersCollide(int layer1, int layer2) const;
    void OverlapPointAll(Vector2 point, std::uint32_t layerMask, std::vector<Collider2D*>& found) const;

    // Cached on the collider until a body comes or goes or the collider's parent changes.
    Rigidbody2D* BodyOf(const Collider2D& collider) const {
        if (collider.m_BodyEpoch == m_BodyEpoch && collider.m_BodyParent == collider.transform().parent()) return collider.m_Body;
        return FindBody(collider);
    }
    std::uint64_t NextSerial() { return ++m_Serial; }
    std::size_t colliderCount() const { return m_Colliders.size(); }
    std::size_t contactCount() const { return m_Contacts.size(); }

    void OnComponentEnabled(Component& component) override;
    void OnComponentDisabled(Component& component) override;
    void OnObjectDestroyed(GameObject& object) override;
    void OnObjectRespawned(GameObject& object) override;

private:
    using Pair = ContactPair;
    struct Event {
        enum class Type : std::uint8_t { TriggerExit, TriggerEnter, CollisionEnter } type;
        Pair pair;
    };
    // A collider's bounds in a layer's sorted list, held inline so that the sweep reads one array.
    struct Entry {
        float minX, maxX, minY, maxY;
        std::uint32_t proxy;  // index in m_Colliders and m_Cache
    };
    struct Cached {
        WorldShape shape;
        Rigidbody2D* body;
        std::uint32_t layerBit;
        std::uint32_t collidesWith;  // the layer matrix row of its layer
        bool trigger;
        bool moving;   // on a body that moves (dynamic or kinematic): in its layer's moving list
        bool changed;  // a still collider whose bounds changed in this step
        bool pushed;   // moved by a solid contact in this step, after its entry was made
        std::uint8_t layer;
        std::uint32_t slot;  // the collider's, as of the last rebuild of the lists
        std::uint64_t serial;
    };
    // The colliders holding each slot of a layer; freed slots are taken again first.
    struct LayerSlots {
        std::vector<Collider2D*> holders;
        std::vector<std::uint32_t> free;
    };
    // The colliders of one layer: those on moving bodies, sorted by minX every step (insertion
    // sort, as the order changes little), and the still ones, sorted only when one of them moved.
    struct Bucket {
        std::vector<Entry> moving;
        std::vector<Entry> still;
        bool stillUnsorted = false;
    };

    Rigidbody2D* FindBody(const Collider2D& collider) const;
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddHook(PhysicsStepHook& hook);
    void RemoveHook(PhysicsStepHook& hook);
    void Forget(Component& component);
    bool Concerns(const Component& component);
    void PurgePairs(const Collider2D& collider);

    void RunHooks();
    void Integrate(float step);
    void Refresh();
    void RebuildBuckets();
    void AssignSlots();
    void TakeSlot(Collider2D& collider, int layer);
    void ReleaseSlot(Collider2D& collider);
    bool Ended(int layerA, std::uint32_t slotA, int layerB, std::uint32_t slotB, int kind);
    void FindPairs();
    void SweepOne(const std::vector<Entry>& list);
    void SweepTwo(const std::vector<Entry>& a, const std::vector<Entry>& b);
    void StillAgainstStill(const std::vector<Entry>& a, const std::vector<Entry>& b, bool same);
    void Test(const Entry& a, const Entry& b);
    void Settle();
    // `known`: the penetration of first out of second when the caller has just found it.
    void Resolve(Pair& pair, const Vector2* knownNormal = nullptr, float knownDepth = 0.0f);
    bool Stands(const Pair& pair) const;
    void Diff();
    void Deliver();
    void Tell(Collider2D& receiver, Collider2D& other, const Event& event, bool receiverIsFirst);
    void FindReceivers(Collider2D& receiver, GameObject* const (&objects)[2]);

    // By class: whether it is a collider, a body or a step hook (see Concerns).
    std::unordered_map<const std::type_info*, bool> m_Concerns;
    std::vector<Collider2D*> m_Colliders;
    std::vector<Cached> m_Cache;  // parallel to m_Colliders, refreshed each step
    std::array<Bucket, 32> m_Buckets;  // by layer, kept between steps
    std::uint32_t m_UsedLayers = 0;    // layers with a collider
    bool m_BucketsDirty = true;        // colliders came or went, or changed layer or body kind
    bool m_AnyStillChanged = false;
    bool m_MatrixChanged = false;
    std::vector<Rigidbody2D*> m_Bodies;
    std::vector<PhysicsStepHook*> m_Hooks;
    bool m_HooksHaveGaps = false;
    ContactTable m_Contacts;  // open since the last step
    ContactBits m_Bits;       // the same contacts by slot, and those the running step found
    ContactBits::Pairing m_Pairing;  // the layers being swept
    std::array<LayerSlots, 32> m_Slots;
    std::uint32_t m_Stamp = 0;
    std::vector<Event> m_Events;
    std::vector<Event> m_Enters;
    // A contact this step found that did not touch at the last step.
    struct Found {
        std::uint64_t key;
        std::uint32_t first, second;  // places in m_Colliders, in the pair's order
        Vector2 normal;
        Vector2 relativeVelocity;
    };
    std::vector<Found> m_Found;
    std::vector<Event> m_Delivering;
    struct EventOrder {
        std::uint64_t key;
        std::uint32_t index;  // in the exits or the enters
    };
    std::vector<EventOrder> m_EventOrder;
    std::vector<Event> m_Sorted;
    std::array<std::uint32_t, 32> m_LayerMask;
    std::uint64_t m_Serial = 0;
    std::uint64_t m_BodyEpoch = 1;
    std::uint64_t m_LifecycleEpoch = 1;  // counts component and object changes: receivers cached until it moves
    double m_Accumulated = 0.0;
    bool m_Delivery = false;
    FrameStepHandle m_StepHandle;
    ObserverHandle m_ObserverHandle;
};

}  // namespace host
