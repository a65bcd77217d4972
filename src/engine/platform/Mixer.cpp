#include "engine/platform/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Longer clips are decoded in the background: a piece of music would hold up several frames.
constexpr float kShortClipSeconds = 5;

int MixerVolume(const Voice& voice) {
    return static_cast<int>(std::clamp(voice.volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

std::shared_ptr<Mix_Chunk> Decode(const AudioClipPtr& clip) {
    SDL_RWops* source = SDL_RWFromConstMem(clip->Bytes().data(), static_cast<int>(clip->Bytes().size()));
    return {Mix_LoadWAV_RW(source, 1), Mix_FreeChunk};
}

bool HasAlsaCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

/// With no card to open, ALSA's library fills standard error with its complaints, so SDL is left to try the drivers
/// that do not reach it: sndio without its server falls back to it, and disk and dummy play to no card. Sound servers
/// stay, as they may be reached without a card here. A driver that the player names is taken as it stands.
void LeaveOutAlsaWithoutACard() {
    const char* named = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if ((named != nullptr && *named != '\0') || HasAlsaCard()) return;
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string driver = SDL_GetAudioDriver(i);
        if (driver != "alsa" && driver != "sndio" && driver != "disk" && driver != "dummy") drivers.push_back(driver);
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "none" : fmt::format("{}", fmt::join(drivers, ",")).c_str());
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    LeaveOutAlsaWithoutACard();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    Mix_HaltChannel(-1);
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Follow(const std::vector<std::shared_ptr<Voice>>& voices) {
    for (int channel = 0; channel < kChannels; ++channel) Update(channel);
    for (const auto& voice : voices) {
        if (!voice->IsOver() && !voice->paused && std::ranges::find(channels_, voice) == channels_.end()) Start(voice);
    }
}

void Mixer::Start(const std::shared_ptr<Voice>& voice) {
    // An effect that found no channel at its start is dropped rather than played late.
    if (voice->position > 0 && !voice->loop && voice->clip->Length() <= kShortClipSeconds) return;
    const auto free = std::ranges::find(channels_, nullptr);
    Mix_Chunk* samples = Samples(voice->clip);
    if (free == channels_.end() || samples == nullptr) return;
    const auto channel = static_cast<int>(free - channels_.begin());
    Mix_Volume(channel, MixerVolume(*voice));
    Mix_PlayChannel(channel, samples, voice->loop ? -1 : 0);
    *free = voice;
}

void Mixer::Update(int channel) {
    auto& voice = channels_[static_cast<std::size_t>(channel)];
    if (!voice) return;
    if (voice->stopped) Mix_HaltChannel(channel);
    // The card runs a little behind or ahead of frame time: the channel is free once both have finished.
    if (voice->IsOver() && Mix_Playing(channel) == 0) {
        voice.reset();
        return;
    }
    Mix_Volume(channel, MixerVolume(*voice));
    if (voice->paused != (Mix_Paused(channel) != 0)) (voice->paused ? Mix_Pause : Mix_Resume)(channel);
}

Mix_Chunk* Mixer::Samples(const AudioClipPtr& clip) {
    auto& chunk = decoded_[clip];
    if (!chunk.valid()) {
        const auto when = clip->Length() > kShortClipSeconds ? std::launch::async : std::launch::deferred;
        chunk = std::async(when, Decode, clip);
    }
    return chunk.wait_for(std::chrono::seconds(0)) == std::future_status::timeout ? nullptr : chunk.get().get();
}

}  // namespace engine
