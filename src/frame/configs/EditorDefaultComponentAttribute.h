#pragma once

#include <typeindex>

namespace frame {

/// Lets a class tell an editing tool which behaviour its objects start with.
struct EditorDefaultComponentAttribute {
    explicit EditorDefaultComponentAttribute(std::type_index targetType) : TargetType(targetType) {}

    std::type_index TargetType;
};

}  // namespace frame
