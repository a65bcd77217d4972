#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "dormant/reflection/Reflected.h"

namespace dormant {

class BaseVo;

/// Access to an object's members by their names. Where a property and a field share one, the property counts.
struct ReflexUtl {
    static inline const std::type_index typeInt = typeid(int);
    static inline const std::type_index typeFloat = typeid(float);
    static inline const std::type_index typeString = typeid(std::string);
    static inline const std::type_index typeBaseVo = typeid(std::shared_ptr<BaseVo>);

    /// None when there is no such member.
    [[nodiscard]] static Value GetValue(const Reflected& value, std::string_view proName);
    /// Logs a missing member. Throws `Error` for a read-only one, or a value of another type.
    static void SetValue(Reflected* instance, const Value& value, std::string_view proName);
    /// A new object of `type` whose members are those of the same names in `value`; one that `value` lacks is cleared.
    [[nodiscard]] static std::shared_ptr<Reflected> GetInstance(const Reflected& value, const Type& type);
    /// Converts to an integer, a float or a string by way of the text; to any other type, not at all. Throws
    /// `FormatError` when the text is not such a number.
    [[nodiscard]] static Value ChangeValueType(const Value& value, std::type_index type);

    /// Throws `Error` when there is no such operation, or it does not take `args`.
    static Value CallFunction(Reflected& instance, std::string_view functionName, const Value& args = {});
    /// What the last `CallFunction` found.
    [[nodiscard]] static const Type::Operation* _toObjetMethod();

    /// Makes a type known to `GetTypeByName`, as `AddType(TypeOf<Hero>())`.
    static void AddType(const Type& type);
    /// By the name with its namespaces; null when unknown.
    [[nodiscard]] static const Type* GetTypeByName(std::string_view typeName);
};

}  // namespace dormant
