/*
 * Gives the settings screen a module type of its own, with the behaviour of `CModule` unchanged.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace shell {

class SettingModule : public CModule {};

}  // namespace shell
