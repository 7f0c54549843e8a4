#pragma once

#include "host/object/Component.h"

namespace host {

// A particle effect. Nothing is drawn here: it plays for `duration` seconds of
// scaled time from Play, then stops by itself. Disabling it stops it.
class ParticleSystem : public Component {
public:
    float duration = 1.0f;

    // Starts (or restarts) it; an inactive one does not start (nor count).
    void Play();
    void Stop() { m_Playing = false; }
    bool isPlaying() const { return m_Playing; }
    // How many times it started, for tests.
    int playCount() const { return m_PlayCount; }

    void Update() override;
    void OnDisable() override { m_Playing = false; }

private:
    bool m_Playing = false;
    int m_PlayCount = 0;
    double m_StartTime = 0.0;
};

}  // namespace host
