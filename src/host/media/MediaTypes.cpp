/*
 * Registers the media components by name and binds their fields and methods through member
 * pointers, so the string names stay independent of the C++ members.
 */
#include "host/media/MediaTypes.h"

#include "host/media/AudioSource.h"
#include "host/media/Camera.h"
#include "host/media/ParticleSystem.h"
#include "host/resources/ComponentTypes.h"

namespace host {

void DeclareMediaTypes(ComponentTypes& types) {
    types.Component<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
    // The clip is not among the declared fields.
    types.Component<AudioSource>("AudioSource").Field("volume", &AudioSource::volume).Field("loop", &AudioSource::loop);
    types.Component<Camera>("Camera").Field("orthographicSize", &Camera::orthographicSize);
}

}  // namespace host
