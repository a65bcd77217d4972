#pragma once

#include <string_view>

#include "dormant/reflection/Reflected.h"

namespace dormant {

/// A value object that fills its fields by name. Values are converted as by `ReflexUtl::ChangeValueType`.
class BaseVo : public Reflected {
public:
    /// Does nothing when there is no such field.
    void SetValue(std::string_view propertyName, const Value& value);
    /// Copies the fields that both objects have, but for those that hold a plain `BaseVo` here. A field that holds
    /// neither an integer nor a float gets the text form of the other's, so only a string or a `Value` can take it;
    /// any other throws `Error`.
    virtual void InitData(const Reflected* value);
};

}  // namespace dormant
