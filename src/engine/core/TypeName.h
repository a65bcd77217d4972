#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// The type as it is written in the source, namespaces included.
[[nodiscard]] std::string FullTypeName(std::type_index type);
/// The class's own name, without namespaces.
[[nodiscard]] std::string ShortTypeName(std::type_index type);

}  // namespace engine
