/*
 * A separate module type with the plain behaviour of shell::CModule.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace screens {

class GameTopModule : public shell::CModule {};

}  // namespace screens
