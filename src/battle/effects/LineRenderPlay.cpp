/*
 * Shows a list of points as a line that lengthens until all are drawn, and ends when durTime runs
 * out, whether or not the line is complete.
 */
#include "battle/effects/LineRenderPlay.h"

#include "engine/core/Instance.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace battle {

void LineRenderPlay::Play(std::string_view name, std::vector<engine::Vector3> points, float seconds,
                          CompleteCall onComplete) {
    skillName = name;
    positions = std::move(points);
    durTime = seconds;
    completeCall = std::move(onComplete);
    curPoints = 2;
    // Needed before UpdatePoints, which writes straight to the renderer.
    lineRenderer = &Object().GetOrAdd<engine::LineRenderer>();
    UpdatePoints();
}

void LineRenderPlay::UpdatePoints() {
    lineRenderer->SetPointCount(curPoints);
    for (int i = 0; i < curPoints && i < std::ssize(positions); ++i) lineRenderer->SetPoint(i, positions[i]);
}

void LineRenderPlay::OnUpdate() {
    if (durTime < 0) return;
    curGap += engine::Instance<engine::Time>().Delta();
    // Five points need three additions after the first two, so at least 0.06 seconds at the
    // default gap.
    if (curGap >= addGap && curPoints < std::ssize(positions)) {
        curGap = 0;
        ++curPoints;
        UpdatePoints();
    }
    if (CountDown()) Complete();
}

}  // namespace battle
