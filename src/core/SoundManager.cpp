/*
 * Drives a campaign track, a boss track and one-shot effects, asking the shell for the player's
 * switches at the moment they matter. m_CurrentTrack records which track the game wants, even
 * while music is off, so that OnMusicChange knows which one to act on. The two tracks are muted
 * differently: the campaign track runs on at volume zero, while the boss track is stopped. Each
 * audio source is checked before use, as the scene may have destroyed it.
 */
#include "core/SoundManager.h"

#include <utility>

#include "core/faces/SoundShell.h"
#include "core/EventManager.h"
#include "host/engine/Seam.h"
#include "core/Messages.h"
#include "host/object/GameObject.h"
#include "host/random/Random.h"

namespace quintet {

namespace {

constexpr float kAttackVolume = 0.5f;
constexpr float kEffectVolume = 0.35f;

// Read anew on each call, because the registered shell can change or be absent.
const SoundShell* Shell() { return host::Seam<SoundShell>::Current(); }

}  // namespace

// Only state 1 counts as on; any other value, or no shell, means off.
bool SoundManager::IsSoundOn() const {
    const SoundShell* shell = Shell();
    return shell != nullptr && shell->SoundState() == 1;
}

bool SoundManager::IsMusicOn() const {
    const SoundShell* shell = Shell();
    return shell != nullptr && shell->MusicState() == 1;
}

void SoundManager::AwakeSingleton() {
    host::DontDestroyOnLoad(gameObject());
    EventManager::StartListening(Messages::MusicChange, *this, [this] { OnMusicChange(); });
    EventManager::StartListening(Messages::SoundChange, *this, [this] { OnSoundChange(); });
}

// The track is started even while music is off, at volume zero, so switching music on later only
// has to raise the volume. One that is already playing is not restarted.
void SoundManager::PlayIngameBG() {
    m_CurrentTrack = Track::Campaign;
    if (host::AudioSource* campaign = m_IngameBG.Get()) {
        campaign->volume = IsMusicOn() ? m_MaxBGVolume : 0.0f;
        if (!campaign->isPlaying()) campaign->Play();
    }
    if (host::AudioSource* boss = m_IngameBossBG.Get()) boss->Stop();
}

void SoundManager::StartBossTrack(bool restart) {
    if (host::AudioSource* campaign = m_IngameBG.Get()) campaign->Stop();
    if (host::AudioSource* boss = m_IngameBossBG.Get()) {
        if (restart || !boss->isPlaying()) boss->Play();
    }
}

void SoundManager::PlayBossFightIngameBG() {
    // Set before the switch is checked: with music off nothing starts here, and OnMusicChange
    // later starts the boss track because of this value.
    m_CurrentTrack = Track::BossFight;
    // Each boss fight starts its track from the beginning.
    if (IsMusicOn()) StartBossTrack(true);
}

void SoundManager::OnMusicChange() {
    const bool on = IsMusicOn();
    if (m_CurrentTrack == Track::BossFight) {
        // The boss track has no volume of ours to lower, so it follows the switch by
        // starting and stopping.
        if (on) {
            // No restart, so a repeated message while music is on does not throw the boss track
            // back to its beginning.
            StartBossTrack(false);
        } else if (host::AudioSource* boss = m_IngameBossBG.Get()) {
            boss->Stop();
        }
        return;
    }
    // The campaign track keeps playing silently while music is off.
    if (host::AudioSource* campaign = m_IngameBG.Get()) campaign->volume = on ? m_MaxBGVolume : 0.0f;
}

void SoundManager::OnSoundChange() {
    // Nothing to do: every effect reads the switch when it plays.
}

void SoundManager::PlayEffect(const host::AudioClip& clip, float volume) {
    // An empty clip is an effect the scene did not fill in, and it is skipped silently.
    if (!IsSoundOn() || clip.IsNone()) return;
    if (host::AudioSource* source = m_IngameShootingFx.Get()) source->PlayOneShot(clip, volume);
}

void SoundManager::PlayAttackSound(int /*fighterId*/) {
    // Every fighter shares the first attack sound.
    if (!m_AttackFxes.empty()) PlayEffect(m_AttackFxes.front(), kAttackVolume);
}

void SoundManager::PlayLevelUpFx() { PlayEffect(m_LevelUpFx, kEffectVolume); }

void SoundManager::PlayEnemyDieFx() { PlayEffect(m_EnemyDieFx, kEffectVolume); }

void SoundManager::PlayWinSoundFx() { PlayEffect(m_WinSoundFx, kEffectVolume); }

void SoundManager::PlayWaveStartFx() {
    // Checked before the draw: an empty list has no valid index, and with sound off no random
    // number is used up.
    if (!IsSoundOn() || m_WaveStartFxes.empty()) return;
    // The pick is used as an index without a further check, which relies on Range leaving out its
    // upper bound.
    const int pick = host::Random::Range(0, static_cast<int>(m_WaveStartFxes.size()));
    PlayEffect(m_WaveStartFxes[static_cast<size_t>(pick)], kEffectVolume);
}

void SoundManager::PlayButtonClick() {
    if (!IsSoundOn() || m_ButtonClick.IsNone()) return;
    const SoundShell* shell = Shell();
    if (shell == nullptr) return;
    // The click is played at the camera's position and does not need m_IngameShootingFx. Without a
    // main camera there is no click.
    if (std::optional<host::Vector3> at = shell->MainCameraPosition()) {
        host::AudioSource::PlayClipAtPoint(m_ButtonClick, *at, kEffectVolume);
    }
}

}  // namespace quintet
