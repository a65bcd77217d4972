/*
 * Gives every kit a local provider at construction, so that none of the pointers is null before
 * another provider takes its place.
 */
#include "engine/services/Services.h"

#include "engine/services/local/LocalAds.h"
#include "engine/services/local/LocalAnalytics.h"
#include "engine/services/local/LocalCompliance.h"
#include "engine/services/local/LocalLogin.h"

namespace engine {

Services::Services()
    : login(std::make_unique<LocalLogin>()),
      compliance(std::make_unique<LocalCompliance>()),
      analytics(std::make_unique<LocalAnalytics>()),
      ads(std::make_unique<LocalAds>()) {}

}  // namespace engine
