/*
 * Gives the update gift a module type of its own, with the behaviour of `CModule` unchanged.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace shell {

class UpdateRewardModule : public CModule {};

}  // namespace shell
