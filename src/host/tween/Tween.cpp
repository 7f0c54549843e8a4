#include "host/tween/Tween.h"

#include "host/tween/internal/TweenManager.h"

namespace host {

// Each set-up call finds its record through the live engine's manager; an ended tween (or no
// engine) makes it a no-op.
#define QUINTET_TWEEN_RECORD(r)                                             \
    TweenManager* manager = TweenManager::Find();                          \
    TweenManager::Record* r = manager ? manager->Get(*this) : nullptr

Tween& Tween::SetEase(Ease ease) {
    QUINTET_TWEEN_RECORD(r);
    if (r) r->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, const EaseParameters& parameters) {
    QUINTET_TWEEN_RECORD(r);
    if (r) {
        r->ease = ease;
        r->easeParameters = parameters;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    QUINTET_TWEEN_RECORD(r);
    if (r) {
        r->loops = count == 0 ? 1 : count;
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    QUINTET_TWEEN_RECORD(r);
    if (r && !r->started) r->delayLeft = seconds;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    QUINTET_TWEEN_RECORD(r);
    if (r) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdate update, bool unscaled) {
    QUINTET_TWEEN_RECORD(r);
    if (r) {
        r->update = update;
        r->unscaled = unscaled;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    QUINTET_TWEEN_RECORD(r);
    if (r && !r->started) r->relative = relative;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    QUINTET_TWEEN_RECORD(r);
    if (r) r->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    QUINTET_TWEEN_RECORD(r);
    return r != nullptr;
}

bool Tween::IsPlaying() const {
    QUINTET_TWEEN_RECORD(r);
    return r != nullptr && !r->paused;
}

void Tween::Pause() {
    QUINTET_TWEEN_RECORD(r);
    if (r) r->paused = true;
}

void Tween::Play() {
    QUINTET_TWEEN_RECORD(r);
    if (r) r->paused = false;
}

void Tween::Kill(bool complete) {
    TweenManager* manager = TweenManager::Find();
    if (manager) manager->Kill(*this, complete);
}

float Tween::Elapsed() const {
    QUINTET_TWEEN_RECORD(r);
    return r ? r->elapsed : 0.0f;
}

#undef QUINTET_TWEEN_RECORD

}  // namespace host
