/*
 * Gives the role creation module a type of its own; the behaviour is CModule's.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace screens {

class CreateRoleModule : public shell::CModule {};

}  // namespace screens
