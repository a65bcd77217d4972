/*
 * Takes all of its behaviour from CModule and adds nothing.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace shell {

class LoginModule : public CModule {};

}  // namespace shell
