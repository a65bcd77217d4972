/*
 * Gives the bag its own module type, adding nothing to CModule.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace screens {

class BagModule : public shell::CModule {};

}  // namespace screens
