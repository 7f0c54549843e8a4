#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/math/Vector.h"
#include "host/media/AudioClip.h"
#include "host/media/AudioSource.h"
#include "host/object/Ref.h"
#include "host/object/Singleton.h"

namespace quintet {

// Plays the two background tracks and the short effects, following the player's
// sound and music switches. The switches and the main camera belong to the game
// shell, a higher layer, reached through the seam of SoundShell (GameManager
// registers in its Awake; tests register their own). Without a shell no effect
// plays and the tracks stay silent. The instance is the one created last.
class SoundManager : public host::Singleton<SoundManager, host::SingletonRule::KeepLatest> {
public:
    bool IsSoundOn() const;
    bool IsMusicOn() const;

    void PlayIngameBG();
    void PlayBossFightIngameBG();
    void PlayAttackSound(int fighterId);
    void PlayLevelUpFx();
    void PlayEnemyDieFx();
    void PlayWinSoundFx();
    void PlayWaveStartFx();
    void PlayButtonClick();

    void OnMusicChange();
    void OnSoundChange();

    // Scene data.
    host::Ref<host::AudioSource> m_IngameBG;
    host::Ref<host::AudioSource> m_IngameBossBG;
    host::Ref<host::AudioSource> m_IngameShootingFx;
    std::vector<host::AudioClip> m_AttackFxes;
    host::AudioClip m_LevelUpFx;
    host::AudioClip m_EnemyDieFx;
    host::AudioClip m_WinSoundFx;
    std::vector<host::AudioClip> m_WaveStartFxes;
    host::AudioClip m_ButtonClick;

    float m_MaxBGVolume = 0.75f;

protected:
    void AwakeSingleton() override;

private:
    enum class Track { None, Campaign, BossFight };

    void PlayEffect(const host::AudioClip& clip, float volume);
    // Stops the campaign track; starts the boss track, from the top when `restart`.
    void StartBossTrack(bool restart);

    Track m_CurrentTrack = Track::None;
};

}  // namespace quintet
