/*
 * Gives the guide's module a type of its own; the behaviour is CModule's.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace screens {

class GuideModule : public shell::CModule {};

}  // namespace screens
