#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "dormant/reflection/Value.h"
#include "engine/core/Handle.h"

namespace dormant {

/// What a class exposes by name, in the order in which it lists it.
struct Type {
    /// A field or a property.
    struct Member {
        std::string name;
        std::type_index type;
        std::function<Value(const Reflected&)> get;
        std::function<void(Reflected&, const Value&)> set;  ///< Empty for a read-only property.
    };
    struct Operation {
        std::string name;
        /// The argument is none for an operation that takes none.
        std::function<Value(Reflected&, const Value&)> call;
    };

    std::string fullName;
    std::function<std::shared_ptr<Reflected>()> create;  ///< Empty without a parameterless constructor.
    std::vector<Member> properties;
    std::vector<Member> fields;
    std::vector<Operation> operations;

    /// The first of that name, or null.
    [[nodiscard]] const Member* Property(std::string_view name) const { return Find(properties, name); }
    [[nodiscard]] const Member* Field(std::string_view name) const { return Find(fields, name); }
    [[nodiscard]] const Operation* Method(std::string_view name) const { return Find(operations, name); }

private:
    template <class T>
    static const T* Find(const std::vector<T>& list, std::string_view name) {
        for (const T& entry : list) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }
};

/// An object whose members can be reached by name. Derive from it through `Exposed`.
class Reflected : public engine::Trackable {
public:
    [[nodiscard]] virtual const Type& GetType() const = 0;
    [[nodiscard]] virtual std::string ToString() const { return GetType().fullName; }
};

/// Takes down the list that `T::Expose` gives.
template <class T>
class TypeBuilder {
public:
    static Type Build() {
        TypeBuilder builder;
        builder.type_.fullName = engine::FullTypeName(typeid(T));
        if constexpr (std::is_default_constructible_v<T>) builder.type_.create = [] { return std::make_shared<T>(); };
        T::Expose(builder);
        return std::move(builder.type_);
    }

    template <class Class, class Content>
    void Field(std::string name, Content Class::*field) {
        type_.fields.push_back(Access(std::move(name), field,
                                      [field](T& object, Content content) { object.*field = std::move(content); }));
    }

    template <class Getter, class Setter = std::nullptr_t>
    void Property(std::string name, Getter get, Setter set = nullptr) {
        type_.properties.push_back(Access(std::move(name), get, set));
    }

    /// An operation of one parameter or none.
    template <class Result, class Class, class... Parameter>
    void Operation(std::string name, Result (Class::*method)(Parameter...)) {
        AddOperation<Result, Parameter...>(std::move(name), method);
    }
    template <class Result, class Class, class... Parameter>
    void Operation(std::string name, Result (Class::*method)(Parameter...) const) {
        AddOperation<Result, Parameter...>(std::move(name), method);
    }

private:
    template <class Getter, class Setter>
    static Type::Member Access(std::string name, Getter get, [[maybe_unused]] Setter set) {
        using Content = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        Type::Member member{std::move(name), typeid(Content), [get](const Reflected& object) {
                                return Value(std::invoke(get, dynamic_cast<const T&>(object)));
                            }};
        if constexpr (!std::is_null_pointer_v<Setter>) {
            member.set = [set](Reflected& object, const Value& value) {
                std::invoke(set, dynamic_cast<T&>(object), value.As<Content>());
            };
        }
        return member;
    }

    template <class Result, class... Parameter>
    void AddOperation(const std::string& name, auto method) {
        static_assert(sizeof...(Parameter) <= 1);
        const auto call = [name, method](Reflected& object, const Value& argument) -> Value {
            if (argument.IsNone() != (sizeof...(Parameter) == 0)) {
                throw engine::Error("{} takes another number of arguments.", name);
            }
            T& self = dynamic_cast<T&>(object);
            if constexpr (std::is_void_v<Result>) {
                (self.*method)(argument.As<std::remove_cvref_t<Parameter>>()...);
                return {};
            } else {
                return (self.*method)(argument.As<std::remove_cvref_t<Parameter>>()...);
            }
        };
        type_.operations.push_back({name, call});
    }

    Type type_;
};

template <class T>
[[nodiscard]] const Type& TypeOf() {
    static const Type kType = TypeBuilder<T>::Build();
    return kType;
}

/// Base of a class `T` that lists the members it exposes:
///
///     struct Hero : Exposed<Hero, BaseVo> {
///         static void Expose(auto& members) {
///             members.Field("level", &Hero::level);
///             members.Property("Name", &Hero::Name, &Hero::SetName);
///             members.Operation("Heal", &Hero::Heal);
///         }
///     };
template <class T, std::derived_from<Reflected> Base = Reflected>
class Exposed : public Base {
public:
    [[nodiscard]] const Type& GetType() const override { return TypeOf<T>(); }
};

}  // namespace dormant
