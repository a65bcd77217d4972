/*
 * Gives a value's text and its reflected object, and raises the error for a content of the wrong
 * type.
 */
#include "dormant/reflection/Value.h"

#include "dormant/reflection/Reflected.h"

namespace dormant {

std::string Value::ToString() const {
    // Must come first: a default value has a null text_, which the last line would call.
    if (IsNone()) return {};
    const auto object = Object();
    return object ? object->ToString() : text_(content_);
}

std::shared_ptr<Reflected> Value::Object() const {
    const auto* object = If<std::shared_ptr<Reflected>>();
    return object != nullptr ? *object : nullptr;
}

void Value::ThrowWrongType(std::type_index wanted) const {
    throw engine::Error("A {} cannot serve as a {}.", engine::FullTypeName(content_.type()),
                        engine::FullTypeName(wanted));
}

}  // namespace dormant
