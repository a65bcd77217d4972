/*
 * Fills an object's exposed fields by name, from single values or from another object, converting
 * each value to suit the receiving field.
 */
#include "dormant/reflection/BaseVo.h"

#include "dormant/reflection/ReflexUtl.h"

namespace dormant {

void BaseVo::SetValue(std::string_view propertyName, const Value& value) {
    if (const Type::Member* field = GetType().Field(propertyName)) {
        field->set(*this, ReflexUtl::ChangeValueType(value, field->type));
    }
}

void BaseVo::InitData(const Reflected* value) {
    if (value == nullptr) return;
    // Follows the other object's order. If a field throws, those before it keep their new values.
    for (const Type::Member& theirs : value->GetType().fields) {
        const Type::Member* ours = GetType().Field(theirs.name);
        if (ours == nullptr || ours->type == ReflexUtl::typeBaseVo) continue;
        const Value read = theirs.get(*value);
        // A 5 read from the other object stays a number for an integer or float field, but reaches
        // a string field as "5".
        const bool isNumber = ours->type == ReflexUtl::typeInt || ours->type == ReflexUtl::typeFloat;
        ours->set(*this, isNumber ? ReflexUtl::ChangeValueType(read, ours->type) : Value(read.ToString()));
    }
}

}  // namespace dormant
