/*
 * Keeps sounds as `Voice` objects that an `AudioSource` shares with the list in `Audio`. The
 * source steers its voice through the flags and the volume, and never touches the list after
 * adding to it. `Audio::Advance` moves the voices on and drops those that are over.
 */
#include "engine/platform/Audio.h"

#include <cmath>

#include "engine/core/Instance.h"
#include "engine/platform/Mixer.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (voice_) voice_->volume = volume;
}

void AudioSource::Play() {
    Stop();
    if (!clip_) return;
    voice_ = std::make_shared<Voice>(Voice{.clip = clip_, .volume = volume_, .loop = loop_});
    Instance<Audio>().voices_.push_back(voice_);
}

void AudioSource::Pause() {
    if (IsPlaying()) voice_->paused = true;
}

void AudioSource::UnPause() {
    if (voice_) voice_->paused = false;
}

void AudioSource::Stop() {
    // The list still holds the voice after the reset below, so the flag is what ends it there.
    if (voice_ && !voice_->IsOver()) voice_->stopped = true;
    voice_.reset();
}

bool AudioSource::IsPlaying() const {
    return voice_ && !voice_->paused && !voice_->IsOver();
}

float AudioSource::Position() const {
    // A voice that ran out stays with its source, so this goes on giving its last position.
    return voice_ ? voice_->position : 0;
}

// Defined here because `mixer_` needs the complete `Mixer` to delete it.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    if (!mixer_) mixer_ = Mixer::Open();
    return mixer_ != nullptr;
}

void Audio::PlayOneShot(AudioClipPtr clip, float volume) {
    if (clip) voices_.push_back(std::make_shared<Voice>(Voice{.clip = std::move(clip), .volume = volume}));
}

void Audio::Advance(float seconds) {
    // Comes before the erasure below, so the mixer is still handed a voice that was stopped since
    // the last call.
    if (mixer_) mixer_->Follow(voices_);
    for (const auto& voice : voices_) {
        if (voice->paused) continue;
        voice->position += seconds;
        const float length = voice->clip->Length();
        // A 2-second clip at 2.5 seconds goes back to 0.5. A length of 0 would make `fmod` return
        // NaN.
        if (voice->loop && length > 0) voice->position = std::fmod(voice->position, length);
    }
    std::erase_if(voices_, [](const auto& voice) { return voice->IsOver(); });
}

std::vector<Voice> Audio::Playing() const {
    std::vector<Voice> playing;
    for (const auto& voice : voices_) {
        if (!voice->paused && !voice->IsOver()) playing.push_back(*voice);
    }
    return playing;
}

}  // namespace engine
