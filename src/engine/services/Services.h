#pragma once

#include <memory>

#include "engine/services/AdKit.h"
#include "engine/services/AnalyticsKit.h"
#include "engine/services/ComplianceKit.h"
#include "engine/services/LoginKit.h"

namespace engine {

/// The publishing platform's kits, reached as `Instance<Services>()`. They start as the local providers, which send
/// nothing anywhere; put another in place before the first use.
struct Services {
    Services();

    std::unique_ptr<LoginKit> login;
    std::unique_ptr<ComplianceKit> compliance;
    std::unique_ptr<AnalyticsKit> analytics;
    std::unique_ptr<AdKit> ads;
};

}  // namespace engine
