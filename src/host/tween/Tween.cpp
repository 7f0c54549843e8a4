/*
 * Implements the Tween handle, which holds only an index and a generation. Each call looks its
 * record up again through the TweenManager and reads or writes the settings there, so copies of a
 * handle act on the same tween. Delay and relative mode can change only until the tween has
 * started.
 */
#include "host/tween/Tween.h"

#include "host/tween/internal/TweenManager.h"

namespace host {

namespace {

// Each call finds its record through the live engine's manager; an ended tween (or no engine)
// makes it a no-op.
TweenManager::Record* RecordOf(const Tween& tween) {
    // Looked up per call and not kept, so a handle held past its tween's end reaches no stale
    // record.
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->Get(tween) : nullptr;
}

}  // namespace

// Leaves easeParameters as they are, so overshoot or period set earlier still apply.
Tween& Tween::SetEase(Ease ease) {
    TweenManager::Record* r = RecordOf(*this);
    if (r) r->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, const EaseParameters& parameters) {
    TweenManager::Record* r = RecordOf(*this);
    if (r) {
        r->ease = ease;
        r->easeParameters = parameters;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    TweenManager::Record* r = RecordOf(*this);
    if (r) {
        // A count of 0 becomes a single run; negative counts pass through.
        r->loops = count == 0 ? 1 : count;
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenManager::Record* r = RecordOf(*this);
    // Ignored once the tween has started, since the delay comes before the start.
    if (r && !r->started) r->delayLeft = seconds;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    TweenManager::Record* r = RecordOf(*this);
    if (r) r->unscaled = unscaled;
    return *this;
}

// Writes both settings: leaving out the second argument turns unscaled time off, even after
// SetUnscaled().
Tween& Tween::SetUpdate(TweenUpdate update, bool unscaled) {
    TweenManager::Record* r = RecordOf(*this);
    if (r) {
        r->update = update;
        r->unscaled = unscaled;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenManager::Record* r = RecordOf(*this);
    // Must be set before the start, when the start value is read and the end worked out from it.
    if (r && !r->started) r->relative = relative;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    TweenManager::Record* r = RecordOf(*this);
    // Replaces an earlier callback; only one is held.
    if (r) r->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    TweenManager::Record* r = RecordOf(*this);
    return r != nullptr;
}

bool Tween::IsPlaying() const {
    TweenManager::Record* r = RecordOf(*this);
    // Also true while the delay is still running, because only the pause flag is checked.
    return r != nullptr && !r->paused;
}

void Tween::Pause() {
    TweenManager::Record* r = RecordOf(*this);
    // The record stays, so IsActive() remains true and Play() can resume it.
    if (r) r->paused = true;
}

void Tween::Play() {
    TweenManager::Record* r = RecordOf(*this);
    if (r) r->paused = false;
}

void Tween::Kill(bool complete) {
    TweenManager* manager = TweenManager::Find();
    // Passes the handle itself, leaving the manager to find the record and end it.
    if (manager) manager->Kill(*this, complete);
}

float Tween::Elapsed() const {
    TweenManager::Record* r = RecordOf(*this);
    // An ended tween gives 0, the same as one that has not moved yet; IsActive() tells them apart.
    return r ? static_cast<float>(r->elapsed) : 0.0f;
}

}  // namespace host
