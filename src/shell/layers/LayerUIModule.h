/*
 * Declares a module that takes all its behaviour from CModule.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace shell {

class LayerUIModule : public CModule {};

}  // namespace shell
