#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/anim/AnimatedComponent.h"
#include "host/anim/SkeletalCallbacks.h"
#include "host/anim/SkeletalModelData.h"
#include "host/math/Color.h"

namespace host {

// The skeletal-model stand-in: a model initialised from its data, a skin by name, tracks that
// play animations by name with start, end, completion and event callbacks, and a tint. It keeps
// time in the frame's animation step (only while active); nothing is drawn. Its renderer (a
// MeshRenderer on the same object) carries the sorting and the tint and fill properties.
//  - start: when SetAnimation gives a track its animation (at once, inside the call)
//  - end: when a track's entry is replaced or cleared (before the next one starts)
//  - complete: each time an entry reaches the end of its animation (every loop of a looping one;
//    once for one that does not loop, which then holds its last frame)
//  - event: when the playing time passes an event's time, in time order
class SkeletalAnimation : public AnimatedComponent {
public:
    static constexpr int kMaxTracks = 4;

    SkeletalAnimation() = default;
    explicit SkeletalAnimation(std::shared_ptr<const SkeletalModelData> data) : m_Data(std::move(data)) {}

    void SetData(std::shared_ptr<const SkeletalModelData> data);
    const std::shared_ptr<const SkeletalModelData>& data() const { return m_Data; }

    // Builds the model from its data (with the default skin); again only when overwrite.
    void Initialize(bool overwrite = false);
    bool valid() const { return m_Valid; }

    // False (logged) before Initialize or for a skin the model does not have.
    bool SetSkin(std::string_view name);
    const std::string& skin() const { return m_Skin; }
    // Puts every slot back to the model's setup pose (counted, for tests).
    void SetSlotsToSetupPose();
    int setupPoseCount() const { return m_SetupPoses; }

    // Null (logged) for an unknown animation, a track out of range or a model not initialised.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);
    void ClearTracks();

    SkeletalCallbacks<> onStart;
    SkeletalCallbacks<> onEnd;
    SkeletalCallbacks<> onComplete;
    SkeletalCallbacks<const SkeletalEventData&> onEvent;

    float timeScale = 1.0f;
    // The skeleton's tint.
    Color color = Color::White();

    void Awake() override;

protected:
    void Advance(float deltaTime) override;

private:
    struct Track {
        TrackEntry entry;
        bool active = false;
        bool fresh = false;     // events at time 0 are still to come
        unsigned serial = 0;    // counts new entries, so a callback's SetAnimation stops the old one
    };
    const SkeletalAnimationData* FindAnimation(std::string_view name) const;
    // False when the entry was replaced or the model stopped meanwhile.
    bool FireEvents(Track& track, double from, double to, bool includeFrom);
    bool StillPlays(const Track& track, unsigned serial) const;

    std::shared_ptr<const SkeletalModelData> m_Data;
    bool m_Valid = false;
    std::string m_Skin;
    int m_SetupPoses = 0;
    std::array<Track, kMaxTracks> m_Tracks{};
};

}  // namespace host
