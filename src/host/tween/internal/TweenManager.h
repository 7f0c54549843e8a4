#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/engine/FrameStepHandle.h"
#include "host/math/Vector.h"
#include "host/object/LifecycleObserver.h"
#include "host/object/ObserverHandle.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenPath.h"
#include "host/tween/Tweenable.h"

namespace host {

class Transform;

// Every tween of an engine (Engine::Local): the records, the two frame steps (Tweens and
// LateTweens) and the lifecycle observer that ends tweens with their targets.
class TweenManager : public LifecycleObserver {
public:
    enum class Kind { Position, LocalPosition, Scale, LocalRotation, Rotation, Property, Path };

    struct Record {
        std::uint32_t generation = 0;
        bool alive = false;
        Kind kind = Kind::Position;
        unsigned axes = 7;  // x 1, y 2, z 4
        GameObject* object = nullptr;
        Transform* transform = nullptr;
        Tweenable* tweenable = nullptr;
        int property = -1;
        TweenValue start;
        TweenValue end;
        bool started = false;
        bool relative = false;
        bool paused = false;
        bool unscaled = false;
        TweenUpdate update = TweenUpdate::Normal;
        float duration = 0.0f;
        // Summed in double and compared with a small tolerance, so that a tween of d seconds
        // at a fixed step ends on frame round(d / step), not one late from float drift.
        double delayLeft = 0.0;
        double elapsed = 0.0;
        Ease ease = kDefaultEase;
        EaseParameters easeParameters;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        long long createdFrame = 0;
        PathMode pathMode = PathMode::Full3D;
        TweenPath path;
        std::function<void()> onComplete;
    };

    TweenManager();
    ~TweenManager() override;
    static TweenManager& Current();
    static TweenManager* Find();

    // Null record for an inactive or destroyed object.
    Tween Create(Kind kind, GameObject& object, Record*& record);
    Record* Get(const Tween& tween);
    void Kill(const Tween& tween, bool complete);
    int KillLinked(GameObject& object, bool complete);
    int activeCount() const { return m_Active; }
    void Reserve(std::size_t tweens);

    void OnObjectDeactivated(GameObject& object) override { KillLinked(object, false); }
    void OnObjectDestroyed(GameObject& object) override { KillLinked(object, false); }
    void OnObjectRespawned(GameObject& object) override { KillLinked(object, false); }
    // A component destroyed on its own takes the tweens that drive it through `Tweenable`.
    void OnComponentDestroyed(Component& component) override;

private:
    void Run(TweenUpdate update);
    void Advance(std::uint32_t index, float frameTime);
    // Reads the start value when the tween starts to play.
    void Begin(Record& r);
    TweenValue Read(const Record& r) const;
    void Write(Record& r, const TweenValue& value);
    // Ends the record; with complete it first takes its end value and runs its completion.
    void Finish(std::uint32_t index, bool complete);
    void Release(Record& r);

    std::vector<Record> m_Records;
    std::vector<std::uint32_t> m_Free;
    std::vector<std::uint32_t> m_Order;  // live records in creation order (ended ones until compacted)
    int m_Active = 0;
    std::uint32_t m_NextGeneration = 1;
    int m_Running = 0;
    FrameStepHandle m_NormalStep;
    FrameStepHandle m_LateStep;
    ObserverHandle m_Observer;
};

}  // namespace host
