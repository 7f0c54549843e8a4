#pragma once

#include <vector>

#include "host/math/Vector.h"
#include "host/media/AudioClip.h"
#include "host/object/Component.h"

namespace host {

// One sound the host would have played.
struct AudioPlay {
    AudioClip clip;
    float volume = 1.0f;
    bool oneShot = false;
    Vector3 position;  // where PlayClipAtPoint put it; zero otherwise
};

// A sound source. Nothing is heard here: a source records what it would play at
// what volume, and tests read the record. Clips have no length, so a started
// clip plays until Stop or until the source is disabled; one-shots do not count
// as playing.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;
    bool loop = false;

    // Starts the clip from its beginning (again if it is playing). Nothing without a
    // clip; a disabled source plays nothing (a warning is logged).
    void Play();
    // The clip once over whatever plays, at volume × volumeScale.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const { return m_Playing; }

    // Starts of Play and one-shots, oldest first.
    const std::vector<AudioPlay>& played() const { return m_Played; }
    void ClearPlayed() { m_Played.clear(); }

    void OnDisable() override;

    // A clip once at a world position, on no source. Recorded for the live Engine.
    static void PlayClipAtPoint(const AudioClip& clip, Vector3 position, float volume = 1.0f);
    // What PlayClipAtPoint played in the live Engine, oldest first.
    static const std::vector<AudioPlay>& playedAtPoint();

private:
    bool CanPlay() const;

    bool m_Playing = false;
    std::vector<AudioPlay> m_Played;
};

}  // namespace host
