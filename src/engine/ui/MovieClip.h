#pragma once

#include "engine/ui/Image.h"

namespace engine::ui {

/// An image that can play a clip, on real time and while it is shown. A new clip loops from its first frame.
class MovieClip : public Image {
public:
    /// After the last repetition asked for by `Play`.
    Listener onPlayEnd;

    /// Plays from `first` to `last` (-1: the clip's last frame), `times` times (0: without end), and stays on `last`.
    void Play(int first = 0, int last = -1, int times = 0);
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }
    /// Counted from 0.
    [[nodiscard]] int Frame() const { return frame_; }
    /// 0 when the URL is not a clip's.
    [[nodiscard]] int FrameCount() const;

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
    void OnSourceChanged() override;
    [[nodiscard]] const Item* Picture() const override;
    void Animate(float seconds) override;

private:
    int first_ = 0;
    int last_ = 0;
    int times_ = 0;
    int frame_ = 0;
    double elapsed_ = 0;
    bool playing_ = true;
};

}  // namespace engine::ui
