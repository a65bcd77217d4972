/*
 * Plays looping music on two sources, one for home and one for battle, and effects on sources that
 * are reused. A music source keeps its clip once it has one, while effects look theirs up at each
 * call. An effect's source moves from the idle list to the playing list, and `OnUpdate` moves it
 * back after the sound has ended.
 */
#include "data/SoundUtl.h"

#include <fmt/format.h>

#include "data/proxies/PlayerDataProxy.h"
#include "engine/core/Log.h"
#include "frame/assets/ResManager.h"

namespace data {

namespace {

engine::AudioClipPtr LoadClip(std::string_view soundName) {
    const std::string path = fmt::format("Assets/AssetBundles/Sounds/{}.mp3", soundName);
    engine::AudioClipPtr clip = frame::ResManager::Inst().LoadAssetSync<engine::AudioClip>(path);
    if (!clip) engine::LogWarning(fmt::format("There is no sound {}.", path));
    return clip;
}

}  // namespace

void SoundUtl::OnStart() {
    MonoSingleton::OnStart();
    ChangeBgVoice();
}

void SoundUtl::ChangeBgVoice() {
    const float volume = PlayerDataProxy::Inst().BgVolume();
    bgSound1.SetVolume(volume);
    bgSound2.SetVolume(volume);
}

void SoundUtl::PlayeNormalBGM(std::string_view soundName) {
    bgSound2.Stop();
    // A clip shows that the home music was begun before, so it resumes where `PlayeFightBGM`
    // paused it. If loading failed, the clip is still null and the next call tries again.
    if (bgSound1.Clip()) {
        bgSound1.UnPause();
    } else {
        PlayMusic(bgSound1, soundName);
    }
}

void SoundUtl::PlayeFightBGM(std::string_view soundName) {
    bgSound1.Pause();
    PlayMusic(bgSound2, soundName);
}

void SoundUtl::PlayMusic(engine::AudioSource& source, std::string_view soundName) {
    if (!isInited) ChangeBgVoice();  // Or music begun before the first frame would be at full volume.
    if (!source.Clip()) source.SetClip(LoadClip(soundName));
    source.SetLoop(true);
    source.Play();
}

void SoundUtl::PlayEffect(std::string_view soundName) {
    engine::AudioClipPtr clip = LoadClip(soundName);
    // Leaves before a source is taken, so a missing sound does not grow the pool.
    if (!clip) return;
    if (idleSources_.empty()) idleSources_.push_back(std::make_unique<engine::AudioSource>());
    // The reference is to the source itself, not to the list's pointer, so it stays valid when the
    // list reallocates.
    engine::AudioSource& source = *playingSources_.emplace_back(std::move(idleSources_.back()));
    idleSources_.pop_back();
    source.SetVolume(PlayerDataProxy::Inst().EffectVoice());
    source.SetClip(std::move(clip));
    source.Play();
}

void SoundUtl::OnUpdate() {
    // Finished sources are collected once in 30 frames; until then they still count as playing,
    // and a new effect may need a new source.
    if (--timeGap_ > 0) return;
    timeGap_ = kReclaimFrames;
    for (auto source = playingSources_.rbegin(); source != playingSources_.rend(); ++source) {
        if (!(*source)->IsPlaying()) idleSources_.push_back(std::move(*source));
    }
    // Removes the null pointers that the moves above left behind; erasing inside the loop would
    // upset its iterators.
    std::erase(playingSources_, nullptr);
}

}  // namespace data
