/*
 * Gives the card choice a module type, with its behaviour inherited from CModule.
 */
#pragma once

#include "shell/modules/CModule.h"

namespace screens {

class CardChooseModule : public shell::CModule {};

}  // namespace screens
