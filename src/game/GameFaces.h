#pragma once

#include "host/engine/Seam.h"
#include "host/object/Singleton.h"
#include "profile/faces/RemoteValues.h"
#include "services/analytics/FirebaseRemoteValues.h"

namespace quintet {

// Which layer implements which face of a lower one. Every call up a layer goes through a seam
// (host::Seam<Face>); the implementers that live as long as an object of their own register
// themselves, the others are made and registered here:
//
//   face            lower layer    implementer                 registered by
//   SoundShell      core           GameManager (battle/flow)   itself, from its Awake
//   OwnedHeroes     data           PlayerProfile's heroes      the profile, while it lives
//   MissionNotifier profile        ProfileManager              itself, from its Awake
//   RewardGranter   profile        ProfileManager              itself, from its Awake
//   MissionScreens  profile        GUIManager (ui)             itself, from its Awake
//   RemoteValues    profile        FirebaseRemoteValues        this object
//   CameraShake     battle/units   CameraManager (battle/flow) itself, from its Awake
//   LineUpPositions battle/units   HeroManager (battle/flow)   itself, from its Awake
//
// and the host's snapshot reads the ad requests (UiHooks adRequests) from the game's network.
class GameFaces : public host::Singleton<GameFaces> {
protected:
    void AwakeSingleton() override;

private:
    FirebaseRemoteValues m_RemoteValues;
    host::Seam<RemoteValues>::Registration m_RemoteValuesSeam;
};

}  // namespace quintet
