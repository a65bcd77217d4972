#pragma once

#include "tables/ids/ConfigId.h"

namespace tables::ConfigUtl {

/// A tuning constant as an int, a float or a std::string. Throws when it has no row or its text is not a T.
template <class T>
[[nodiscard]] T GetConfig(ConfigId configId);

}  // namespace tables::ConfigUtl
