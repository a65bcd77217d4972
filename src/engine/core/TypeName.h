#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type as it is written in the source, namespaces included.
[[nodiscard]] std::string FullTypeName(const std::type_info& type);
/// The class's own name, without namespaces.
[[nodiscard]] std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
