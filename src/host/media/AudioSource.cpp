/*
 * Records sounds instead of playing them: a source keeps its own list, while sounds played at a
 * point go to a record held by the live Engine. Play alone raises the playing flag, and Stop or
 * disabling lowers it without touching the record.
 */
#include "host/media/AudioSource.h"

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"

namespace host {

namespace {

// The clips played at a point, for the live Engine.
struct PointAudioRecord {
    std::vector<AudioPlay> played;
};

}  // namespace

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("AudioSource: cannot play a disabled audio source on \"" + gameObject().name() + "\"");
    return false;
}

void AudioSource::Play() {
    // The clip is tested first, so a source without one stays silent and logs no warning.
    if (clip.IsNone() || !CanPlay()) return;
    m_Playing = true;
    m_Played.push_back(AudioPlay{clip, volume, false, {}});
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (oneShot.IsNone() || !CanPlay()) return;
    // The volume is fixed at this moment: 0.5 with a scale of 0.5 records 0.25.
    m_Played.push_back(AudioPlay{oneShot, volume * volumeScale, true, {}});
}

void AudioSource::Stop() { m_Playing = false; }

void AudioSource::OnDisable() { m_Playing = false; }

void AudioSource::PlayClipAtPoint(const AudioClip& clip, Vector3 position, float volume) {
    if (clip.IsNone()) return;
    Engine::Current().Local<PointAudioRecord>().played.push_back(AudioPlay{clip, volume, true, position});
}

const std::vector<AudioPlay>& AudioSource::playedAtPoint() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<AudioPlay> none;
    const PointAudioRecord* record = Engine::HasCurrent() ? Engine::Current().FindLocal<PointAudioRecord>() : nullptr;
    return record ? record->played : none;
}

}  // namespace host
