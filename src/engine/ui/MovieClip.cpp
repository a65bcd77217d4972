/*
 * Plays a clip by adding up the time since `Play` and working out the frame from it afresh, so
 * uneven frame times do not add up to drift. `Picture` hands the current frame to the image.
 */
#include "engine/ui/MovieClip.h"

#include <algorithm>

#include "engine/core/Instance.h"
#include "engine/ui/Item.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Value.h"

namespace engine::ui {

void MovieClip::Play(int first, int last, int times) {
    const int lastOfClip = std::max(FrameCount() - 1, 0);
    last_ = last < 0 ? lastOfClip : std::min(last, lastOfClip);
    first_ = frame_ = std::clamp(first, 0, last_);
    times_ = times;
    elapsed_ = 0;
    playing_ = true;
}

int MovieClip::FrameCount() const {
    return Source() == nullptr ? 0 : static_cast<int>(Source()->frames.size());
}

bool MovieClip::SetAttribute(std::string_view name, const Value& value) {
    if (name != "playing") return Image::SetAttribute(name, value);
    playing_ = value.Bool();
    return true;
}

void MovieClip::OnSourceChanged() {
    // Endless play never stops by itself, so this state means that it was paused. A paused clip
    // stays paused on the new first frame; one that had run out starts again.
    const bool heldStill = !playing_ && times_ == 0;
    if (FrameCount() > 0) MarkAnimated();
    Play();
    playing_ = !heldStill;
}

const Item* MovieClip::Picture() const {
    return FrameCount() == 0 ? Source() : Source()->frames[static_cast<std::size_t>(frame_)];
}

void MovieClip::Animate(float seconds) {
    if (!playing_ || FrameCount() == 0) return;
    elapsed_ += seconds;
    const int length = last_ - first_ + 1;
    const auto played = static_cast<int>(elapsed_ * Source()->framesPerSecond);
    // For frames 2 to 5 played twice, 5 frames played show frame 3, and 8 end it on frame 5.
    playing_ = times_ == 0 || played < times_ * length;
    frame_ = playing_ ? first_ + played % length : last_;
    if (playing_) return;
    // Handlers must not run inside `Animate`. The second check drops the event if playing has
    // resumed meanwhile.
    Instance<Stage>().Defer({this, [this] {
                                 if (!playing_) Raise(onPlayEnd, *this);
                             }});
}

}  // namespace engine::ui
