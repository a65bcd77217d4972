/*
 * Gives the developer panel's module a type of its own; the behaviour is CModule's.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace screens {

class GmModule : public shell::CModule {};

}  // namespace screens
