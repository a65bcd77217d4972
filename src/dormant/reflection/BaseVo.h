#pragma once

#include <string_view>

#include "dormant/reflection/Reflected.h"

namespace dormant {

/// A value object that fills its fields by name. Values are converted as by `ReflexUtl::ChangeValueType`.
class BaseVo : public Reflected {
public:
    /// Does nothing when there is no such field.
    void SetValue(std::string_view propertyName, const Value& value);
    /// Copies the fields that both objects have, but for those that hold a plain `BaseVo` here.
    virtual void InitData(const Reflected* value);
};

}  // namespace dormant
