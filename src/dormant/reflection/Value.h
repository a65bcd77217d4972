#pragma once

#include <fmt/format.h>

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/TypeName.h"

namespace dormant {

class Reflected;

template <class T>
concept SharedObject = std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// A value of any type, or none. It has an identity: its copies are the very same value, and so are all values made of
/// one shared object; any other is new, whatever it equals.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string(text)) {}

    template <class T>
    Value(T content) : content_(std::move(content)), identity_(std::make_shared<char>()), text_(&TextOf<T>) {}

    template <class T>
    Value(std::shared_ptr<T> object) : identity_(object), text_(&TextOf<std::shared_ptr<T>>) {
        if (!object) return;
        if constexpr (std::derived_from<T, Reflected>) {
            content_ = std::shared_ptr<Reflected>(std::move(object));
        } else {
            content_ = std::move(object);
        }
    }

    [[nodiscard]] bool IsNone() const { return !content_.has_value(); }
    /// False for none.
    [[nodiscard]] bool IsSame(const Value& other) const { return !IsNone() && identity_ == other.identity_; }
    /// Empty for none, and the type's name for what has no text of its own.
    [[nodiscard]] std::string ToString() const;

    /// The content when it has exactly that type, else null.
    template <class T>
    [[nodiscard]] const T* If() const {
        return std::any_cast<T>(&content_);
    }
    /// The object when it exposes its members, else null.
    [[nodiscard]] std::shared_ptr<Reflected> Object() const;

    /// None gives `T`'s default, and an integer serves as a float. Throws `Error` for any other type.
    template <class T>
    [[nodiscard]] T As() const {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else {
            if (IsNone()) return T{};
            if (const T* exact = If<T>()) return *exact;
            if constexpr (std::same_as<T, float>) {
                if (const int* whole = If<int>()) return static_cast<float>(*whole);
            } else if constexpr (SharedObject<T>) {
                if constexpr (std::derived_from<typename T::element_type, Reflected>) {
                    if (T object = std::dynamic_pointer_cast<typename T::element_type>(Object())) return object;
                }
            }
            ThrowWrongType(typeid(T));
        }
    }

private:
    template <class T>
    static std::string TextOf([[maybe_unused]] const std::any& content) {
        if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
            return fmt::format("{}", std::any_cast<const T&>(content));
        } else {
            return engine::FullTypeName(typeid(T));
        }
    }
    [[noreturn]] void ThrowWrongType(std::type_index wanted) const;

    std::any content_;
    std::shared_ptr<const void> identity_;
    std::string (*text_)(const std::any&) = nullptr;
};

}  // namespace dormant
