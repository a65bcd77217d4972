#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Audio.h"
#include "frame/MonoSingleton.h"

namespace data {

enum class PlayType { effect = 0, bgMusic = 1 };

/// A sound that waits to be played.
struct NeedPlayVo {
    PlayType playType = PlayType::effect;
    std::string soundName;
    std::string bundlePath;
    bool needPlay = false;
    std::string folder;
    std::string suffix;
};

/// The two music tracks and the sound effects, at the player's volumes. Names are those of `frame::SoundName`; one that
/// the package lacks gives silence and a log line.
class SoundUtl : public frame::MonoSingleton<SoundUtl> {
public:
    engine::AudioSource bgSound1;  ///< The home music.
    engine::AudioSource bgSound2;  ///< The battle music.

    /// Stops the battle music and goes on with the home music. The first name given stays for good.
    void PlayeNormalBGM(std::string_view soundName);
    /// Pauses the home music and plays the battle music from its start. The first name given stays for good.
    void PlayeFightBGM(std::string_view soundName);
    void PlayEffect(std::string_view soundName);
    /// Applies the player's music volume. Effects need no such call: each reads its volume when it starts.
    void ChangeBgVoice();

    /// Effect sources made so far, idle or not.
    [[nodiscard]] std::size_t EffectSourceCount() const { return idleSources_.size() + playingSources_.size(); }

protected:
    /// The pool is made before the saves are loaded, so the volumes are first read here.
    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr int kReclaimFrames = 30;

    void PlayMusic(engine::AudioSource& source, std::string_view soundName);

    std::vector<std::unique_ptr<engine::AudioSource>> idleSources_;
    std::vector<std::unique_ptr<engine::AudioSource>> playingSources_;
    int timeGap_ = kReclaimFrames;  ///< Frames until finished sources are taken back.
};

}  // namespace data
