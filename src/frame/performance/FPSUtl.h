#pragma once

#include <vector>

#include "frame/MonoSingleton.h"

namespace frame {

/// Measures the frame rate, from its first use on.
class FPSUtl : public MonoSingleton<FPSUtl> {
public:
    static constexpr float GoodFrame = 50;
    static constexpr float NormalFrame = 40;

    float fps = 0;             ///< The mean of the last five samples.
    float fpsByDeltatime = 1;  ///< Real seconds to a sample.

    [[nodiscard]] bool IsGood() const { return fps >= GoodFrame; }
    [[nodiscard]] bool IsNormal() const { return fps >= NormalFrame; }

protected:
    void OnUpdate() override;

private:
    std::vector<float> fpsList;
    float passedTime = 0;
    int frameCount = 0;
};

}  // namespace frame
