#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "launcher/VersionResManager.h"

namespace launcher {

class UI_PackagePanel;

/// What the player sees while the package steps run, and why they failed if they did.
class PackageStatus : public engine::Trackable {
public:
    PackageStatus(const engine::Callback<>& retry, const engine::Callback<>& goBack);

    void ShowWorking();
    void ShowFailure(PackageStep step, const std::string& reason);
    void Hide();

private:
    UI_PackagePanel* panel_;
};

}  // namespace launcher
