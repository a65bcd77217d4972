/*
 * Gives readable names for types by demangling what the runtime reports.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // Demangling gives null on failure; the raw name then serves.
    return name ? name.get() : type.name();
}

std::string ShortTypeName(std::type_index type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first `<` skips separators in template arguments: `a::Box<b::C>`
    // gives `Box<b::C>`.
    const std::size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace engine
