/*
 * Gives the fight screen a module type, with its behaviour inherited from CModule.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace screens::fight {

class EcsFightModule : public shell::CModule {};

}  // namespace screens::fight
