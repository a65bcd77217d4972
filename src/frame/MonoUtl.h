#pragma once

#include "frame/MonoSingleton.h"

namespace frame {

/// An owner for step sequences that belong to no object of their own.
class MonoUtl : public MonoSingleton<MonoUtl> {};

}  // namespace frame
