#pragma once

#include "engine/core/Task.h"
#include "engine/services/ComplianceKit.h"

namespace engine {

/// Admits whoever is logged in: a local account has no age.
class LocalCompliance final : public ComplianceKit, public Trackable {
public:
    void Init(const ComplianceConfig& /*config*/) override {}
    void SetResultCallback(ResultCallback callback) override { callback_ = std::move(callback); }
    void StartCheck(const std::string& /*unionId*/) override { StartTask(this, Admit()); }

private:
    Task<> Admit() {
        co_await NextFrame();
        if (callback_) callback_(ComplianceCode::kAdmitted, "");
    }

    ResultCallback callback_;
};

}  // namespace engine
