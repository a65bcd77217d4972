/*
 * Reads, writes, converts and calls the members of reflected objects by name, through the tables
 * in each object's Type. GetInstance builds on the rest: each settable member of the new object is
 * read from the source by GetValue, which converts it, and written by SetValue. The registered
 * types and the last operation found live in one State reached through Instance, so a type must be
 * added before it can be looked up by name.
 */
#include "dormant/reflection/ReflexUtl.h"

#include <algorithm>

#include "dormant/ParseNumber.h"
#include "engine/core/Instance.h"
#include "frame/LogUtl.h"

namespace dormant {

namespace {

struct State {
    // Holds addresses only, so a Type must outlive every later lookup.
    std::vector<const Type*> types;
    const Type::Operation* lastFound = nullptr;
};

const Type::Member* FindMember(const Reflected& object, std::string_view name) {
    const Type::Member* property = object.GetType().Property(name);
    return property != nullptr ? property : object.GetType().Field(name);
}

template <class Number>
Value ToNumber(const Value& value) {
    // None becomes zero here, since its text is empty and holds no number to parse.
    return value.IsNone() ? Number{} : ParseNumber<Number>(value.ToString());
}

}  // namespace

Value ReflexUtl::GetValue(const Reflected& value, std::string_view proName) {
    const Type::Member* member = FindMember(value, proName);
    // The target of the conversion is the type that the member declares, so an int member holding
    // 7 passes through the text "7" and comes back as an int.
    return member != nullptr ? ChangeValueType(member->get(value), member->type) : Value();
}

void ReflexUtl::SetValue(Reflected* instance, const Value& value, std::string_view proName) {
    if (instance == nullptr) return;
    const Type::Member* member = FindMember(*instance, proName);
    if (member == nullptr) {
        frame::LogUtl::LogFramework(
            fmt::format("proName not exist!  proName: {} instance:{}", proName, instance->ToString()),
            frame::LogUtl::LogType::Blue);
        return;
    }
    if (!member->set) throw engine::Error("The property {} is read-only.", proName);
    member->set(*instance, value);
}

std::shared_ptr<Reflected> ReflexUtl::GetInstance(const Reflected& value, const Type& type) {
    if (!type.create) throw engine::Error("{} has no parameterless constructor.", type.fullName);
    std::shared_ptr<Reflected> instance = type.create();
    for (const auto* members : {&type.properties, &type.fields}) {
        for (const Type::Member& member : *members) {
            // Members without a setter are skipped, because SetValue would throw for them. The
            // value arrives in the type of the source's member, not in that of the target's.
            if (member.set) SetValue(instance.get(), GetValue(value, member.name), member.name);
        }
    }
    return instance;
}

Value ReflexUtl::ChangeValueType(const Value& value, std::type_index type) {
    if (type == typeInt) return ToNumber<int>(value);
    if (type == typeFloat) return ToNumber<float>(value);
    if (type == typeString) return value.ToString();
    return value;
}

Value ReflexUtl::CallFunction(Reflected& instance, std::string_view functionName, const Value& args) {
    const Type::Operation* operation = instance.GetType().Method(functionName);
    // Stored before the null check, so a failed lookup leaves null behind instead of the previous
    // operation. An operation that itself uses CallFunction overwrites it.
    engine::Instance<State>().lastFound = operation;
    if (operation == nullptr) throw engine::Error("{} has no operation {}.", instance.GetType().fullName, functionName);
    return operation->call(instance, args);
}

const Type::Operation* ReflexUtl::_toObjetMethod() {
    return engine::Instance<State>().lastFound;
}

void ReflexUtl::AddType(const Type& type) {
    engine::Instance<State>().types.push_back(&type);
}

const Type* ReflexUtl::GetTypeByName(std::string_view typeName) {
    const auto& types = engine::Instance<State>().types;
    // A linear search in order of registration: of two types with the same full name, the first
    // one added is found.
    const auto found = std::ranges::find(types, typeName, &Type::fullName);
    return found != types.end() ? *found : nullptr;
}

}  // namespace dormant
