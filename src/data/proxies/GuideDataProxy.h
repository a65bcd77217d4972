#pragma once

#include <memory>

#include "data/files/SaveFiles.h"
#include "data/proxies/IDataProxy.h"
#include "frame/Singleton.h"
#include "frame/notices/INotice.h"
#include "tables/ids/GuideId.h"

namespace data {

/// The tutorial's current step, and the gifts that three of the steps carry.
class GuideDataProxy : public frame::Singleton<GuideDataProxy>, public IDataProxy, public frame::INotice {
public:
    static constexpr tables::GuideId kRecruitStep = tables::GuideId::ID_10012;
    static constexpr tables::GuideId kStudyStep = tables::GuideId::ID_10021;
    static constexpr tables::GuideId kLastStep = tables::GuideId::ID_10033;

    void Init() override;
    void Run() override;

    [[nodiscard]] tables::GuideId CurrentGuideId() const { return guideFile_->currentGuideId; }
    /// Stores the step, grants its gift (each time) and sends GUIDE_CHANGED (`GuideId`).
    void NextGuide(tables::GuideId guideId);
    void SkipGuide() { NextGuide(kLastStep); }

private:
    std::shared_ptr<GuideFile> guideFile_ = std::make_shared<GuideFile>();
};

}  // namespace data
