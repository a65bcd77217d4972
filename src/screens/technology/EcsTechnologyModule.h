/*
 * A distinct module type that adds nothing to shell::CModule.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace screens::technology {

class EcsTechnologyModule : public shell::CModule {};

}  // namespace screens::technology
