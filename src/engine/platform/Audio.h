#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound in WAV or MP3 form. It is decoded when a sound card first plays it, so load a clip once and share it.
class AudioClip {
public:
    /// Throws `Error` when the bytes are neither WAV nor MP3.
    AudioClip(std::string name, std::string bytes);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::string& Bytes() const { return bytes_; }
    /// In seconds.
    [[nodiscard]] float Length() const { return length_; }

private:
    std::string name_;
    std::string bytes_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// One playing of one clip.
struct Voice {
    AudioClipPtr clip;
    float volume = 1;  ///< 0 to 1.
    bool loop = false;
    bool paused = false;
    bool stopped = false;  ///< Cut off before its end.
    float position = 0;    ///< Seconds from the start of the clip.

    [[nodiscard]] bool IsOver() const { return stopped || (!loop && position >= clip->Length()); }
};

/// Plays one clip at a time; falls silent when destroyed.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    [[nodiscard]] const AudioClipPtr& Clip() const { return clip_; }
    /// Stops what is playing.
    void SetClip(AudioClipPtr clip);
    [[nodiscard]] bool Loop() const { return loop_; }
    /// Holds from the next `Play`.
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] float Volume() const { return volume_; }
    /// 0 to 1; also changes what is playing.
    void SetVolume(float volume);

    /// Plays the clip from its start; does nothing without a clip.
    void Play();
    void Pause();
    /// Goes on from where `Pause` stopped.
    void UnPause();
    void Stop();
    /// False while paused.
    [[nodiscard]] bool IsPlaying() const;
    /// Seconds from the start of the clip.
    [[nodiscard]] float Position() const;

private:
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    std::shared_ptr<Voice> voice_;
};

class Mixer;

/// All voices, reached as `Instance<Audio>()`.
///
/// Voices run on unscaled frame time, with or without a sound card: the card only follows them, so that it cannot
/// change the outcome of a run.
class Audio {
public:
    Audio();
    ~Audio();

    /// Starts playing through the sound card. Returns false, and stays silent, when there is none.
    bool OpenDevice();
    /// Starts a voice that needs no source. Does nothing for a null clip.
    void PlayOneShot(AudioClipPtr clip, float volume = 1);
    /// Moves every voice on by `seconds` of real time. The frame loop calls it once a frame.
    void Advance(float seconds);
    /// The voices that are neither paused nor over, oldest first.
    [[nodiscard]] std::vector<Voice> Playing() const;

private:
    friend class AudioSource;

    std::vector<std::shared_ptr<Voice>> voices_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
