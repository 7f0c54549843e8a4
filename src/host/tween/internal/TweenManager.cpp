/*
 * Keeps tweens in reusable records and moves them forward once per frame. Create takes a slot and
 * appends its index to m_Order; the two frame steps call Run, which advances the matching records
 * in that order, and Advance either writes a blended value or hands over to Finish. An ended
 * record is only marked dead at first: its index stays in m_Order until the outermost Run compacts
 * the list and frees the slot. Handles carry an index and a generation, so one that outlives its
 * tween finds nothing.
 */
#include "host/tween/internal/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "host/engine/Engine.h"
#include "host/log/GuardedCall.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/object/internal/World.h"
#include "host/time/Time.h"
#include "host/time/TimeTolerance.h"

namespace host {
namespace {

TweenValue FromVector(Vector3 v) { return TweenValue::Of(v.x, v.y, v.z); }

// The factor is not clamped, which incremental loops rely on: from 0 to 10, a factor of 2.5 gives
// 25.
TweenValue Lerp(const TweenValue& a, const TweenValue& b, float f) {
    TweenValue out;
    for (std::size_t i = 0; i < 4; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
    return out;
}

// Only the tweened axes change; the others keep what the object has now.
Vector3 Masked(Vector3 now, const TweenValue& value, unsigned axes) {
    if (axes & 1u) now.x = value.v[0];
    if (axes & 2u) now.y = value.v[1];
    if (axes & 4u) now.z = value.v[2];
    return now;
}

}  // namespace

TweenManager::TweenManager() {
    Engine& engine = Engine::Current();
    Reserve(64);
    // Both steps share Run and differ only in which update setting they pick, so a tween advances
    // in one of them.
    m_NormalStep = engine.AddFrameStep(FrameStep::Tweens, "Tweens", [this] { Run(TweenUpdate::Normal); });
    m_LateStep = engine.AddFrameStep(FrameStep::LateTweens, "LateTweens", [this] { Run(TweenUpdate::Late); });
    m_Observer = engine.world().AddObserver(*this);
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return Engine::Current().Local<TweenManager>(); }

TweenManager* TweenManager::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindLocal<TweenManager>() : nullptr;
}

void TweenManager::Reserve(std::size_t tweens) {
    m_Records.reserve(tweens);
    m_Free.reserve(tweens);
    m_Order.reserve(tweens);
}

Tween TweenManager::Create(Kind kind, GameObject& object, Record*& record) {
    record = nullptr;
    if (object.IsDestroyed() || !object.activeInHierarchy()) return {};
    std::uint32_t index;
    if (!m_Free.empty()) {
        // Run alone fills m_Free, after taking the index out of m_Order, so a reused slot is never
        // listed twice.
        index = m_Free.back();
        m_Free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_Records.size());
        m_Records.emplace_back();
    }
    Record& r = m_Records[index];
    TweenPath path = std::move(r.path);  // keeps its storage for the next path
    r = Record{};
    r.path = std::move(path);
    // Each use of a slot gets a new number. Counting starts at 1 because Get treats generation 0
    // as an empty handle.
    r.generation = m_NextGeneration++;
    r.alive = true;
    r.kind = kind;
    r.object = &object;
    r.createdFrame = Time::frameCount();
    m_Order.push_back(index);
    ++m_Active;
    // Valid only until m_Records grows, which a later Create can cause.
    record = &r;
    return Tween(index, r.generation);
}

// A handle to slot 3 with generation 7 gives null once that tween has ended, and still does when
// slot 3 is reused under generation 9.
TweenManager::Record* TweenManager::Get(const Tween& tween) {
    if (tween.m_Generation == 0 || tween.m_Index >= m_Records.size()) return nullptr;
    Record& r = m_Records[tween.m_Index];
    return r.alive && r.generation == tween.m_Generation ? &r : nullptr;
}

void TweenManager::Kill(const Tween& tween, bool complete) {
    if (Get(tween) != nullptr) Finish(tween.m_Index, complete);
}

int TweenManager::KillLinked(GameObject& object, bool complete) {
    if (m_Active == 0) return 0;
    int killed = 0;
    // By index: a completion may add tweens.
    for (std::size_t i = 0; i < m_Order.size(); ++i) {
        const std::uint32_t index = m_Order[i];
        if (m_Records[index].alive && m_Records[index].object == &object) {
            Finish(index, complete);
            ++killed;
        }
    }
    return killed;
}

// Matches on the Tweenable address. Transform and path tweens leave that pointer null, so they are
// not touched here and end with their object instead.
void TweenManager::OnComponentDestroyed(Component& component) {
    if (m_Active == 0) return;
    const auto* target = dynamic_cast<const Tweenable*>(&component);
    if (target == nullptr) return;
    for (std::size_t i = 0; i < m_Order.size(); ++i) {
        const std::uint32_t index = m_Order[i];
        if (m_Records[index].alive && m_Records[index].tweenable == target) Finish(index, false);
    }
}

// Clearing the completion lets go of what it captured now, not when the slot is reused. The index
// is not put in m_Free here because m_Order still lists it.
void TweenManager::Release(Record& r) {
    r.alive = false;
    r.onComplete = nullptr;
    --m_Active;
}

void TweenManager::Finish(std::uint32_t index, bool complete) {
    Record& r = m_Records[index];
    if (!r.alive) return;
    if (!complete) {
        Release(r);
        return;
    }
    // A tween completed before its first step has no start value yet, and relative, yoyo and
    // incremental ends depend on it.
    if (!r.started) Begin(r);
    // The end value of the last loop.
    TweenValue last = r.end;
    // Endless tweens have a negative count and finish here as a single loop. From 0 to 10, two
    // yoyo loops end at 0 and three incremental loops end at 30.
    const int loops = std::max(1, r.loops);
    if (r.loopType == LoopType::Yoyo && loops % 2 == 0) last = r.start;
    if (r.loopType == LoopType::Incremental) last = Lerp(r.start, r.end, static_cast<float>(loops));
    Write(r, last);
    // The completion is moved out and the record released before the call: the callback may create
    // tweens, which can move m_Records and leave r dangling, and killing this same tween from
    // inside it then does nothing.
    auto callback = std::move(r.onComplete);
    GameObject* object = r.object;
    Release(r);
    if (callback) {
        GuardedCall(callback, [object] { return "Tween completion on \"" + object->name() + "\" failed"; });
    }
}

TweenValue TweenManager::Read(const Record& r) const {
    switch (r.kind) {
        case Kind::Position: return FromVector(r.transform->position());
        case Kind::LocalPosition: return FromVector(r.transform->localPosition());
        case Kind::Scale: return FromVector(r.transform->localScale());
        case Kind::LocalRotation: return FromVector(r.transform->localEulerAngles());
        case Kind::Rotation: return FromVector(r.transform->eulerAngles());
        case Kind::Property: return r.tweenable->GetTweenProperty(r.property);
        case Kind::Path: return FromVector(r.transform->position());
    }
    return {};
}

void TweenManager::Write(Record& r, const TweenValue& value) {
    switch (r.kind) {
        // The current value is read again at each write, so tweens on different axes of one
        // transform can run together.
        case Kind::Position: r.transform->SetPosition(Masked(r.transform->position(), value, r.axes)); break;
        case Kind::LocalPosition:
            r.transform->SetLocalPosition(Masked(r.transform->localPosition(), value, r.axes));
            break;
        case Kind::Scale: r.transform->SetLocalScale(Masked(r.transform->localScale(), value, r.axes)); break;
        case Kind::LocalRotation:
            r.transform->SetLocalEulerAngles(Masked(r.transform->localEulerAngles(), value, r.axes));
            break;
        case Kind::Rotation: r.transform->SetEulerAngles(Masked(r.transform->eulerAngles(), value, r.axes)); break;
        case Kind::Property: r.tweenable->SetTweenProperty(r.property, value); break;
        case Kind::Path: {
            // A path's value channel 0 carries the eased fraction of its length.
            Vector3 at = r.path.At(value.v[0]);
            if (r.pathMode == PathMode::TopDown2D) at.z = r.transform->position().z;
            r.transform->SetPosition(at);
            break;
        }
    }
}

void TweenManager::Begin(Record& r) {
    if (r.kind == Kind::Path) {
        r.start = TweenValue::Of(0.0f);
        r.end = TweenValue::Of(1.0f);
    } else {
        r.start = Read(r);
        // Turns the authored offset into an absolute end: a start of 5 and an end of 3 become 5
        // and 8. Paths take the other branch, so relative has no effect on them.
        if (r.relative) {
            for (std::size_t i = 0; i < 4; ++i) r.end.v[i] += r.start.v[i];
        }
    }
    r.started = true;
}

void TweenManager::Run(TweenUpdate update) {
    // With no live tween but a non-empty order, the pass still runs so that dead records are
    // freed.
    if (m_Active == 0 && m_Order.empty()) return;
    ++m_Running;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // The count is fixed up front, so tweens added by completions during this pass are left for a
    // later one.
    const std::size_t count = m_Order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = m_Order[i];
        const Record& r = m_Records[index];
        if (!r.alive || r.update != update || r.paused) continue;
        Advance(index, r.unscaled ? unscaled : scaled);
    }
    --m_Running;
    // Only the outermost run compacts, since shifting m_Order would upset the loop of a run still
    // in progress. An order of 4, 7, 2 with 7 ended becomes 4, 2, and slot 7 becomes free.
    if (m_Running == 0) {
        // Ended records leave the order and become free.
        std::size_t kept = 0;
        for (const std::uint32_t index : m_Order) {
            if (m_Records[index].alive) {
                m_Order[kept++] = index;
            } else {
                m_Free.push_back(index);
            }
        }
        m_Order.resize(kept);
    }
}

void TweenManager::Advance(std::uint32_t index, float frameTime) {
    Record* r = &m_Records[index];
    // A tween does not advance in the frame that created it; that frame's time passed before it
    // existed.
    if (r->createdFrame == Time::frameCount()) return;
    double deltaTime = frameTime;
    if (r->delayLeft > 0.0) {
        r->delayLeft -= deltaTime;
        if (r->delayLeft > kTimeTolerance) return;
        // Time beyond the delay goes to the motion: with 0.01 s left and a 0.016 s frame, 0.006 s
        // is played. A tiny remainder within the tolerance counts as zero.
        deltaTime = std::max(0.0, -r->delayLeft);
        r->delayLeft = 0.0;
    }
    // Comes after the delay, so the start value is what the target holds when motion begins.
    if (!r->started) Begin(*r);
    r->elapsed += deltaTime;
    const bool forever = r->loops < 0;
    const double total = static_cast<double>(r->duration) * std::max(1, r->loops);
    // A duration of zero or less ends even an endless tween, which also keeps the divisions below
    // from dividing by zero.
    if ((!forever && r->elapsed + kTimeTolerance >= total) || r->duration <= 0.0f) {
        Finish(index, true);
        return;
    }
    const double loopLength = r->duration;
    // With a duration of 2 and 5 seconds elapsed, the loop index is 2 and t is 0.5. The tolerance
    // can enter the next loop slightly early, making the remainder negative, hence the clamp to 0.
    const double loopIndex = std::floor((r->elapsed + kTimeTolerance) / loopLength);
    const auto t = static_cast<float>(std::max(0.0, r->elapsed - loopIndex * loopLength) / loopLength);
    const bool odd = static_cast<long long>(loopIndex) % 2 == 1;
    float f = 0.0f;
    switch (r->loopType) {
        case LoopType::Restart: f = Evaluate(r->ease, t, r->easeParameters); break;
        // Odd loops run the same curve backwards: t of 0.25 is eased as 0.75.
        case LoopType::Yoyo: f = Evaluate(r->ease, odd ? 1.0f - t : t, r->easeParameters); break;
        // Whole loops already done are added, so each loop continues where the last one ended.
        case LoopType::Incremental: f = static_cast<float>(loopIndex) + Evaluate(r->ease, t, r->easeParameters); break;
    }
    Write(*r, Lerp(r->start, r->end, f));
}

}  // namespace host
