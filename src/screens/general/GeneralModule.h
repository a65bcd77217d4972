/*
 * Gives the general screens a module type without additions to CModule.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace screens {

class GeneralModule : public shell::CModule {};

}  // namespace screens
