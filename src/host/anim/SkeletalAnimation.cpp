/*
 * Plays named animations on a fixed set of tracks and raises callbacks as their time passes.
 * Initialize has to find data before SetAnimation or SetSkin can succeed; after that Advance moves
 * the active tracks and FireEvents raises the events in the stretch of time just covered.
 * Listeners may replace or clear a track in the middle of this, so each track carries a serial
 * that changes with its entry, and StillPlays compares it after a callback before work on the
 * entry goes on.
 */
#include "host/anim/SkeletalAnimation.h"

#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/time/TimeTolerance.h"

namespace host {
namespace {
// animationName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNone;
}  // namespace

const std::string& TrackEntry::animationName() const { return animation != nullptr ? animation->name : kNone; }

void SkeletalAnimation::SetData(std::shared_ptr<const SkeletalModelData> data) {
    // Entries point into the data, so the end listeners have to run before m_Data lets go of it.
    // Afterwards SetAnimation returns null until Initialize is called again.
    ClearTracks();
    m_Data = std::move(data);
    m_Valid = false;
    m_Skin.clear();
}

void SkeletalAnimation::Awake() { Initialize(); }

void SkeletalAnimation::Initialize(bool overwrite) {
    if (m_Valid && !overwrite) return;
    // Without data the model stays uninitialised, so a component that wakes up empty needs SetData
    // and then Initialize.
    if (!m_Data) return;
    ClearTracks();
    m_Valid = true;
    m_Skin = m_Data->skins.empty() ? std::string() : m_Data->skins.front();
}

bool SkeletalAnimation::SetSkin(std::string_view name) {
    if (!m_Valid) {
        Log::Error("Skeletal model on \"" + gameObject().name() + "\" is not initialised: no skin \"" + std::string(name) + "\"");
        return false;
    }
    for (const auto& skin : m_Data->skins) {
        if (skin == name) {
            m_Skin = skin;
            return true;
        }
    }
    Log::Error("Skeletal model \"" + m_Data->name + "\" has no skin \"" + std::string(name) + "\"");
    return false;
}

void SkeletalAnimation::SetSlotsToSetupPose() { ++m_SetupPoses; }

const SkeletalAnimationData* SkeletalAnimation::FindAnimation(std::string_view name) const {
    if (!m_Data) return nullptr;
    for (const auto& animation : m_Data->animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

TrackEntry* SkeletalAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    const SkeletalAnimationData* found = m_Valid ? FindAnimation(animation) : nullptr;
    if (found == nullptr || track < 0 || track >= kMaxTracks) {
        Log::Error("Skeletal model on \"" + gameObject().name() + "\": cannot play \"" + std::string(animation) +
                   "\" on track " + std::to_string(track));
        return nullptr;
    }
    Track& t = m_Tracks[static_cast<std::size_t>(track)];
    // An end listener may give the track another animation: that one ends too.
    for (int guard = 0; t.active && guard < 8; ++guard) ClearTrack(track);
    t.entry = TrackEntry{track, found, loop, 0.0f, 1.0f, 0};
    t.active = true;
    t.fresh = true;
    // Taken before the start listeners run: if one of them replaces or clears this track, the
    // serial no longer matches and the caller gets null, not somebody else's entry.
    const unsigned serial = ++t.serial;
    onStart.Raise(t.entry);
    return StillPlays(t, serial) ? &t.entry : nullptr;
}

TrackEntry* SkeletalAnimation::GetCurrent(int track) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    Track& t = m_Tracks[static_cast<std::size_t>(track)];
    return t.active ? &t.entry : nullptr;
}

void SkeletalAnimation::ClearTrack(int track) {
    if (track < 0 || track >= kMaxTracks) return;
    Track& t = m_Tracks[static_cast<std::size_t>(track)];
    if (!t.active) return;
    // The track is inactive and its entry copied before the listeners run. One that starts a new
    // animation here therefore does not end this entry a second time, and the remaining listeners
    // are still told of the old one.
    t.active = false;
    ++t.serial;
    const TrackEntry ended = t.entry;
    onEnd.Raise(ended);
}

void SkeletalAnimation::ClearTracks() {
    for (int track = 0; track < kMaxTracks; ++track) ClearTrack(track);
}

bool SkeletalAnimation::StillPlays(const Track& track, unsigned serial) const {
    return track.active && track.serial == serial && !gameObject().IsDestroyed() && isActiveAndEnabled();
}

// The window leaves out its start and takes in its end, so an event on the edge between two steps
// fires once: with steps 0.25 to 0.5 and 0.5 to 0.75, an event at 0.5 belongs to the first.
// includeFrom takes in the start as well, which a new entry or loop needs for events at 0.
bool SkeletalAnimation::FireEvents(Track& track, double from, double to, bool includeFrom) {
    const unsigned serial = track.serial;
    const auto& events = track.entry.animation->events;
    // Events are few per animation: walk them in time order without sorting the data.
    float last = -1.0f;
    // Each pass finds the earliest time in the window after the last one, then raises the events
    // at that time in data order. Events at 0.5, 0.2 and 0.5 come as 0.2, then both at 0.5.
    for (;;) {
        const SkeletalEventData* next = nullptr;
        for (const auto& e : events) {
            const bool inWindow = (e.time > from + kTimeTolerance || (includeFrom && e.time + kTimeTolerance >= from)) &&
                                  e.time <= to + kTimeTolerance;
            if (!inWindow || e.time < last || (next != nullptr && e.time >= next->time)) continue;
            if (e.time == last) continue;  // events sharing a time are taken in one pass below
            next = &e;
        }
        if (next == nullptr) return true;
        last = next->time;
        for (const auto& e : events) {
            if (e.time != last) continue;
            onEvent.Raise(track.entry, e);
            // The listener may have replaced the data that events refers to, so the loop must
            // leave before reading it again.
            if (!StillPlays(track, serial)) return false;
        }
    }
}

void SkeletalAnimation::Advance(float deltaTime) {
    if (!m_Valid) return;
    for (auto& track : m_Tracks) {
        if (!track.active) continue;
        float dt = deltaTime * timeScale;
        // The cap ends a looping animation of zero length, which would otherwise complete forever.
        // Time left when the cap is reached is dropped.
        for (int loops = 0; loops < kMaxLoopsPerStep && track.active; ++loops) {
            TrackEntry& entry = track.entry;
            const unsigned serial = track.serial;
            const double duration = entry.animation->duration;
            const float rate = entry.timeScale;
            // The position inside the current loop: at trackTime 2.5 with a duration of 1 and two
            // completed loops it is 0.5.
            const double from = entry.trackTime - entry.completedLoops * duration;
            const bool fresh = track.fresh;
            // Cleared before any listener runs, because a SetAnimation made by one sets it again
            // for the new entry.
            track.fresh = false;
            // A negative scale makes the track stand still; time does not run backwards.
            const double advance = std::max(0.0, static_cast<double>(dt) * rate);
            // A finished entry that does not loop stays active, so GetCurrent still returns it,
            // but its time stops and it completes only once.
            const bool holding = !entry.loop && entry.completedLoops > 0;
            if (holding) break;
            entry.trackTime += advance;
            const double to = from + advance;
            if (to + kTimeTolerance < duration) {
                FireEvents(track, from, to, fresh);
                break;
            }
            if (!FireEvents(track, from, duration, fresh)) break;
            ++entry.completedLoops;
            onComplete.Raise(entry);
            // entry refers to the track's own storage, so after a replacement it is already the
            // new entry, which must not receive the old one's remaining time.
            if (!StillPlays(track, serial) || !entry.loop) break;
            track.fresh = true;  // the next loop's events at 0 come in this step too
            // The remainder goes back to step time, as the next pass multiplies by rate again.
            // With duration 1, from 0.75 and an advance of 0.5 at rate 2, 0.25 is left over: dt
            // becomes 0.125 and trackTime returns to 1. The clamp covers an end reached within the
            // tolerance, where to can lie just below duration.
            dt = rate > 0.0f ? static_cast<float>(std::max(0.0, to - duration) / rate) : 0.0f;
            entry.trackTime -= std::max(0.0, to - duration);  // re-added as the next loop's advance
        }
    }
}

}  // namespace host
